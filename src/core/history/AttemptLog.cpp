// Building the records of update attempts and the file digests they share.
#include "history/AttemptLog.h"

#include <filesystem>

namespace mq {

namespace {

// The file as a path from the root: the history is read later, from another folder.
std::string wholePath(const std::string& file) {
    // If the path cannot be made absolute, the record keeps the text as given rather than nothing.
    std::error_code error;
    const std::filesystem::path path =
        std::filesystem::absolute(std::filesystem::u8path(file), error);
    return error ? file : path.lexically_normal().u8string();
}

const char* stepName(UpdateKind kind) {
    return kind == UpdateKind::Interface ? "interface" : "analyser";
}

}  // namespace

// Keyed by the text as passed, not by the whole path, so units of a run given the same text read
// the file once; the lock is held through the read, so a second unit waits for the first digest
// instead of reading the file again.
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
    // With no file the record keeps size -1 and an empty SHA-256, which recordJson leaves out of
    // the line.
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
    // A device whose port is not known is named by its node path instead.
    record.port = device.port.empty() ? device.path : device.port;
    record.versionBefore = version;
}

std::string AttemptLog::started(UpdateRecord& record) {
    return log_.started(record);
}

std::string AttemptLog::ended(UpdateRecord& record, AttemptOutcome outcome,
                              const std::string& reason, int exitCode) {
    // Outcome, reason and exit code are set here because only the "ended" line carries them.
    record.outcome = outcome;
    record.reason = reason;
    record.exitCode = exitCode;
    return log_.ended(record);
}

}  // namespace mq
