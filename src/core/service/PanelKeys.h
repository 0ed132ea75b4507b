// The LUMETRA-82's front panel from the PC: key presses (opcode 32, codes below), the
// press-and-hold pair (opcode 21) and the temperature and battery readings (opcode 23).
#pragma once

#include <cstdint>
#include <string>

namespace mq {

class DeviceLink;

namespace key {
constexpr uint8_t kUp = 2;
constexpr uint8_t kDown = 3;
constexpr uint8_t kSel = 4;
constexpr uint8_t kStoRcl = 5;
constexpr uint8_t kMenu = 7;
}  // namespace key

// One key press; no reply is read.
void sendKey(DeviceLink& link, uint8_t code);
// Press-and-hold: 1 when pressed, 0 when released; no reply is read.
void sendKeyHold(DeviceLink& link, bool pressed);

struct Readings {
    uint8_t temperature = 0;  // half degrees Celsius
    uint8_t battery = 0;      // raw count
    bool answered = true;     // false: nothing came back, and the two bytes mean nothing
};
// One opcode-23 exchange.
Readings readReadings(DeviceLink& link);

// "25.5 °C" (UTF-8, the degree sign): the byte × 0.5 with one decimal.
std::string temperatureText(uint8_t raw);
// "8.40 V": raw × 13.190756302521006 / 256 with two decimals. Both use "." whatever the
// locale.
std::string batteryText(uint8_t raw);

}  // namespace mq
