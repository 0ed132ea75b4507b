// The checks in the order a user works through them: the program, the bus, the system's side of
// the node's permissions, then each unit: may it be opened, does another program hold it, does
// it answer.
#include "diagnosis/DiagnosisChecks.h"

#include "diagnosis/LoaderHint.h"
#include "update/LinkFaultText.h"

namespace mq {

namespace {

constexpr const char* kGroupRuleFix =
    "without a seat manager the rule's uaccess tag gives nobody the node: use "
    "MODE=\"0660\", GROUP=\"plugdev\" in a copy of the rule in /etc/udev/rules.d, add the user "
    "to that group (sudo usermod -aG plugdev USER), log in again and plug the MQ-418 in again.";

constexpr const char* kTriggerFix =
    "have udev apply the rule to the node: sudo udevadm control --reload-rules and sudo udevadm "
    "trigger --subsystem-match=hidraw, or plug the MQ-418 in again.";

std::string joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : between) + parts[i];
    }
    return text;
}

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

std::string unitText(const HidDeviceInfo& device) {
    std::vector<std::string> parts;
    if (!device.port.empty()) {
        parts.push_back("USB port " + device.port);
    }
    if (!device.serial.empty()) {
        parts.push_back("USB serial " + device.serial);
    }
    return device.path + (parts.empty() ? "" : " (" + joined(parts, ", ") + ")");
}

std::string rulesText(const std::vector<RuleFile>& rules) {
    std::vector<std::string> parts;
    for (const RuleFile& rule : rules) {
        parts.push_back(rule.name + " in " + rule.folder);
    }
    return joined(parts, "; ");
}

DiagnosisCheck versionsCheck(const SystemFacts& facts) {
    DiagnosisCheck check{"versions", "Program", CheckLevel::Ok, "", "", ""};
    std::vector<std::string> parts = {"MQ-418 Updater " + facts.programVersion};
    if (!facts.qtVersion.empty()) {
        parts.push_back("Qt " + facts.qtVersion);
    }
    parts.push_back("hidapi " + (facts.hidapiVersion.empty() ? std::string("not loaded")
                                                             : facts.hidapiVersion));
    check.finding = joined(parts, ", ");
    if (!facts.hidLibrary) {
        check.level = CheckLevel::Problem;
        check.finding += "; the HID library could not be started, so no MQ-418 can be reached";
        check.fix =
            "install hidapi (Debian and Ubuntu: sudo apt install libhidapi-hidraw0; on Windows, "
            "install the updater again).";
    }
    return check;
}

DiagnosisCheck unitsCheck(const SystemFacts& facts) {
    DiagnosisCheck check{"units", "MQ-418s on the bus", CheckLevel::Ok, "", "", ""};
    if (facts.units.empty()) {
        check.level = CheckLevel::Problem;
        check.finding = facts.wanted.empty()
                            ? std::string("none found")
                            : "none with the node, USB serial or serial number " + facts.wanted;
        check.fix =
            "connect the MQ-418 with a USB data cable (a charge-only cable carries no data), "
            "straight to the PC rather than through a hub, switch it on and run the diagnosis "
            "again.";
        return check;
    }
    std::vector<std::string> units;
    for (const UnitProbe& unit : facts.units) {
        units.push_back(unitText(unit.device));
    }
    check.finding = std::to_string(facts.units.size()) + ": " + joined(units, "; ");
    return check;
}

bool anyDenied(const SystemFacts& facts) {
    for (const UnitProbe& unit : facts.units) {
        if (unit.denied || (unit.node.checked && !unit.node.mayOpen)) {
            return true;
        }
    }
    return false;
}

DiagnosisCheck ruleCheck(const SystemFacts& facts) {
    DiagnosisCheck check{"udev-rule", "udev rule", CheckLevel::Ok, "", "", ""};
    if (!facts.rules.empty()) {
        check.finding = "installed: " + rulesText(facts.rules);
        return check;
    }
    // Without a rule only the node's own permissions decide: no matter while they let this
    // user in (root, a group rule of the system's own).
    check.level = anyDenied(facts) ? CheckLevel::Problem : CheckLevel::Warning;
    check.finding = "no rule naming the MQ-418 in " + joined(facts.ruleFolders, ", ");
    check.fix = ruleInstallFix();
    return check;
}

DiagnosisCheck seatCheck(const SeatFacts& seat) {
    DiagnosisCheck check{"seat", "This user's seat", CheckLevel::Ok, seat.detail, "", ""};
    if (!seat.seatManager) {
        check.level = CheckLevel::Warning;
        check.finding = "no seat manager (logind) runs" +
                        (seat.detail.empty() ? std::string() : " (" + seat.detail + ")");
        check.fix = capitalised(kGroupRuleFix);
        return check;
    }
    switch (seat.onSeat) {
        case Known::Yes:
            check.finding = "a session of this user is the active one on " + seat.detail;
            break;
        case Known::No:
            check.level = CheckLevel::Warning;
            check.finding = "no session of this user is the active one on a seat (" + seat.detail +
                            "): the rule gives the node to the user at the seat alone";
            check.fix =
                "log in at the PC itself, or give the node to a group as a copy of the rule in "
                "/etc/udev/rules.d with MODE=\"0660\", GROUP=\"plugdev\".";
            break;
        case Known::CannotTell:
            check.level = CheckLevel::Warning;
            check.finding = "cannot tell: " + seat.detail;
            break;
    }
    return check;
}

