// HexValue: hexadecimal digit text to an integer, the one conversion every firmware and EEPROM
// reader of the program uses. Upper-case digits only; anything else counts as 0. Defined here,
// inline, because every digit of every record goes through it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mq {

namespace hexdigits {
// The value of each character as a digit: 0-9 and A-F, every other character 0.
constexpr std::array<uint8_t, 256> values() {
    std::array<uint8_t, 256> table{};
    for (int c = '0'; c <= '9'; ++c) {
        table[static_cast<size_t>(c)] = static_cast<uint8_t>(c - '0');
    }
    for (int c = 'A'; c <= 'F'; ++c) {
        table[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 'A' + 10);
    }
    return table;
}
inline constexpr std::array<uint8_t, 256> kValues = values();
}  // namespace hexdigits

// The first `n` characters of `text` read as hexadecimal digits, most significant first.
// "0"-"9" and "A"-"F" carry their value; every other character, lower-case letters included,
// and every position past the end of `text` counts as 0. n = 0 gives 0. Accumulates in
// unsigned 32 bits: eight digits from "80000000" up give negative values, not an overflow.
inline int32_t hexValue(std::string_view text, int n) {
    uint32_t value = 0;
    for (int i = 0; i < n; ++i) {
        const size_t at = static_cast<size_t>(i);
        value = (value << 4) |
                (at < text.size() ? hexdigits::kValues[static_cast<unsigned char>(text[at])] : 0u);
    }
    return static_cast<int32_t>(value);
}

}  // namespace mq
