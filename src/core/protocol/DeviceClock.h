// The clock report: the PC's local date and time copied into the instrument's calendar clock
// with one opcode-35 report, written on the current handle with no reply read.
#pragma once

#include "ports/Clock.h"
#include "protocol/HidReport.h"

namespace mq {

class DeviceLink;

// Bytes 3..8: (year + 48) mod 256, month, day, hour, minute, second; milliseconds dropped.
HidReport clockReport(const LocalDateTime& now);
// Reads the PC clock once and writes the clock report; the service window and Step 2 both set
// the instrument clock this way. Reports nothing.
void sendClock(DeviceLink& link, Clock& clock);

}  // namespace mq
