// Finding the unit's last attempt in the history and wording the loader hint.
#include "diagnosis/LoaderHint.h"

#include "protocol/UnitIdentity.h"

namespace mq {

bool attemptOfUnit(const UpdateRecord& record, const HidDeviceInfo& device) {
    HidDeviceInfo recorded;
    recorded.port = record.port;
    recorded.serial = record.usbSerial;
    if (!record.port.empty() && device.port.empty()) {
        // The history keeps the node where the port was not known.
        return record.port == device.path;
    }
    return compareUnits(identityOf(recorded), identityOf(device)) == UnitMatch::Same;
}

LoaderHint loaderHint(const HidDeviceInfo& device, const std::vector<UpdateRecord>& attempts) {
    LoaderHint hint;
    for (auto attempt = attempts.rbegin(); attempt != attempts.rend(); ++attempt) {
        if (!attemptOfUnit(*attempt, device)) {
            continue;
        }
        // Only the unit's last attempt counts: one after it found the interface running.
        const bool brokenStep1 =
            attempt->step == "interface" && (attempt->outcome == AttemptOutcome::Interrupted ||
                                             attempt->outcome == AttemptOutcome::Failed);
        if (brokenStep1) {
            hint.lastStep1 = *attempt;
        }
        break;
    }
    return hint;
}

namespace {
// "2026-12-13 20:24 UTC" from the history's "2026-12-13T20:24:09.123Z".
std::string whenText(const std::string& stamp) {
    if (stamp.size() < 16 || stamp[10] != 'T') {
        return stamp.empty() ? std::string("at an unknown time") : stamp;
    }
    return stamp.substr(0, 10) + " " + stamp.substr(11, 5) + " UTC";
}
}  // namespace

std::string loaderHintText(const LoaderHint& hint, const std::string& recovery) {
    const std::string takesStep1 =
        "its loader answers no command, yet takes Step 1 again: " + recovery +
        " brings the unit back.";
    if (!hint.likely()) {
        return "It may be an interface left in its loader by an interrupted Step 1 (a closed "
               "laptop, a pulled cable): " +
               takesStep1;
    }
    const UpdateRecord& record = *hint.lastStep1;
    std::string reason = record.reason;
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) {
        reason.pop_back();
    }
    const std::string how = record.outcome == AttemptOutcome::Interrupted ? "was interrupted"
                            : reason.empty()                              ? "failed"
                                             : "failed (" + reason + ")";
    return "The update history's last attempt for this unit, a Step 1 started " +
           whenText(record.started) + " by " + record.program + ", " + how +
           ": its interface is most likely left in its loader, and " + takesStep1;
}

}  // namespace mq
