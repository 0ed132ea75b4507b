// Wavelength list exchanges and the row-to-report rule.
#include "service/Wavelengths.h"

#include <algorithm>

#include "protocol/DeviceLink.h"

namespace mq {

namespace {
// Opcodes shared with the analyser's erase and query commands.
constexpr uint8_t kReceiveOpcode = op::kErase;
constexpr uint8_t kSendOpcode = op::kQuery;
}  // namespace

// The count sits in reply byte 3 and is capped at ten, so a larger count never reads past the ten
// pairs. Each value is low byte then high: bytes 0x1E 0x05 give 30 + 256 × 5 = 1310. A count of 0
// gives an empty list, which differs from the none of a failed exchange.
std::optional<std::vector<int>> receiveWavelengths(DeviceLink& link) {
    HidReport reply{};
    if (!link.exchange(commandReport(kReceiveOpcode), reply)) {
        return std::nullopt;
    }
    std::vector<int> values;
    const int count = std::min<int>(reply[3], kWavelengthRows);
    for (int i = 0; i < count; ++i) {
        values.push_back(reply[4 + 2 * i] + 256 * reply[5 + 2 * i]);
    }
    return values;
}

// Blanks and tabs around the number are skipped and one leading '+' is allowed; after that only
// digits count. " +1550 " gives 1550, while "", "+", "-5" and "15.5" give none. The limit is
// checked after every digit, so a long run of digits stops at 65536 before `long` could overflow.
std::optional<int> wavelengthValue(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const size_t last = text.find_last_not_of(" \t");
    size_t i = first;
    if (text[i] == '+') {
        ++i;
    }
    if (i > last) {
        return std::nullopt;
    }
    long value = 0;
    for (; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
        if (value > 65535) {
            return std::nullopt;
        }
    }
    return static_cast<int>(value);
}

// Each value is split low byte then high: 1550 gives 1550 % 256 = 14 (0x0E) and 6. Every row with
// a value rewrites byte 3, so it ends as that last row's index plus one.
HidReport wavelengthReport(const std::array<std::optional<int>, kWavelengthRows>& rows) {
    HidReport report = commandReport(kSendOpcode);
    report[3] = 0;
    for (int i = 0; i < kWavelengthRows; ++i) {
        if (rows[i]) {
            report[4 + 2 * i] = static_cast<uint8_t>(*rows[i] % 256);
            report[5 + 2 * i] = static_cast<uint8_t>((*rows[i] / 256) & 0xFF);
            report[3] = static_cast<uint8_t>(i + 1);
        }
    }
    return report;
}

// The report goes out unchanged and no reply is read.
void sendWavelengths(DeviceLink& link, const HidReport& report) {
    link.write(report);
}

}  // namespace mq
