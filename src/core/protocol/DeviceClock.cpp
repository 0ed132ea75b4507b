// The clock report.
#include "protocol/DeviceClock.h"

#include "protocol/DeviceLink.h"

namespace mq {

HidReport clockReport(const LocalDateTime& now) {
    HidReport report = commandReport(op::kClock);
    // The year's low byte plus 48 wraps in the cast: 2026 gives 234, and 234 + 48 = 282 wraps to
    // 26.
    report[3] = static_cast<uint8_t>((now.year & 0xFF) + 48);
    report[4] = static_cast<uint8_t>(now.month);
    report[5] = static_cast<uint8_t>(now.day);
    report[6] = static_cast<uint8_t>(now.hour);
    report[7] = static_cast<uint8_t>(now.minute);
    report[8] = static_cast<uint8_t>(now.second);
    return report;
}

void sendClock(DeviceLink& link, Clock& clock) {
    // Write result ignored; lastFault() still tells a failed write.
    link.write(clockReport(clock.now()));
}

}  // namespace mq
