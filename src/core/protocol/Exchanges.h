// The text-command exchanges with the analyser: commands (opcode 22), firmware records (23),
// sector erase (24) and queries (25). Each returns the instrument's status byte or text;
// 0 and the empty text mean failure to every caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

class DeviceLink;
class Messages;

// Searches the instrument, then sends `text`; 0 without sending when it is not found.
uint8_t sendCommand(DeviceLink& link, std::string_view text);
// Sends bytes 0..n+5 of `record`, n being its byte 5 (at most 54); 1, 2 or 3, otherwise 0.
uint8_t sendRecord(DeviceLink& link, const std::vector<uint8_t>& record);
// Sends "*FE" and the digit of `number`; returns the reply's status as it came (1 erased, 2 the
// sector refused, 0 no erase or no reply).
uint8_t eraseSector(DeviceLink& link, int number);
// Sends the query `text`; returns the reply text from byte 5.
std::string sendQuery(DeviceLink& link, std::string_view text);

}  // namespace mq
