// mq418's side of the update history: each unit's update is written down as it starts (after
// its confirmation, before the procedure's first report) and as it ends, with the outcome its
// exit code names; a refused file is one attempt that ended at once. A history that cannot be
// written is told once on the output and never changes how the update ends.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "ExitCodes.h"
#include "HistoryFile.h"
#include "Output.h"
#include "history/FileDigest.h"
#include "history/HistoryLog.h"
#include "ports/Transport.h"
#include "update/UpdateRequest.h"

namespace mq::cli {

// The history's outcome of an update that ended with `exit`.
AttemptOutcome attemptOutcome(ExitCode exit);

class UpdateHistory {
  public:
    UpdateHistory() : file_(historyFilePath()), log_(file_) {}

    // A record of `request` on the unit `device`, whose serial number and interface version
    // are `serial` and `version`.
    UpdateRecord attempt(const UpdateRequest& request, const HidDeviceInfo& device,
                         const std::string& serial, const std::string& version);
    void started(UpdateRecord& record, Output& output);
    void ended(UpdateRecord& record, ExitCode exit, const std::string& reason, Output& output);
    // A file refused before any unit was touched.
    void refusedFile(const std::string& file, UpdateKind kind, ExitCode exit,
                     const std::string& reason, Output& output);

  private:
    FileDigest digestOf(const std::string& file);
    void tell(const std::string& warning, Output& output);

    HistoryFile file_;
    HistoryLog log_;
    std::mutex mutex_;  // the units of a run share the digests
    std::map<std::string, FileDigest> digests_;
};

}  // namespace mq::cli
