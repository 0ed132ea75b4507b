// "update-interface" and "update-analyser": the window's Step 1 and Step 2 procedures run for
// one chosen unit, pinned to it from the first search to the last. Every call of the update
// procedures is in this file, so a change in how they are run stays here.

#include "CliQuestions.h"
#include "Commands.h"
#include "Interrupts.h"
#include "Session.h"
#include "Terminal.h"
#include "TerminalReporter.h"
#include "UnitAccess.h"
#include "protocol/ReportTrace.h"
#include "protocol/UnitFacts.h"
#include "update/AnalyserUpdate.h"
#include "update/InterfaceUpdate.h"
#include "update/LinkFaultText.h"

namespace mq::cli {

namespace {

// Which exit code a transfer that broke off earns: the unit refused, or it went silent or away.
ExitCode failureCode(const DeviceLink& link) {
    switch (link.lastFault()) {
        case LinkFault::None:
            return ExitCode::UnitRefused;
        case LinkFault::PermissionDenied:
            return ExitCode::PermissionDenied;
        case LinkFault::Busy:
            return ExitCode::UnitBusy;
        default:
            return ExitCode::UnitSilent;
    }
}

}  // namespace

int runUpdate(const CliOptions& options, Output& output) {
    const bool interface = options.command == Command::UpdateInterface;
    const std::string command = commandName(options.command);
    if (!options.yes && !inputIsTerminal()) {
        return output.finish(command, ExitCode::Usage,
                             "An update needs --yes when there is no terminal to confirm it on; "
                             "nothing was sent.");
    }
    // The file is judged before any unit is touched, as the procedure would judge it.
    const std::string refusal = firmwareRefusal(options.file, options.command);
    if (!refusal.empty()) {
        return output.finish(command, ExitCode::FileRefused,
                             refusal + ". Nothing was sent to the MQ-418.",
                             {{"file", options.file}});
    }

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
    CliQuestions questions(options.file, options.yes,
                           "MQ-418 " + facts.serial + " (" + step.device.path + ")",
                           UnitSide{facts.serial, facts.version}, &interrupts);
    if (session.trace() != nullptr) {
        session.trace()->note(command + ": the update procedure starts");
    }
    AppContext& context = session.context();
    if (interface) {
        context.state.commandLinePath = options.file;
        runInterfaceUpdate(context, questions, reporter);
    } else {
        runAnalyserUpdate(context, questions, reporter);
    }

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
    if (questions.declined()) {
        return output.finish(command, ExitCode::Cancelled,
                             interrupts.terminalGone()
                                 ? "The terminal went away before the update was confirmed; "
                                   "nothing was erased."
                                 : "The update was not confirmed; nothing was erased.",
                             step.fields);
    }
    if (reporter.hasFinished()) {
        const UpdateResult& result = reporter.result();
        if (result.succeeded) {
            if (!result.version.empty()) {
                step.fields["version"] = result.version;
            }
            step.fields["state"] = result.state;
            step.fields["next"] = result.next;
            return output.finish(command, ExitCode::Success, "", step.fields);
        }
        return output.finish(command, failureCode(link), "Updating failed: " + result.reason,
                             step.fields);
    }
    // The procedure stopped before its transfer; its message already said why.
    const LinkFault fault = link.lastFault();
    const ExitCode exit = fault == LinkFault::PermissionDenied ? ExitCode::PermissionDenied
                          : fault == LinkFault::None           ? ExitCode::Failed
                                                               : ExitCode::NoUnit;
    return output.finish(command, exit, "The update did not start; nothing was erased.",
                         step.fields);
}

}  // namespace mq::cli
