// "update-interface" and "update-analyser": the window's Step 1 and Step 2 procedures run for
// one chosen unit, pinned to it from the first search to the last, on the file checked before
// any unit is touched. Several units at once (--all, several --device) are SeveralUnits.cpp's,
// each run as UnitRun.cpp runs it; the exit code of each way they end is in ExitCodes.cpp.

#include "CheckedRequest.h"
#include "CliQuestions.h"
#include "Commands.h"
#include "Interrupts.h"
#include "Session.h"
#include "Terminal.h"
#include "TerminalReporter.h"
#include "UnitAccess.h"
#include "UpdateHistory.h"
#include "UpdateVerdict.h"
#include "protocol/ReportTrace.h"
#include "protocol/UnitFacts.h"
#include "update/UpdateRequest.h"

namespace mq::cli {

int runUpdate(const CliOptions& options, Output& output) {
    if (options.severalUnits()) {
        return runUpdateOfSeveral(options, output);
    }
    const bool interface = options.command == Command::UpdateInterface;
    const std::string command = commandName(options.command);
    if (!options.yes && !inputIsTerminal()) {
        return output.finish(command, ExitCode::Usage,
                             "An update needs --yes when there is no terminal to confirm it on; "
                             "nothing was sent.");
    }
    UpdateHistory history;
    const CheckedRequest checked =
        checkedRequest(output, command, options.file,
                       interface ? UpdateKind::Interface : UpdateKind::Analyser, history);
    if (!checked.request) {
        return checked.exit;
    }
    const UpdateRequest& request = *checked.request;

    Interrupts interrupts;
    UnitStop stop(interrupts);
    Session session(options, output, &stop);
    // Every search from here to the end, the ones after the unit restarts too, finds only it.
    std::optional<UnitPin> pin;
    UnitStep step = openOneUnit(session.unit(), options, pin);
    if (step.exit != ExitCode::Success) {
        return output.finish(command, step.exit, step.reason, step.fields);
    }
    DeviceLink& link = session.link();
    const UnitFacts facts = readUnitFacts(link, false);
    step.fields["serial"] = facts.serial;
    step.fields["file"] = options.file;
    if (stop.stopRequested()) {
        return output.finish(command, ExitCode::Cancelled,
                             "Stopped by " + stop.stopCause() + "; nothing was sent to the MQ-418.",
                             step.fields);
    }
    const bool terminal = outputIsTerminal();
    TerminalReporter reporter(output, stop, terminal);
    CliQuestions questions(options.yes, "MQ-418 " + facts.serial + " (" + step.device.path + ")",
                           UnitSide{facts.serial, facts.version}, &interrupts);
    if (session.trace() != nullptr) {
        session.trace()->note(command + ": the update procedure starts");
    }
    // On the disk before the procedure's first report: a run killed from here on is told as
    // interrupted.
    UpdateRecord record = history.attempt(request, step.device, facts.serial, facts.version);
    history.started(record, output);
    const UpdateOutcome outcome = runUpdate(session.context(), questions, reporter, request);
    const UpdateVerdict verdict = verdictOf(outcome, stop, reporter.hasStarted());
    record.versionAfter = outcome.version;
    history.ended(record, verdict.exit, verdict.reason, output);
    if (verdict.exit == ExitCode::Success) {
        addSuccessFields(outcome, step.fields);
    }
    return output.finish(command, verdict.exit, verdict.reason, step.fields);
}

}  // namespace mq::cli
