// How an EEPROM page of the LUMETRA-82 is laid out: 256 bytes, read and written in eight blocks
// of 32; page 0 holds the serial number from byte 240, at most 15 characters, ended by a zero
// when shorter. Reading, writing and editing the pages (service/) share these.
#pragma once

#include <array>
#include <cstdint>

namespace mq {

namespace eeprom {
constexpr int kPageSize = 256;
constexpr int kBlocks = 8;
constexpr int kBlockSize = kPageSize / kBlocks;
constexpr int kSerialStart = 240;
constexpr int kSerialMax = 15;
}  // namespace eeprom

using PageBytes = std::array<uint8_t, eeprom::kPageSize>;

}  // namespace mq
