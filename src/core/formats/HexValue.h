// HexValue: hexadecimal digit text to an integer, the one conversion every firmware and EEPROM
// reader of the program uses. Upper-case digits only; anything else counts as 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace mq {

// The first `n` characters of `text` read as hexadecimal digits, most significant first.
// "0"-"9" and "A"-"F" carry their value; every other character, lower-case letters included,
// and every position past the end of `text` counts as 0. n = 0 gives 0.
int32_t hexValue(std::string_view text, int n);

}  // namespace mq
