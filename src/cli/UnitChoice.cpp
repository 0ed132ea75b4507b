// Listing, surveying and choosing units.
#include "UnitChoice.h"

#include "NodeAccess.h"
#include "protocol/DeviceLink.h"

namespace mq::cli {

// A null transport gives an empty list, which chooseUnit turns into NoneFound. The matching
// entries are moved out of the enumerated vector, and its order is kept.
std::vector<HidDeviceInfo> listedAnalysers(Transport* transport) {
    std::vector<HidDeviceInfo> analysers;
    if (transport == nullptr) {
        return analysers;
    }
    for (HidDeviceInfo& device : transport->enumerate()) {
        if (device.product == DeviceLink::kProductName) {
            analysers.push_back(std::move(device));
        }
    }
    return analysers;
}

// The pin lasts only for this call, so the link is pinned to `device` while it is reopened and
// read. On failure the facts stay default, denied and busy come from the link's last fault, and
// the holder is copied whatever the fault.
SurveyedUnit surveyUnit(DeviceLink& link, const HidDeviceInfo& device, bool withCalibration) {
    SurveyedUnit unit;
    unit.device = device;
    UnitPin pin(link, identityOf(device));
    unit.opened = link.reopen();
    if (!unit.opened) {
        unit.denied = link.lastFault() == LinkFault::PermissionDenied;
        unit.busy = link.lastFault() == LinkFault::Busy;
        unit.holder = link.busyHolder();
        return unit;
    }
    unit.facts = readUnitFacts(link, withCalibration);
    return unit;
}

UnitChoice chooseUnit(DeviceLink& link, Transport* transport, const std::string& wanted) {
    UnitChoice choice;
    // A node path too long to exist is a mistake on the command line, whatever is on the bus.
    const bool node = !wanted.empty() && wanted.front() == '/';
    // Only text starting with '/' is resolved as a node path; anything else is carried over
    // unresolved.
    const ResolvedNode wantedNode = node ? resolveNodePath(wanted) : ResolvedNode{wanted};
    if (wantedNode.nameTooLong) {
        choice.choice = Choice::TooLong;
        return choice;
    }
    choice.listed = listedAnalysers(transport);
    if (choice.listed.empty()) {
        choice.choice = Choice::NoneFound;
        return choice;
    }
    if (wanted.empty()) {
        // With no --device the first listed unit is stored even for Several; only Chosen tells the
        // caller to use it.
        choice.choice = choice.listed.size() == 1 ? Choice::Chosen : Choice::Several;
        choice.device = choice.listed.front();
        return choice;
    }
    for (const HidDeviceInfo& device : choice.listed) {
        // A path matches literally or, for a node path, once both are resolved. A USB serial
        // matches only when it is not empty.
        const bool sameNode =
            device.path == wanted || (node && resolveNodePath(device.path).path == wantedNode.path);
        if (sameNode || (!device.serial.empty() && device.serial == wanted)) {
            choice.choice = Choice::Chosen;
            choice.device = device;
            return choice;
        }
    }
    // A node that is not listed is not there; only a serial number is worth asking the units.
    for (const HidDeviceInfo& device : node ? std::vector<HidDeviceInfo>() : choice.listed) {
        const SurveyedUnit unit = surveyUnit(link, device, false);
        if (unit.opened && unit.facts.serial == wanted) {
            choice.choice = Choice::Chosen;
            choice.device = device;
            return choice;
        }
    }
    choice.choice = Choice::NoMatch;
    return choice;
}

}  // namespace mq::cli
