// The comparison of two units: only fields both sides know can prove anything; the port, which
// a restart does not change, before the serial string, which a loader may report otherwise.
#include "protocol/UnitIdentity.h"

namespace mq {

UnitIdentity identityOf(const HidDeviceInfo& device) {
    return {device.port, device.serial};
}

UnitMatch compareUnits(const UnitIdentity& pinned, const UnitIdentity& found) {
    const bool portKnown = !pinned.port.empty() && !found.port.empty();
    const bool serialKnown = !pinned.serial.empty() && !found.serial.empty();
    if (portKnown) {
        // A loader may report another serial string than its firmware, or none: on the port
        // the unit left it is the unit. Another port is another unit, even with the same
        // serial string (units of one batch may share one).
        return pinned.port == found.port ? UnitMatch::Same : UnitMatch::OtherPort;
    }
    if (serialKnown) {
        return pinned.serial == found.serial ? UnitMatch::Same : UnitMatch::OtherSerial;
    }
    return UnitMatch::CannotTell;
}

std::string lockKey(const UnitIdentity& unit, const std::string& path) {
    if (!unit.port.empty()) {
        return "port " + unit.port;
    }
    return unit.serial.empty() ? "node " + path : "serial " + unit.serial;
}

std::string describeUnit(const UnitIdentity& unit) {
    std::string text;
    if (!unit.port.empty()) {
        text = "port " + unit.port;
    }
    if (!unit.serial.empty()) {
        text += (text.empty() ? "serial " : ", serial ") + unit.serial;
    }
    return text.empty() ? "no port or serial known" : text;
}

}  // namespace mq
