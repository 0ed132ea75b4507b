// Listing and surveying the units of the bus, each under its own pin.
#include "protocol/BusSurvey.h"

#include "protocol/ConnectionInfo.h"
#include "protocol/DeviceLink.h"
#include "protocol/UnitIdentity.h"

namespace mq {

// compareUnits decides when it can (Same, or OtherPort/OtherSerial as different units); only
// CannotTell falls back to the node path, so two devices with nothing to tell them by count as one
// unit just when they are listed under the same node.
bool sameUnit(const HidDeviceInfo& a, const HidDeviceInfo& b) {
    const UnitMatch match = compareUnits(identityOf(a), identityOf(b));
    return match == UnitMatch::Same || (match == UnitMatch::CannotTell && a.path == b.path);
}

namespace {
// Returns the first entry of `known` under the same node that is also the same unit, as a pointer
// into `known`, or null when there is none.
const BusUnit* knownAs(const std::vector<BusUnit>& known, const HidDeviceInfo& device) {
    for (const BusUnit& unit : known) {
        // Under another node it may be another unit plugged into the same port: read it again.
        if (unit.device.path == device.path && sameUnit(unit.device, device)) {
            return &unit;
        }
    }
    return nullptr;
}
}  // namespace

std::vector<BusUnit> surveyBus(DeviceLink& link, const std::vector<BusUnit>& known) {
    std::vector<BusUnit> units;
    const std::vector<HidDeviceInfo> listed = link.listAnalysers();
    // With one analyser listed nothing is opened or read; it only keeps what `known` says.
    const bool survey = listed.size() > 1;
    for (const HidDeviceInfo& device : listed) {
        BusUnit unit;
        unit.device = device;
        const BusUnit* before = knownAs(known, device);
        if (before != nullptr) {
            unit.serial = before->serial;
            unit.serialRead = before->serialRead;
        }
        if (survey) {
            // The pin narrows reopen() to this device and claims its lock; both end with the
            // iteration, restoring the previous pin.
            const UnitPin pin(link, identityOf(device));
            if (!link.reopen()) {
                // Busy only when another program holds the lock; a node that cannot be found or
                // opened leaves busy false.
                unit.busy = link.lastFault() == LinkFault::Busy;
                unit.holder = link.busyHolder();
            } else if (!unit.serialRead) {
                PageBytes page{};
                // An unanswered block leaves serialRead false, so the next survey reads the unit
                // again.
                unit.serialRead = readPage(link, 0, page);
                unit.serial = unit.serialRead ? serialFromPage(page) : std::string();
            }
        }
        units.push_back(std::move(unit));
    }
    return units;
}

}  // namespace mq
