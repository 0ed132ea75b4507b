// Which physical unit a listed device is: the USB port it is plugged into and the serial string
// it reports. A unit that restarts comes back under a new node but on the same port, so these,
// not the node, tell whether the device found after a restart is the one an update began with.
#pragma once

#include <string>

#include "ports/Transport.h"

namespace mq {

struct UnitIdentity {
    std::string port;    // the USB port (HidDeviceInfo::port); empty when unknown
    std::string serial;  // the USB serial string; empty when the unit reports none
};

UnitIdentity identityOf(const HidDeviceInfo& device);

// How a found device compares with the unit a search is pinned to.
enum class UnitMatch {
    Same,         // every field known on both sides is equal, and at least one is known
    OtherPort,    // both ports known and different
    OtherSerial,  // both serial strings known and different
    CannotTell,   // no field known on both sides: no proof either way
};

UnitMatch compareUnits(const UnitIdentity& pinned, const UnitIdentity& found);

// "port P, serial S" with the unknown fields left out; "no port or serial known" when neither.
std::string describeUnit(const UnitIdentity& unit);

}  // namespace mq
