// The comparison of two units: only fields both sides know can prove anything, and a single
// known field that differs proves it is another unit.
#include "protocol/UnitIdentity.h"

namespace mq {

UnitIdentity identityOf(const HidDeviceInfo& device) {
    return {device.port, device.serial};
}

UnitMatch compareUnits(const UnitIdentity& pinned, const UnitIdentity& found) {
    const bool portKnown = !pinned.port.empty() && !found.port.empty();
    const bool serialKnown = !pinned.serial.empty() && !found.serial.empty();
    if (portKnown && pinned.port != found.port) {
        return UnitMatch::OtherPort;
    }
    // Units of one batch may share a serial string, but two different strings are two units,
    // even on the same port (one unplugged and another put in its place).
    if (serialKnown && pinned.serial != found.serial) {
        return UnitMatch::OtherSerial;
    }
    return portKnown || serialKnown ? UnitMatch::Same : UnitMatch::CannotTell;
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
