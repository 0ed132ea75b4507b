// What an update shows on the command line as it runs: on a terminal a progress bar with the
// percentage, the rate and the time left; on a pipe or file plain lines; with --json one object
// per phase and progress step. It hears the update as an observer (started, phase, progress,
// finished) and tells the Ctrl-C handling when erasing begins.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "Output.h"
#include "update/UpdateUser.h"

namespace mq::cli {

class Interrupts;

// The phases and the outcome of an update, as the procedures report them.
enum class UpdatePhase { Erasing, Writing };
struct UpdateResult {
    bool succeeded = false;
    std::string reason;
    std::string version;
};

class TerminalReporter {
  public:
    // `terminal`: standard output is a terminal (a bar redrawn in place).
    TerminalReporter(Output& output, Interrupts& interrupts, bool terminal)
        : output_(output), interrupts_(interrupts), terminal_(terminal) {}

    void started(UpdateKind kind);
    void phase(UpdatePhase phase);
    // `done` may pass `total` (the procedures step by whole blocks): it is taken as `total`.
    void progress(int64_t done, int64_t total);
    void finished(const UpdateResult& result);
    void busy(bool) {}

    bool hasFinished() const { return finished_; }
    const UpdateResult& result() const { return result_; }
    bool erasingBegan() const { return erasing_; }

  private:
    void drawBar(int64_t done, int64_t total, bool final);
    void endBarLine();

    Output& output_;
    Interrupts& interrupts_;
    bool terminal_;
    bool erasing_ = false;
    bool finished_ = false;
    bool barShown_ = false;
    UpdateResult result_;
    std::string phaseName_ = "starting";
    int lastPercent_ = -1;
    int64_t lastDrawMs_ = -1000;
    std::chrono::steady_clock::time_point writingSince_{};
};

}  // namespace mq::cli
