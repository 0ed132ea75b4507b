// Each unit's checks, from what its probe and the system found.
#include "diagnosis/UnitChecks.h"

#include "diagnosis/CheckWords.h"
#include "diagnosis/DiagnosisChecks.h"
#include "diagnosis/LoaderHint.h"
#include "update/LinkFaultText.h"

namespace mq {

namespace {

// Our two programs take a unit's lock before they send it anything, so one that only has the
// node open stays off the unit while another holds it.
bool ourProgram(const ProcessUsingNode& process) {
    // Matches exact process names, so any other name counts as a program that knows nothing of the
    // lock.
    return process.program == "mq418" || process.program == "mq418-updater";
}

// The processes that have the node open, those of our programs (`ours`) or the others.
std::string openersText(const NodeOpeners& openers, bool ours) {
    // Lists either our programs (ours true) or all the others, each as "name (process pid)". A
    // process with no name reads "a process".
    std::vector<std::string> parts;
    for (const ProcessUsingNode& process : openers.processes) {
        if (ourProgram(process) == ours) {
            parts.push_back((process.program.empty() ? std::string("a process") : process.program) +
                            " (process " + std::to_string(process.pid) + ")");
        }
    }
    return joined(parts, ", ");
}

std::string unreadableText(const NodeOpeners& openers) {
    // Empty unless the openers were checked and some could not be read. It starts with "; " so it
    // can be appended to a finding. One unreadable process gives "; 1 process of other users could
    // not be looked at".
    if (!openers.checked || openers.unreadable == 0) {
        return {};
    }
    return "; " + std::to_string(openers.unreadable) +
           (openers.unreadable == 1 ? " process" : " processes") +
           " of other users could not be looked at";
}

}  // namespace

// Why this user may not open the node, and the one fix that comes first.
DiagnosisCheck accessCheck(const UnitProbe& unit, const SystemFacts& facts) {
    const std::string& node = unit.device.path;
    DiagnosisCheck check{"access", "Access to " + node, CheckLevel::Ok, "", "", node};
    const std::string mode = unit.node.modeText.empty() ? "" : " (" + unit.node.modeText + ")";
    // The same denial test as anyDenied in DiagnosisChecks.
    const bool denied = unit.denied || (unit.node.checked && !unit.node.mayOpen);
    if (!denied) {
        check.finding = "this user may open it for reading and writing" + mode;
        return check;
    }
    check.level = CheckLevel::Problem;
    // The finding gathers every reason found, joined by "; ". The fix below picks only the first
    // that applies.
    std::vector<std::string> why = {"this user may not open it" + mode};
    if (facts.udevApplies) {
        why.push_back(facts.rules.empty()
                          ? "no udev rule names the MQ-418"
                          : "the rule is installed (" + rulesText(facts.rules) + ")");
    }
    switch (unit.node.aclNamesUser) {
        case Known::Yes:
            why.push_back("its access list names this user");
            break;
        case Known::No:
            why.push_back("its access list does not name this user");
            break;
        case Known::CannotTell:
            why.push_back("its access list cannot be read" +
                          (unit.node.aclDetail.empty() ? "" : " (" + unit.node.aclDetail + ")"));
            break;
    }
    // Seat reasons are added only where udev applies.
    if (facts.udevApplies && facts.seat.seatManager && facts.seat.onSeat == Known::No) {
        why.push_back("no session of this user is the active one on a seat");
    } else if (facts.udevApplies && !facts.seat.seatManager) {
        why.push_back("no seat manager runs");
    }
    check.finding = joined(why, "; ");
    // The fix is chosen in this order: install the rule (where udev does not apply or no rule is
    // found), the group rule when no seat manager runs, logging in at the seat, and otherwise the
    // trigger fix.
    if (!facts.udevApplies || facts.rules.empty()) {
        check.fix = ruleInstallFix();
    } else if (!facts.seat.seatManager) {
        check.fix = capitalised(kGroupRuleFix);
    } else if (facts.seat.onSeat == Known::No) {
        check.fix = "log in at the PC itself: the rule gives the node to the user at the seat.";
    } else {
        check.fix = capitalised(kTriggerFix);
    }
    return check;
}

DiagnosisCheck inUseCheck(const UnitProbe& unit, const SystemFacts& facts) {
    const std::string& node = unit.device.path;
    DiagnosisCheck check{"in-use", "Other programs at " + node, CheckLevel::Ok, "", "", node};
    const std::string openedByOurs = openersText(unit.openers, true);
    const std::string openedByOthers = openersText(unit.openers, false);
    // If only one side has openers, concatenating the two gives just that side. Both sides are
    // joined with ", ".
    const std::string openedBy =
        joined(openedByOurs.empty() || openedByOthers.empty()
                   ? std::vector<std::string>{openedByOurs + openedByOthers}
                   : std::vector<std::string>{openedByOurs, openedByOthers},
               ", ");
    // A held lock is a Problem. Without a holder's name, the "not known" note appears only where
    // locks are mutexes (no holder's files). Otherwise nothing is added.
    if (unit.busy) {
        check.level = CheckLevel::Problem;
        const std::string holder = holderName(unit.holder);
        check.finding =
            "another program holds it" +
            (holder.empty() ? std::string(facts.unitLocksByMutex ? " (its name is not known)" : "")
                            : " (" + holder + ")");
        if (!openedBy.empty()) {
            check.finding += "; its node is open in " + openedBy;
        }
        check.finding += unreadableText(unit.openers);
        check.fix =
            "let that program finish its work with the MQ-418 and close it, then run the "
            "diagnosis again (mq418 waits for it with --wait SECONDS).";
        return check;
    }
    // No lock is held, but a program other than ours has the node open. That is only a Warning,
    // because the update may still proceed.
    if (!openedByOthers.empty()) {
        // The unit hands every answer to every handle open on it, and a program that knows
        // nothing of the lock may send reports in the middle of an update.
        check.level = CheckLevel::Warning;
        check.finding = "no program holds its lock, but its node is open in " + openedBy +
                        unreadableText(unit.openers);
        check.fix = "close " + openedByOthers +
                    " before updating: it may send the unit reports of its own during the update.";
        return check;
    }
    // Ok. Our own programs having the node open is mentioned as harmless, since they take the lock
    // first.
    check.finding =
        "no other program holds it" +
        (openedByOurs.empty() ? std::string()
                              : "; its node is open in " + openedByOurs +
                                    ", which takes the unit's lock before it sends anything") +
        unreadableText(unit.openers);
    return check;
}

// diagnose calls this only for a unit that opened and was not busy. A silent unit's fix is the
// loader hint, built from the update history, followed by the advice to replug.
DiagnosisCheck answersCheck(const UnitProbe& unit, const SystemFacts& facts,
                            const std::string& recovery) {
    const std::string& node = unit.device.path;
    DiagnosisCheck check{"answers", "Answer from " + node, CheckLevel::Ok, "", "", node};
    if (unit.answered) {
        check.finding = "interface " + unit.version +
                        (unit.serial.empty() ? "" : ", serial number " + unit.serial);
        return check;
    }
    check.level = CheckLevel::Problem;
    check.finding = "it answered nothing" + (unit.silence.empty() ? "" : ": " + unit.silence);
    const LoaderHint hint = loaderHint(unit.device, facts.history);
    check.fix = loaderHintText(hint, recovery) +
                " Otherwise unplug it, plug it in again and run the diagnosis again.";
    return check;
}

}  // namespace mq
