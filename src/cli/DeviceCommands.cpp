// "list", "info" and "set-clock": the commands that read a unit or set its clock, through the
// connection panel's exchanges and the clock report the window sends.
#include <algorithm>
#include <cstdio>

#include "BusCommands.h"
#include "CliTable.h"
#include "Commands.h"
#include "Session.h"
#include "SilentUnitHint.h"
#include "UnitAccess.h"
#include "UnitChoice.h"
#include "diagnosis/LoaderHint.h"
#include "protocol/DeviceClock.h"
#include "update/LinkFaultText.h"

namespace mq::cli {

namespace {

// Pads `text` with spaces to `width` so table columns line up; text already at or past the width
// gets a single trailing space instead, so adjacent cells never run together. For example,
// "SERIAL" at width 16 becomes 6 characters plus 10 spaces, while a 20-character serial becomes 21
// characters.
std::string padded(const std::string& text, size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// A simulated unit says so wherever its node is shown: its node path looks like a real one.
std::string nodeText(const HidDeviceInfo& device, bool simulated) {
    // Because the " (simulated)" suffix is part of this text, the node column's width must be
    // measured on this string rather than on the bare path.
    return device.path + (simulated ? " (simulated)" : "");
}

}  // namespace

// Linear search of kCommandRows; a command without a row yields an empty name rather than failing.
const char* commandName(Command command) {
    for (const CommandRow& row : kCommandRows) {
        if (row.command == command) {
            return row.name;
        }
    }
    return "";
}

// Builds a Bus from the options and delegates to the overload, which also accepts a bus the caller
// already holds.
int runList(const CliOptions& options, Output& output) {
    Bus bus(options);
    return runList(options, output, bus);
}

int runList(const CliOptions& options, Output& output, Bus& bus) {
    Session session(bus, options, output);
    const std::vector<HidDeviceInfo> listed = listedAnalysers(session.transport());
    // No unit found ends the command as NoUnit with "units" 0, before any table header is printed.
    if (listed.empty()) {
        return output.finish("list", ExitCode::NoUnit, "No MQ-418 found on the USB bus.",
                             {{"units", 0}});
    }
    // The node column is at least 16 wide and grows to the longest node text plus 2 spaces. A
    // 30-character simulated path is 42 characters with its suffix, so the column becomes 44.
    size_t nodeWidth = 16;
    for (const HidDeviceInfo& device : listed) {
        nodeWidth = std::max(nodeWidth, nodeText(device, options.simulate()).size() + 2);
    }
    output.line(padded("PATH", nodeWidth) + padded("SERIAL", 16) + padded("VERSION", 12) + "PORT");
    std::string deniedPath;
    // What the table cannot hold: the hint for each unit that answered nothing, under it.
    std::vector<std::string> hints;
    for (const HidDeviceInfo& device : listed) {
        const SurveyedUnit unit = surveyUnit(session.link(), device, false);
        // The state cell starts as the firmware version and is replaced by the first matching
        // problem, checked in order: denied, busy, not opened, no answer.
        std::string state = unit.facts.version;
        if (unit.denied) {
            state = "(permission denied)";
            // Only the first denied unit's path is kept; it names the node in the permission
            // message at the end.
            deniedPath = deniedPath.empty() ? device.path : deniedPath;
        } else if (unit.busy) {
            const std::string holder = holderName(unit.holder);
            state = "(in use" + (holder.empty() ? "" : " by " + holder) + ")";
        } else if (!unit.opened) {
            state = "(cannot be opened)";
        } else if (!unit.facts.answered) {
            state = "(no answer)";
        }
        SilentUnitHint hint;
        // A hint is made only for a unit that opened but stayed silent. The hint is collected here
        // and printed after the table so its sentences do not break the columns.
        if (unit.opened && !unit.facts.answered) {
            hint = silentUnitHint(device, kCommandLineRecovery);
            hints.push_back(device.path + " answers nothing. " + hint.text);
        }
        output.line(padded(nodeText(device, options.simulate()), nodeWidth) +
                    padded(unit.facts.serial, 16) + padded(state, 12) + device.port);
        nlohmann::ordered_json entry = deviceJson(device);
        entry.update({{"type", "unit"},
                      {"simulated", options.simulate()},
                      {"serial", unit.facts.serial},
                      {"version", unit.facts.version},
                      {"opened", unit.opened},
                      {"answered", unit.facts.answered},
                      {"permissionDenied", unit.denied},
                      {"inUse", unit.busy}});
        if (!hint.text.empty()) {
            entry.update({{"hint", hint.text}, {"loaderLikely", hint.likely}});
        }
        output.object(entry);
    }
    for (const std::string& hint : hints) {
        output.line(hint);
    }
    // A single denied unit makes the whole listing end as PermissionDenied, even though every unit
    // was still listed.
    if (!deniedPath.empty()) {
        return output.finish(
            "list", ExitCode::PermissionDenied, permissionDeniedText(deniedPath),
            {{"units", listed.size()}, {"simulated", options.simulate()}, {"rule", kUdevRuleName}});
    }
    return output.finish("list", ExitCode::Success, "",
                         {{"units", listed.size()}, {"simulated", options.simulate()}});
}

int runInfo(const CliOptions& options, Output& output) {
    Bus bus(options);
    return runInfo(options, output, bus);
}

int runInfo(const CliOptions& options, Output& output, Bus& bus) {
    Session session(bus, options, output);
    std::optional<UnitPin> pin;
    UnitStep step = openOneUnit(session.unit(), options, pin);
    // Any failure while choosing or opening the unit ends the command with that step's own exit
    // code, reason and JSON fields.
    if (step.exit != ExitCode::Success) {
        return output.finish("info", step.exit, step.reason, step.fields);
    }
    const UnitFacts facts = readUnitFacts(session.link(), true);
    // For a silent unit, the message joins the node path, the link's fault text and the recovery
    // hint; the hint also goes into the result fields.
    if (!facts.answered) {
        const SilentUnitHint hint = silentUnitHint(step.device, kCommandLineRecovery);
        step.fields.update({{"hint", hint.text}, {"loaderLikely", hint.likely}});
        return output.finish("info", ExitCode::UnitSilent,
                             "The MQ-418 at " + step.device.path + " stopped answering: " +
                                 linkFaultText(session.link(), "") + ". " + hint.text,
                             step.fields);
    }
    output.line("model:         " + facts.model);
    output.line("serial number: " + facts.serial);
    output.line("interface:     " + facts.version);
    output.line("calibration:   " + calibrationText(facts));
    // The node line's parenthesis joins "simulated" and the USB port. A simulated unit on port 1-2
    // shows "(simulated, USB port 1-2)"; with neither, no parenthesis is printed.
    std::string where = options.simulate() ? "simulated" : "";
    if (!step.device.port.empty()) {
        where += (where.empty() ? "" : ", ") + std::string("USB port ") + step.device.port;
    }
    output.line("node:          " + step.device.path + (where.empty() ? "" : " (" + where + ")"));
    step.fields.update({{"simulated", options.simulate()},
                        {"model", facts.model},
                        {"serial", facts.serial},
                        {"version", facts.version},
                        {"calibration", calibrationText(facts)}});
    return output.finish("info", ExitCode::Success, "", step.fields);
}

// Unlike list and info, the session is built from the options alone, without a caller's Bus.
int runSetClock(const CliOptions& options, Output& output) {
    Session session(options, output);
    std::optional<UnitPin> pin;
    UnitStep step = openOneUnit(session.unit(), options, pin);
    if (step.exit != ExitCode::Success) {
        return output.finish("set-clock", step.exit, step.reason, step.fields);
    }
    // The time printed and reported is read before sendClock is called, while sendClock itself is
    // handed the clock.
    const LocalDateTime now = session.context().clock.now();
    sendClock(session.link(), session.context().clock);
    // Success is judged only by the link's last fault after the send; any fault is reported as
    // UnitSilent.
    if (session.link().lastFault() != LinkFault::None) {
        return output.finish(
            "set-clock", ExitCode::UnitSilent,
            "The clock report did not reach the MQ-418: " + linkFaultText(session.link(), "") + ".",
            step.fields);
    }
    // The formatted stamp is 19 characters; the 40-byte buffer leaves room for out-of-range
    // fields, and snprintf truncates rather than overruns.
    char when[40];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    output.line("The MQ-418's clock was set to " + std::string(when) + ".");
    // The JSON "clock" field carries the same text that was printed.
    step.fields["clock"] = when;
    return output.finish("set-clock", ExitCode::Success, "", step.fields);
}

}  // namespace mq::cli
