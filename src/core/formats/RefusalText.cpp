// One wording of bytes and characters for the Intel HEX and the S-record refusals.
#include "formats/RefusalText.h"

#include <cstdio>

namespace mq {

std::string hexByteText(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFFu);
    return text;
}

std::string characterText(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    return "byte " + hexByteText(byte);
}

}  // namespace mq
