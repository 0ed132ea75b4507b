// The MQ-418s on the bus as a choice of unit lists them: each opened alone (pinned to it), to
// learn whether another program holds it and, once, the serial number in its EEPROM. A unit
// already surveyed under the same node is only opened again, which sends it nothing.
#pragma once

#include <string>
#include <vector>

#include "ports/Transport.h"
#include "ports/UnitLocks.h"

namespace mq {

class DeviceLink;

struct BusUnit {
    HidDeviceInfo device;     // as listed: node, USB port, USB serial string
    std::string serial;       // the serial number in EEPROM page 0; empty when not read
    bool serialRead = false;  // `serial` was read from the unit (it may be empty)
    bool busy = false;        // another program holds it: nothing was sent
    LockHolder holder;        // that program, where known
};

// True when `a` and `b` are one unit as docs/unit-identity.md tells (the port, else the USB
// serial string); devices with nothing to tell them by are one unit only under one node.
bool sameUnit(const HidDeviceInfo& a, const HidDeviceInfo& b);

// The MQ-418s listed now. When several are, each is opened alone: a unit another program holds
// is marked busy; a free one whose serial number `known` holds (the same unit under the same
// node) keeps it, and the others have their EEPROM page 0 read. A single unit is neither opened
// nor read (the connection panel reads it anyway); it keeps what `known` says of it.
std::vector<BusUnit> surveyBus(DeviceLink& link, const std::vector<BusUnit>& known);

}  // namespace mq
