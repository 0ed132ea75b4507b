// Writing one EEPROM page of the LUMETRA-82: eight opcode-34 reports of 32 bytes each, block i
// carrying page bytes 32·i to 32·i+31. No reply is read. (Reading is readPage, protocol/ConnectionInfo.h.)
#pragma once

#include "service/EepromGrid.h"

namespace mq {

class DeviceLink;

constexpr int kLastPage = 115;

// Writes the page on the current handle; returns the bytes the last of the eight reports
// moved (65 when it went out whole, 0 without a device).
int writePage(DeviceLink& link, int page, const PageBytes& bytes);

}  // namespace mq
