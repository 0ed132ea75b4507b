// One wording of bytes and characters for the Intel HEX and the S-record refusals.
#include "formats/RefusalText.h"

#include <cstdio>

#include "formats/IntelHex.h"
#include "formats/SRecordCheck.h"

namespace mq {

std::string hexByteText(unsigned value) {
    // "0x", two digits and the terminating zero take 5 characters; masking to the low byte keeps
    // the text at that length.
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFFu);
    return text;
}

std::string characterText(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Only 0x20 to 0x7E are quoted; a tab, for instance, becomes "byte 0x09".
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    return "byte " + hexByteText(byte);
}

std::string hexRefusalText(const HexRefusal& refusal, const std::string& name) {
    if (refusal.line == 0) {
        return name + " " + refusal.reason;
    }
    return "Line " + std::to_string(refusal.line) + " of " + name +
           " is not an Intel HEX record the interface can take: " + refusal.reason;
}

std::string sRecordRefusalText(const SRecordCheck& check, const std::string& path) {
    if (check.line == 0) {
        return path + " " + check.reason;
    }
    return "Line " + std::to_string(check.line) + " of " + path +
           " is not a valid S-record: " + check.reason;
}

}  // namespace mq
