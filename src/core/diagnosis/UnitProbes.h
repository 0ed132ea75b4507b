// Each MQ-418 on the bus as the diagnosis probes it through the device link: opened alone under
// its own pin (its lock taken, so another program holding it is found, not disturbed), then
// asked the connection panel's version request with a short time limit and, if it answers, its
// serial number. Nothing sent changes a unit.
#pragma once

#include <vector>

#include "diagnosis/DiagnosisFacts.h"

namespace mq {

class DeviceLink;

// How long the probe waits for a unit's answer: the panel's exchange, but a silent unit must
// not hold the diagnosis up for the update's long limit.
constexpr int kProbeReplyMs = 2000;

// The MQ-418s the link lists now, each probed; the system's facts (node, openers) are left for
// the platform's probes to fill in.
std::vector<UnitProbe> probeUnits(DeviceLink& link, int replyTimeoutMs = kProbeReplyMs);

}  // namespace mq
