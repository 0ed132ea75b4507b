// Key, press-and-hold and readings reports, and the readings' texts.
#include "service/PanelKeys.h"

#include <cmath>

#include "protocol/DeviceLink.h"
#include "protocol/HidReport.h"

namespace mq {

namespace {
// The analyser takes this opcode for firmware records; the LUMETRA-82 answers its readings.
constexpr uint8_t kReadingsOpcode = op::kRecord;
}  // namespace

void sendKey(DeviceLink& link, uint8_t code) {
    HidReport report = commandReport(op::kKey);
    report[3] = code;
    link.write(report);
}

void sendKeyHold(DeviceLink& link, bool pressed) {
    HidReport report = commandReport(op::kKeyHold);
    report[3] = pressed ? 1 : 0;
    link.write(report);
}

Readings readReadings(DeviceLink& link) {
    HidReport reply{};
    const bool answered = link.exchange(commandReport(kReadingsOpcode), reply);
    return {reply[3], reply[4], answered};
}

std::string temperatureText(uint8_t raw) {
    return std::to_string(raw / 2) + (raw % 2 != 0 ? ".5" : ".0") +
           " \xC2\xB0"
           "C";
}

std::string batteryText(uint8_t raw) {
    const long hundredths = std::lround(raw * 13.190756302521006 * 0.00390625 * 100.0);
    const long cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents) +
           " V";
}

}  // namespace mq
