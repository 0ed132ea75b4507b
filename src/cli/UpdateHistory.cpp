// The records of mq418's update attempts: the unit, the step and the file's digest (taken once
// per file for all the units it goes to), and the outcome from the exit code.
#include "UpdateHistory.h"

#include <filesystem>

namespace mq::cli {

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

namespace {

// The file as a path from the root: the history is read later, from another folder.
std::string wholePath(const std::string& file) {
    std::error_code error;
    const std::filesystem::path path =
        std::filesystem::absolute(std::filesystem::u8path(file), error);
    return error ? file : path.lexically_normal().u8string();
}

const char* stepName(UpdateKind kind) {
    return kind == UpdateKind::Interface ? "interface" : "analyser";
}

}  // namespace

FileDigest UpdateHistory::digestOf(const std::string& file) {
    const std::lock_guard<std::mutex> hold(mutex_);
    const auto found = digests_.find(file);
    if (found != digests_.end()) {
        return found->second;
    }
    return digests_[file] = digestOfFile(file);
}

UpdateRecord UpdateHistory::attempt(const UpdateRequest& request, const HidDeviceInfo& device,
                                    const std::string& serial, const std::string& version) {
    UpdateRecord record;
    record.program = "mq418";
    record.serial = serial;
    record.usbSerial = device.serial;
    record.port = device.port.empty() ? device.path : device.port;
    record.versionBefore = version;
    record.step = stepName(request.kind);
    record.file = wholePath(request.file);
    const FileDigest digest = digestOf(request.file);
    record.fileSize = digest.size;
    record.fileSha256 = digest.sha256;
    return record;
}

void UpdateHistory::tell(const std::string& warning, Output& output) {
    if (!warning.empty()) {
        output.problem(warning);
    }
}

void UpdateHistory::started(UpdateRecord& record, Output& output) {
    tell(log_.started(record), output);
}

void UpdateHistory::ended(UpdateRecord& record, ExitCode exit, const std::string& reason,
                          Output& output) {
    record.outcome = attemptOutcome(exit);
    record.exitCode = code(exit);
    record.reason = reason;
    tell(log_.ended(record), output);
}

void UpdateHistory::refusedFile(const std::string& file, UpdateKind kind, ExitCode exit,
                                const std::string& reason, Output& output) {
    UpdateRecord record;
    record.program = "mq418";
    record.step = stepName(kind);
    record.file = wholePath(file);
    const FileDigest digest = digestOf(file);
    record.fileSize = digest.size;
    record.fileSha256 = digest.sha256;
    ended(record, exit, reason, output);
}

}  // namespace mq::cli
