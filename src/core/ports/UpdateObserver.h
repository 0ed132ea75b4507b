// What an update reports while it runs: that it started, the phase it is in, how far it got and
// how it ended. The procedures say what happens; each front end decides how it looks (the progress
// window, a terminal bar, JSON lines, a test's record).
#pragma once

#include <cstdint>
#include <string>

namespace mq {

// Which of the two updates runs: the interface from an Intel HEX file (Step 1) or the analyser
// from a .mq418 file (Step 2).
enum class UpdateKind { Interface, Analyser };

// Where a transfer stands once started. Before the first phase the unit is being prepared (the
// interface switched to its loader, the analyser to its update mode).
enum class UpdatePhase {
    Erasing,  // the unit's firmware memory is being erased: from here on it holds no whole firmware
    Writing,  // the new firmware goes out block by block or record by record
};

// How a transfer ended. A failure carries what failed and what to do; a success may carry the
// version the updated unit reports.
struct UpdateResult {
    bool succeeded = false;
    std::string reason;
    std::string version;
};

class UpdateObserver {
  public:
    virtual ~UpdateObserver() = default;

    // A transfer begins: the unit was found, the file checked and the update confirmed.
    virtual void started(UpdateKind kind) = 0;
    virtual void phase(UpdatePhase phase) = 0;
    // `done` units of `total` sent. `done` may pass `total` where the last block is partly
    // padding; a front end shows it as complete.
    virtual void progress(int64_t done, int64_t total) = 0;
    virtual void finished(const UpdateResult& result) = 0;
    // The user should wait: from the file's check to the end of the run. Front ends without a
    // busy indicator ignore it.
    virtual void busy(bool) {}
};

}  // namespace mq
