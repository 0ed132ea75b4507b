// One program's update attempts as the history keeps them: the record of a step on a file and a
// unit (the file named by its whole path, its size and SHA-256 taken once per file for every
// unit it goes to), and its "started" and "ended" lines.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "history/FileDigest.h"
#include "history/HistoryLog.h"
#include "ports/Transport.h"
#include "ports/UpdateObserver.h"

namespace mq {

class AttemptLog {
  public:
    // `program`: the name the records carry ("mq418", "mq418-updater").
    AttemptLog(HistoryStore& store, std::string program)
        : store_(store), log_(store), program_(std::move(program)) {}

    // The record of the step `kind` on `file`, without a unit yet.
    UpdateRecord attempt(UpdateKind kind, const std::string& file);
    // Names the unit in `record`: the device found (its USB serial, its port or else its node),
    // and the serial number and interface version the unit reported.
    static void nameUnit(UpdateRecord& record, const HidDeviceInfo& device,
                         const std::string& serial, const std::string& version);

    // Write the record's lines (HistoryLog::started and ended). Each returns a warning to tell
    // when it is the first write of this log that failed; else the empty text.
    std::string started(UpdateRecord& record);
    std::string ended(UpdateRecord& record, AttemptOutcome outcome, const std::string& reason,
                      int exitCode = -1);

    const std::string& program() const { return program_; }
    std::string where() const { return store_.where(); }

  private:
    FileDigest digestOf(const std::string& file);

    HistoryStore& store_;
    HistoryLog log_;
    std::string program_;
    std::mutex mutex_;  // the units of a run share the digests
    std::map<std::string, FileDigest> digests_;
};

}  // namespace mq
