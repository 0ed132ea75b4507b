// Building the records of update attempts, the file digests they share, and the outcome of each
// cause an update procedure ends with.
#include "history/AttemptLog.h"

#include <filesystem>

#include "update/UpdateSteps.h"

namespace mq {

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

bool isAttempt(UpdateCause cause) {
    switch (cause) {
        case UpdateCause::AnotherUpdate:
        case UpdateCause::NotFound:
        case UpdateCause::NotPermitted:
        case UpdateCause::InUse:
        case UpdateCause::NoFile:
            return false;
        default:
            return true;
    }
}

AttemptOutcome attemptOutcome(UpdateCause cause) {
    switch (cause) {
        case UpdateCause::Succeeded:
            return AttemptOutcome::Succeeded;
        case UpdateCause::WrongName:
        case UpdateCause::Unreadable:
        case UpdateCause::BadContent:
        case UpdateCause::UnitRefused:
            return AttemptOutcome::Refused;
        case UpdateCause::Declined:
            return AttemptOutcome::Cancelled;
        default:
            return AttemptOutcome::Failed;
    }
}

std::string refusedFileReason(const std::string& file, UpdateCause cause, const std::string& text) {
    const std::string why =
        cause == UpdateCause::WrongName ? file + ": unrecognizable file format: " + text : text;
    return why + ". " + kNothingSent;
}

FileDigest AttemptLog::digestOf(const std::string& file) {
    const std::lock_guard<std::mutex> hold(mutex_);
    const auto found = digests_.find(file);
    if (found != digests_.end()) {
        return found->second;
    }
    return digests_[file] = digestOfFile(file);
}

UpdateRecord AttemptLog::attempt(UpdateKind kind, const std::string& file) {
    UpdateRecord record;
    record.program = program_;
    record.step = stepName(kind);
    if (!file.empty()) {
        record.file = wholePath(file);
        const FileDigest digest = digestOf(file);
        record.fileSize = digest.size;
        record.fileSha256 = digest.sha256;
    }
    return record;
}

void AttemptLog::nameUnit(UpdateRecord& record, const HidDeviceInfo& device,
                          const std::string& serial, const std::string& version) {
    record.serial = serial;
    record.usbSerial = device.serial;
    record.port = device.port.empty() ? device.path : device.port;
    record.versionBefore = version;
}

std::string AttemptLog::started(UpdateRecord& record) {
    return log_.started(record);
}

std::string AttemptLog::ended(UpdateRecord& record, AttemptOutcome outcome,
                              const std::string& reason, int exitCode) {
    record.outcome = outcome;
    record.reason = reason;
    record.exitCode = exitCode;
    return log_.ended(record);
}

}  // namespace mq
