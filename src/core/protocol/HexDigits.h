// Bytes as the instrument's texts and the program's displays write them: two upper-case
// hexadecimal digits each. The trace file, the EEPROM grid and the test commands all share
// this one form.
#pragma once

#include <cstdint>
#include <string>

namespace mq {

// `value` as two upper-case hexadecimal digits: 0x0A → "0A".
std::string hexByte(uint8_t value);

}  // namespace mq
