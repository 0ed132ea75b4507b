// The records of mq418's update attempts (AttemptLog's, named "mq418"), and the outcome from the
// exit code: a Ctrl-C before the erase is cancelled as a declined confirmation is.
#include "UpdateHistory.h"

namespace mq::cli {

// ExitCode::FileRefused and ExitCode::UnitRefused both count as refused. Every code not listed
// here counts as failed.
AttemptOutcome attemptOutcome(ExitCode exit) {
    switch (exit) {
        case ExitCode::Success:
            return AttemptOutcome::Succeeded;
        case ExitCode::FileRefused:
        case ExitCode::UnitRefused:
            return AttemptOutcome::Refused;
        case ExitCode::Cancelled:
            return AttemptOutcome::Cancelled;
        default:
            return AttemptOutcome::Failed;
    }
}

UpdateRecord UpdateHistory::attempt(const UpdateRequest& request, const HidDeviceInfo& device,
                                    const std::string& serial, const std::string& version) {
    // The record starts out naming only the kind and the file; nameUnit then adds the device, the
    // serial number and the version.
    UpdateRecord record = attempts_.attempt(request.kind, request.file);
    AttemptLog::nameUnit(record, device, serial, version);
    return record;
}

// AttemptLog returns a warning text that is empty when the write went through. Only a non-empty
// warning reaches the output, as a problem, and the exit code stays as it was.
void UpdateHistory::tell(const std::string& warning, Output& output) {
    if (!warning.empty()) {
        output.problem(warning);
    }
}

void UpdateHistory::started(UpdateRecord& record, Output& output) {
    tell(attempts_.started(record), output);
}

void UpdateHistory::ended(UpdateRecord& record, ExitCode exit, const std::string& reason,
                          Output& output) {
    // The outcome and the recorded code both come from the same exit. For example,
    // ExitCode::Cancelled is recorded as AttemptOutcome::Cancelled together with that exit's code.
    tell(attempts_.ended(record, attemptOutcome(exit), reason, code(exit)), output);
}

void UpdateHistory::refusedFile(const std::string& file, UpdateKind kind, ExitCode exit,
                                const std::string& reason, Output& output) {
    // This record names no unit and is never started; ended() maps its exit as it would for any
    // other attempt.
    UpdateRecord record = attempts_.attempt(kind, file);
    ended(record, exit, reason, output);
}

}  // namespace mq::cli
