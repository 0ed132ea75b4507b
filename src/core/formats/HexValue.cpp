// Accumulates in unsigned 32 bits: eight digits from "80000000" up give negative values
// rather than overflowing.
#include "formats/HexValue.h"

namespace mq {

int32_t hexValue(std::string_view text, int n) {
    uint32_t value = 0;
    for (int i = 0; i < n; ++i) {
        const char c = static_cast<size_t>(i) < text.size() ? text[i] : '0';
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        }
        value = (value << 4) | digit;
    }
    return static_cast<int32_t>(value);
}

}  // namespace mq
