// What an update reports while it runs: that it started, the phase it is in and how far that phase
// got, and how it ended. The procedures say what happens; each front end decides how it looks (the
// progress window, a terminal bar, JSON lines, a test's record).
#pragma once

#include <cstdint>
#include <string>

namespace mq {

// Which of the two updates runs: the interface from an Intel HEX file (Step 1) or the analyser
// from a .mq418 file (Step 2).
enum class UpdateKind { Interface, Analyser };

// The phases of a transfer, in the order they come. Both updates pass through all of them.
enum class UpdatePhase {
    Switching,          // the interface is sent to its loader; the analyser to its update mode
    WaitingForLoader,   // the unit restarts into its loader (the interface) or settles into its
                        // update mode (the analyser): a wait
    Erasing,            // the firmware memory is erased, page by page or sector by sector
    Writing,            // the new firmware goes out block by block or record by record
    Closing,            // the command that starts the new firmware
    WaitingForRestart,  // the unit restarts into its new firmware: a wait
    Checking,           // the interface's version is read; the analyser's correction is sent
};

// Where the running phase stands. `done` of `total` counts what the phase counts: pages or
// sectors erased, bytes written, milliseconds waited. A wait's total is how long it may last
// (a restart that comes early ends it early). `atMs` is the procedure's clock at the report.
struct PhaseProgress {
    UpdatePhase phase = UpdatePhase::Switching;
    int64_t done = 0;
    int64_t total = 0;
    int64_t atMs = 0;
};

// What a transfer will do, known once its file was checked: which update, and how many bytes of
// firmware the Writing phase sends (the blocks' span, or the records' size in the file).
struct TransferPlan {
    UpdateKind kind = UpdateKind::Interface;
    int64_t bytes = 0;
};

// How a transfer ended. A failure carries what failed and what to do; a success what the unit
// now reports (the interface's version, the analyser's check) and what the user does next.
struct UpdateResult {
    bool succeeded = false;
    std::string reason;
    std::string version;
    std::string state;  // a sentence: "The interface reports version IO 2.14."
    std::string next;   // a sentence: what to do now
};

class UpdateObserver {
  public:
    virtual ~UpdateObserver() = default;

    // A transfer begins: the unit was found, the file checked and the update confirmed.
    virtual void started(const TransferPlan& plan) = 0;
    // The first report of a phase opens it (done 0); every wait reports at least four times a
    // second. For Writing, `done` may pass `total` where the last block is partly padding; a
    // front end shows it as complete.
    virtual void progress(const PhaseProgress& progress) = 0;
    virtual void finished(const UpdateResult& result) = 0;
    // The user should wait: from the file's check to the end of the run. Front ends without a
    // busy indicator ignore it.
    virtual void busy(bool) {}
};

}  // namespace mq
