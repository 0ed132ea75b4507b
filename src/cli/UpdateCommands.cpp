// "update-interface" and "update-analyser": the window's Step 1 and Step 2 procedures run for
// one chosen unit, pinned to it from the first search to the last, on the file checked before
// any unit is touched. Every call of the update procedures is in this file, so a change in how
// they are run stays here; the exit code of each way they end is in ExitCodes.cpp.

#include "CliQuestions.h"
#include "Commands.h"
#include "Interrupts.h"
#include "Session.h"
#include "Terminal.h"
#include "TerminalReporter.h"
#include "UnitAccess.h"
#include "protocol/ReportTrace.h"
#include "protocol/UnitFacts.h"
#include "update/FirmwareCheck.h"
#include "update/UpdateRequest.h"

namespace mq::cli {

int runUpdate(const CliOptions& options, Output& output) {
    const bool interface = options.command == Command::UpdateInterface;
    const std::string command = commandName(options.command);
    if (!options.yes && !inputIsTerminal()) {
        return output.finish(command, ExitCode::Usage,
                             "An update needs --yes when there is no terminal to confirm it on; "
                             "nothing was sent.");
    }
    // The file is judged before any unit is touched, and what passed is what the procedure
    // sends: it is read once.
    const UpdateKind kind = interface ? UpdateKind::Interface : UpdateKind::Analyser;
    FirmwareCheck check = checkFirmwareFile(options.file, kind);
    if (const FileRefusal* refusal = check.refusal()) {
        const std::string why =
            refusal->cause == UpdateCause::WrongName
                ? options.file + ": unrecognizable file format: " + refusal->text
                : refusal->text;
        return output.finish(command, exitCodeFor(refusal->cause),
                             why + ". Nothing was sent to the MQ-418.", {{"file", options.file}});
    }
    const UpdateRequest request{
        kind, options.file, std::make_shared<const CheckedFirmware>(std::move(*check.firmware()))};

    Interrupts interrupts;
    Session session(options, output, &interrupts);
    // Every search from here to the end, the ones after the unit restarts too, finds only it.
    std::optional<UnitPin> pin;
    UnitStep step = openOneUnit(session, options, pin);
    if (step.exit != ExitCode::Success) {
        return output.finish(command, step.exit, step.reason, step.fields);
    }
    DeviceLink& link = session.link();
    const UnitFacts facts = readUnitFacts(link, false);
    step.fields["serial"] = facts.serial;
    step.fields["file"] = options.file;
    if (interrupts.stopRequested()) {
        return output.finish(
            command, ExitCode::Cancelled,
            "Stopped by " + interrupts.stopCause() + "; nothing was sent to the MQ-418.",
            step.fields);
    }
    const bool terminal = outputIsTerminal();
    TerminalReporter reporter(output, interrupts, terminal);
    CliQuestions questions(options.yes, "MQ-418 " + facts.serial + " (" + step.device.path + ")",
                           UnitSide{facts.serial, facts.version}, &interrupts);
    if (session.trace() != nullptr) {
        session.trace()->note(command + ": the update procedure starts");
    }
    const UpdateOutcome outcome = runUpdate(session.context(), questions, reporter, request);
    const ExitCode exit = exitCodeFor(outcome.cause);

    // A stop is only ever asked for before the erase began, and from then on the gate let no
    // report out: whatever the procedure made of that, nothing was erased.
    if (interrupts.stopRequested()) {
        return output.finish(
            command, ExitCode::Cancelled,
            "Stopped by " + interrupts.stopCause() +
                (reporter.hasStarted()
                     ? " before anything was erased. The MQ-418 may be waiting in its update "
                       "mode: unplug it and plug it in again."
                     : " before the update began; nothing was erased."),
            step.fields);
    }
    if (outcome.cause == UpdateCause::Declined) {
        return output.finish(command, exit,
                             interrupts.terminalGone()
                                 ? "The terminal went away before the update was confirmed; "
                                   "nothing was erased."
                                 : "The update was not confirmed; nothing was erased.",
                             step.fields);
    }
    if (outcome.cause == UpdateCause::Succeeded) {
        if (!outcome.version.empty()) {
            step.fields["version"] = outcome.version;
        }
        step.fields["state"] = outcome.text;
        step.fields["next"] = outcome.next;
        return output.finish(command, exit, "", step.fields);
    }
    if (transferBrokeOff(outcome.cause)) {
        return output.finish(command, exit, "Updating failed: " + outcome.text, step.fields);
    }
    // The procedure stopped before its transfer; its message already said why.
    return output.finish(command, exit, "The update did not start; nothing was erased.",
                         step.fields);
}

}  // namespace mq::cli