DiagnosisCheck daemonCheck(Known running) {
    DiagnosisCheck check{"udev-daemon", "udev daemon", CheckLevel::Ok, "", "", ""};
    switch (running) {
        case Known::Yes:
            check.finding = "running: the window program is told when an MQ-418 comes and goes";
            break;
        case Known::No:
            check.level = CheckLevel::Warning;
            check.finding =
                "not running (a container, a minimal system): the window program looks for "
                "MQ-418s on the bus every 1 s instead";
            break;
        case Known::CannotTell:
            check.level = CheckLevel::Warning;
            check.finding =
                "cannot tell whether it runs; the window program then looks for "
                "MQ-418s on the bus every 1 s";
            break;
    }
    return check;
}

// Why this user may not open the node, and the one fix that comes first.
DiagnosisCheck accessCheck(const UnitProbe& unit, const SystemFacts& facts) {
    const std::string& node = unit.device.path;
    DiagnosisCheck check{"access", "Access to " + node, CheckLevel::Ok, "", "", node};
    const std::string mode = unit.node.modeText.empty() ? "" : " (" + unit.node.modeText + ")";
    const bool denied = unit.denied || (unit.node.checked && !unit.node.mayOpen);
    if (!denied) {
        check.finding = "this user may open it for reading and writing" + mode;
        return check;
    }
    check.level = CheckLevel::Problem;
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
    if (facts.udevApplies && facts.seat.seatManager && facts.seat.onSeat == Known::No) {
        why.push_back("no session of this user is the active one on a seat");
    } else if (facts.udevApplies && !facts.seat.seatManager) {
        why.push_back("no seat manager runs");
    }
    check.finding = joined(why, "; ");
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

std::string openersText(const NodeOpeners& openers) {
    std::vector<std::string> parts;
    for (const ProcessUsingNode& process : openers.processes) {
        parts.push_back((process.program.empty() ? std::string("a process") : process.program) +
                        " (process " + std::to_string(process.pid) + ")");
    }
    return joined(parts, ", ");
}

std::string unreadableText(const NodeOpeners& openers) {
    if (!openers.checked || openers.unreadable == 0) {
        return {};
    }
    return "; " + std::to_string(openers.unreadable) +
           (openers.unreadable == 1 ? " process" : " processes") +
           " of other users could not be looked at";
}

DiagnosisCheck inUseCheck(const UnitProbe& unit, const SystemFacts& facts) {
    const std::string& node = unit.device.path;
    DiagnosisCheck check{"in-use", "Other programs at " + node, CheckLevel::Ok, "", "", node};
    const std::string openedBy = openersText(unit.openers);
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
    if (!openedBy.empty()) {
        // No program of ours holds the lock, yet something reads the node: it would take the
        // unit's answers away from an update.
        check.level = CheckLevel::Warning;
        check.finding = "no program holds its lock, but its node is open in " + openedBy +
                        unreadableText(unit.openers);
        check.fix = "close " + openedBy + " before updating: it may take the unit's answers.";
        return check;
    }
    check.finding = "no other program holds it" + unreadableText(unit.openers);
    return check;
}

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

DiagnosisVerdict verdictOf(const SystemFacts& facts) {
    if (facts.units.empty()) {
        return DiagnosisVerdict::NoUnit;
    }
    for (const UnitProbe& unit : facts.units) {
        if (unit.opened && !unit.busy && unit.answered) {
            return DiagnosisVerdict::Updatable;
        }
    }
    const UnitProbe& first = facts.units.front();
    if (first.denied) {
        return DiagnosisVerdict::PermissionDenied;
    }
    if (first.busy) {
        return DiagnosisVerdict::UnitBusy;
    }
    return first.opened ? DiagnosisVerdict::UnitSilent : DiagnosisVerdict::NotOpened;
}

}  // namespace

std::string ruleInstallFix() {
    return std::string("install the udev rule ") + kUdevRuleName +
           " (sudo cmake --install build --component udev, or copy packaging/udev/" +
           kUdevRuleName +
           " into /etc/udev/rules.d), then run sudo udevadm control --reload-rules and sudo "
           "udevadm trigger --subsystem-match=hidraw and plug the MQ-418 in again.";
}

Diagnosis diagnose(const SystemFacts& facts, const std::string& recovery) {
    Diagnosis diagnosis;
    std::vector<DiagnosisCheck>& checks = diagnosis.checks;
    checks.push_back(versionsCheck(facts));
    checks.push_back(unitsCheck(facts));
    if (facts.udevApplies) {
        checks.push_back(ruleCheck(facts));
        checks.push_back(seatCheck(facts.seat));
        checks.push_back(daemonCheck(facts.udevDaemon));
    }
    for (const UnitProbe& unit : facts.units) {
        if (unit.node.checked || unit.denied) {
            checks.push_back(accessCheck(unit, facts));
        }
        if (!unit.denied) {
            checks.push_back(inUseCheck(unit, facts));
        }
        if (unit.opened && !unit.busy) {
            checks.push_back(answersCheck(unit, facts, recovery));
        }
    }
    for (DiagnosisCheck& check : checks) {
        check.fix = capitalised(check.fix);
    }
    diagnosis.verdict = verdictOf(facts);
    return diagnosis;
}

}  // namespace mq
