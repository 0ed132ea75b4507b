// The checks in the order a user works through them: the program, the bus, the system's side of
// the node's permissions (rule, seat, udev daemon), then each unit's (UnitChecks); the verdict.
#include "diagnosis/DiagnosisChecks.h"

#include "diagnosis/CheckWords.h"
#include "diagnosis/LoaderHint.h"
#include "diagnosis/UnitChecks.h"
#include "update/LinkFaultText.h"

namespace mq {

namespace {

// Gives the node path, followed in parentheses by the USB port and USB serial where each is known;
// with neither, the bare path. For example, a known port "1-2" and no serial give "path (USB port
// 1-2)".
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

// The program's versions are the finding whether or not anything is wrong. Qt is left out when the
// caller has no version to name, and an empty hidapi version reads "not loaded".
DiagnosisCheck versionsCheck(const SystemFacts& facts) {
    DiagnosisCheck check{"versions", "Program", CheckLevel::Ok, "", "", ""};
    std::vector<std::string> parts = {"MQ-418 Updater " + facts.programVersion};
    if (!facts.qtVersion.empty()) {
        parts.push_back("Qt " + facts.qtVersion);
    }
    parts.push_back("hidapi " + (facts.hidapiVersion.empty() ? std::string("not loaded")
                                                             : facts.hidapiVersion));
    check.finding = joined(parts, ", ");
    // Without the HID library no unit can be reached at all, so this is a Problem. The reason is
    // appended to the versions rather than replacing them.
    if (!facts.hidLibrary) {
        check.level = CheckLevel::Problem;
        check.finding += "; the HID library could not be started, so no MQ-418 can be reached";
        check.fix =
            "install hidapi (Debian and Ubuntu: sudo apt install libhidapi-hidraw0; on Windows, "
            "install the updater again).";
    }
    return check;
}

// A Problem only when no unit is listed. Its wording names the unit that was asked for, if any.
// The early return means only this empty case carries a fix.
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
    // Counts the units and lists each one's text. Two units give "2: first; second".
    check.finding = std::to_string(facts.units.size()) + ": " + joined(units, "; ");
    return check;
}

// The same test of denial that accessCheck makes: either opening failed for lack of permission, or
// the node's own facts say this user may not open it. Keep the two in step.
bool anyDenied(const SystemFacts& facts) {
    for (const UnitProbe& unit : facts.units) {
        if (unit.denied || (unit.node.checked && !unit.node.mayOpen)) {
            return true;
        }
    }
    return false;
}

// Any rule found makes this Ok, whatever the units' access turned out to be.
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

// Not being at the active seat, or having no seat manager, is only a Warning. Access itself is
// judged by accessCheck. Only these two cases carry a fix; CannotTell is a Warning with none.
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

// Only a running daemon is Ok. Otherwise the finding says the window falls back to looking every
// second, so no fix is given.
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

// Any unit that opened, is free and answered makes the verdict Updatable. Only when none did does
// the first unit's cause decide, in the order denied, busy, then silent or not opened. If the
// first unit is busy and the second denied, the verdict is UnitBusy.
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

// Written in lower case like the other fixes, because diagnose capitalises every fix. Both
// ruleCheck and accessCheck use it.
std::string ruleInstallFix() {
    return std::string("install the udev rule ") + kUdevRuleName +
           " (sudo cmake --install build --component udev, or copy packaging/udev/" +
           kUdevRuleName +
           " into /etc/udev/rules.d), then run sudo udevadm control --reload-rules and sudo "
           "udevadm trigger --subsystem-match=hidraw and plug the MQ-418 in again.";
}

// Checks run in the order a user works through them. The three udev checks appear only where udev
// applies, and each unit's checks follow in the units' order.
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
        // Access is reported only where there is something to say. The in-use check is skipped for
        // a denied unit. Answers are looked at only for a unit that opened and was not held by
        // another program.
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
    // Every fix is capitalised here, so the builders above write fixes in lower case.
    for (DiagnosisCheck& check : checks) {
        check.fix = capitalised(check.fix);
    }
    // The verdict comes from the facts, not from the checks' levels, so changing a check's level
    // leaves the verdict as it is.
    diagnosis.verdict = verdictOf(facts);
    return diagnosis;
}

}  // namespace mq
