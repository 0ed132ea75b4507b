// The Windows side of the diagnosis's system probes: HID devices there have no nodes with
// permissions, no udev and no seat, and the unit lock is a Global\ mutex that names no holder,
// so the facts say only that; what applies (the units, their lock, their answers) the device
// link probes on every system alike.
#include "SystemProbes.h"

namespace mq {

std::vector<std::string> udevRuleFolders() {
    return {};
}

std::vector<RuleFile> rulesNamingTheAnalyser(const std::vector<std::string>&) {
    return {};
}

SeatFacts seatFromUserRecord(const std::string&, bool seatManager) {
    SeatFacts seat;
    seat.seatManager = seatManager;
    return seat;
}

Known aclGivesUser(const std::string&, unsigned) {
    return Known::CannotTell;
}

void probeSystem(SystemFacts& facts) {
    facts.udevApplies = false;
    facts.unitLocksByMutex = true;
}

}  // namespace mq
