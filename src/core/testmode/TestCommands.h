// The hardware test window's text commands: the preparatory command and the signal command of
// each I/O chip (IC21, IC41; sixteen check marks as a low and a high byte in hexadecimal) and
// the attenuator command, and their sending through sendCommand with message 210 on refusal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mq {

class DeviceLink;
class Messages;

namespace testmode {

enum class Chip { IC21, IC41 };

// Shown when the instrument refuses a command (naming the command) or is absent.
constexpr int kRefusedMessage = 210;

// The names of the sixteen signals of a chip: items 0-7 are the low byte, 8-15 the high one.
const std::array<const char*, 16>& signalNames(Chip chip);
// Bit i of the result is check mark i.
uint16_t signalBits(const std::array<bool, 16>& checked);

// "*I240060000" (IC21) or "*I242060000" (IC41).
std::string prepareCommand(Chip chip);
// "*I24002" or "*I24202", then the low byte and the high byte as two upper-case hex digits each.
std::string signalCommand(Chip chip, uint16_t bits);
// "*AT" and the value in decimal with at least two digits.
std::string attenuatorCommand(int value);

// Sends one command; false (after message 210) when it was refused, the instrument is absent,
// or an update holds the link (a device search now would take the update's handle).
bool send(DeviceLink& link, Messages& messages, const std::string& command);

}  // namespace testmode
}  // namespace mq
