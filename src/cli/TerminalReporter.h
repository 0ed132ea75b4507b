// What an update shows on the command line as it runs: on a terminal a progress bar with the
// percentage, the rate and the time left; on a pipe or file plain lines; with --json one object
// per phase and progress step. It hears the update as an observer (started, phase, progress,
// finished) and tells the Ctrl-C handling when erasing begins.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "Output.h"
#include "ports/UpdateObserver.h"

namespace mq::cli {

class Interrupts;

class TerminalReporter : public UpdateObserver {
  public:
    // `terminal`: standard output is a terminal (a bar redrawn in place).
    TerminalReporter(Output& output, Interrupts& interrupts, bool terminal)
        : output_(output), interrupts_(interrupts), terminal_(terminal) {}

    void started(UpdateKind kind) override;
    void phase(UpdatePhase phase) override;
    // `done` may pass `total` (the last block is partly padding): it is taken as `total`.
    void progress(int64_t done, int64_t total) override;
    void finished(const UpdateResult& result) override;

    bool hasStarted() const { return started_; }
    bool hasFinished() const { return finished_; }
    const UpdateResult& result() const { return result_; }
    bool erasingBegan() const { return erasing_; }

  private:
    void drawBar(int64_t done, int64_t total);
    void endBarLine();

    Output& output_;
    Interrupts& interrupts_;
    bool terminal_;
    bool started_ = false;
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
