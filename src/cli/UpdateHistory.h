// mq418's side of the update history: each unit's update is written down as it starts (after
// its confirmation, before the procedure's first report) and as it ends, with the outcome its
// exit code names; a refused file is one attempt that ended at once. A history that cannot be
// written is told once on the output and never changes how the update ends.
#pragma once

#include <string>

#include "ExitCodes.h"
#include "HistoryFile.h"
#include "Output.h"
#include "history/AttemptLog.h"
#include "ports/Transport.h"
#include "update/UpdateRequest.h"

namespace mq::cli {

// The history's outcome of an update that ended with `exit`.
AttemptOutcome attemptOutcome(ExitCode exit);

class UpdateHistory {
  public:
    UpdateHistory() : file_(historyFilePath()), attempts_(file_, "mq418") {}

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
    void tell(const std::string& warning, Output& output);

    HistoryFile file_;
    AttemptLog attempts_;
};

}  // namespace mq::cli
