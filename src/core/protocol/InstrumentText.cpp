// Latin-1 is the first 256 code points of Unicode: bytes below 0x80 stay as they are, the others
// become two UTF-8 bytes.
#include "protocol/InstrumentText.h"

#include <cstdint>

namespace mq {

std::string latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto code = static_cast<uint8_t>(c);
        if (code < 0x80) {
            text.push_back(c);
        } else {
            text.push_back(static_cast<char>(0xC0 | (code >> 6)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return text;
}

bool isPrintableText(std::string_view bytes) {
    bool seen = false;
    for (const char c : bytes) {
        const auto code = static_cast<uint8_t>(c);
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            return false;
        }
        seen = seen || code != ' ';
    }
    return seen;
}

}  // namespace mq
