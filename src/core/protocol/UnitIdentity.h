// Which physical unit a listed device is: the USB port it is plugged into and the serial string
// it reports. A unit that restarts comes back under a new node but on the same port, so these,
// not the node, tell whether the device found after a restart is the one an update began with,
// and name the unit's lock (docs/unit-identity.md).
#pragma once

#include <string>

#include "ports/Transport.h"

namespace mq {

struct UnitIdentity {
    std::string port;    // the USB port (HidDeviceInfo::port); empty when unknown
    std::string serial;  // the USB serial string; empty when the unit reports none
};

UnitIdentity identityOf(const HidDeviceInfo& device);

// How a found device compares with the unit a search is pinned to. Where both sides know their
// USB port, the port decides: a loader may come back with another USB serial string, or none,
// on the port its unit left. Only where no port is known on both sides does the serial decide.
enum class UnitMatch {
    Same,         // the same port; or, no port known on both sides, the same serial string
    OtherPort,    // both ports known and different (whatever the serial strings say)
    OtherSerial,  // no port known on both sides; both serial strings known and different
    CannotTell,   // neither field known on both sides: no proof either way
};

UnitMatch compareUnits(const UnitIdentity& pinned, const UnitIdentity& found);

// The name of the unit's lock: what survives the unit's restarts, its port, else its serial
// string; only a unit that reports neither is named by its node `path`.
std::string lockKey(const UnitIdentity& unit, const std::string& path);

// "port P, serial S" with the unknown fields left out; "no port or serial known" when neither.
std::string describeUnit(const UnitIdentity& unit);

}  // namespace mq
