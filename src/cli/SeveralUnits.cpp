// "update-interface --all", "update-analyser --device A --device B": the units are chosen and
// opened, each on its own thread under its pin and lock; once all are read the run asks once,
// listing them (or --yes), and every unit updates in parallel with the others. A unit that
// cannot be opened, vanishes, hangs or refuses fails alone; the others finish.
#include <set>

#include "CheckedRequest.h"
#include "CliQuestions.h"
#include "Commands.h"
#include "ManyUnits.h"
#include "RunReport.h"
#include "SystemClock.h"
#include "Terminal.h"
#include "TerminalText.h"
#include "UnitAccess.h"
#include "UnitChoice.h"
#include "UnitSession.h"
#include "update/ConfirmFacts.h"
#include "update/FirmwareCheck.h"
#include "update/UpdateSteps.h"

namespace mq::cli {

namespace {

// The units the options name: every MQ-418 listed (--all), or each --device; a --device that
// names no unit ends the run before anything is sent.
struct ChosenUnits {
    std::vector<HidDeviceInfo> devices;
    ExitCode exit = ExitCode::Success;
    std::string reason;
};

ChosenUnits chooseUnits(Bus& bus, const CliOptions& options, Output& output) {
    ChosenUnits chosen;
    UnitSession scratch(bus, options, output, nullptr, "[choosing] ");
    if (options.all) {
        chosen.devices = listedAnalysers(scratch.transport());
    }
    std::set<std::string> paths;
    for (const std::string& wanted : options.all ? std::vector<std::string>() : options.devices) {
        const UnitChoice choice = chooseUnit(scratch.link(), scratch.transport(), wanted);
        if (choice.choice != Choice::Chosen) {
            chosen.exit = choice.choice == Choice::TooLong ? ExitCode::Usage : ExitCode::NoUnit;
            chosen.reason = "No MQ-418 on the USB bus has the serial number or node \"" + wanted +
                            "\"; \"mq418 list\" shows those there are. Nothing was sent to any.";
            return chosen;
        }
        if (paths.insert(choice.device.path).second) {
            chosen.devices.push_back(choice.device);
        }
    }
    if (chosen.devices.empty()) {
        chosen.exit = ExitCode::NoUnit;
        chosen.reason = notFoundReason() + ".";
    }
    return chosen;
}

// The one question of the run, with the units it goes to and the file.
bool confirmAll(const std::vector<ReadyUnit>& units, const UpdateRequest& request,
                const Interrupts& interrupts) {
    const char* what = request.kind == UpdateKind::Interface ? "interface" : "analyser";
    std::fprintf(stderr, "The %s of these MQ-418s will be updated at once:\n", what);
    for (const ReadyUnit& unit : units) {
        std::fprintf(
            stderr, "  %s  %s  %s\n",
            terminalText(unit.serial.empty() ? "(not read)" : unit.serial).c_str(),
            terminalText(unit.device.port.empty() ? unit.device.path : unit.device.port).c_str(),
            terminalText(unit.version).c_str());
    }
    SystemClock clock;
    const CheckedFirmware& firmware = *request.checked;
    ConfirmRequest confirm{request.kind, request.file, "", {}};
    confirm.facts = request.kind == UpdateKind::Interface
                        ? hexFileFacts(firmware.path, firmware.size, firmware.image, clock)
                        : analyserFileFacts(firmware.path, firmware.size, firmware.summary, clock);
    // The first line names one unit; the list above names them all.
    const std::vector<std::string> lines = confirmFactLines(confirm, {});
    for (size_t i = 1; i < lines.size(); ++i) {
        std::fprintf(stderr, "%s\n", terminalText(lines[i]).c_str());
    }
    return askOnTerminal(std::string("Update the ") + what + " of these " +
                             std::to_string(units.size()) + " MQ-418s with " + request.file + "?",
                         &interrupts);
}

}  // namespace

int runUpdateOfSeveral(const CliOptions& options, Output& output) {
    Bus bus(options);
    return runUpdateOfSeveral(options, output, bus);
}

int runUpdateOfSeveral(const CliOptions& options, Output& output, Bus& bus) {
    const std::string command = commandName(options.command);
    if (!options.yes && !inputIsTerminal()) {
        return output.finish(command, ExitCode::Usage,
                             "An update needs --yes when there is no terminal to confirm it on; "
                             "nothing was sent.");
    }
    const UpdateKind kind =
        options.command == Command::UpdateInterface ? UpdateKind::Interface : UpdateKind::Analyser;
    UpdateHistory history;
    const CheckedRequest checked = checkedRequest(output, command, options.file, kind, history);
    if (!checked.request) {
        return checked.exit;
    }
    if (!bus.bound()) {
        return output.finish(command, ExitCode::NoUnit,
                             "The HID library could not be started: no MQ-418 can be reached.");
    }
    Interrupts interrupts;
    interrupts.severalUnits();
    openRunTrace(bus, options, output);
    const ChosenUnits chosen = chooseUnits(bus, options, output);
    if (chosen.exit != ExitCode::Success) {
        return output.finish(command, chosen.exit, chosen.reason);
    }

    ConfirmGate gate(chosen.devices.size());
    const bool terminal = output.talks() && outputMovesCursor();
    UnitBoard board(output.out(), outputColumns());
    RunShared shared{bus,
                     options,
                     output,
                     interrupts,
                     command,
                     {*checked.request},
                     terminal ? &board : nullptr,
                     options.yes ? nullptr : &gate,
                     terminal,
                     &history};
    if (terminal) {
        output.setBoard(&board);
    }
    std::vector<std::unique_ptr<UnitRun>> runs;
    for (const HidDeviceInfo& device : chosen.devices) {
        runs.push_back(std::make_unique<UnitRun>(shared, device));
        runs.back()->start();
    }
    if (!options.yes) {
        const std::vector<ReadyUnit> ready = gate.waitForAll();
        gate.answer(!ready.empty() && !interrupts.terminalGone() &&
                    confirmAll(ready, *checked.request, interrupts));
    }
    std::vector<UnitResult> results;
    for (const std::unique_ptr<UnitRun>& run : runs) {
        run->join();
        results.push_back(run->result());
        reportUnit(output, command, run->result());
    }
    output.setBoard(nullptr);
    return finishRun(output, command, results);
}

}  // namespace mq::cli
