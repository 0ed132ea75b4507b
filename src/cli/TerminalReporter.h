// What an update shows on the command line as it runs: on a terminal one bar over the whole step
// with its percentage, the phase and its count or countdown, and the time left; on a pipe or file
// a line per phase and per tenth; with --json a "phase" object at each phase and "progress"
// objects (several a second during every wait). It hears the update as an observer and tells the
// Ctrl-C handling when the unit's firmware begins to be replaced.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "Output.h"
#include "ports/UpdateObserver.h"
#include "update/StepTimeline.h"

namespace mq::cli {

class UnitStop;
class UnitBoard;

class TerminalReporter : public UpdateObserver {
  public:
    // `terminal`: standard output is a terminal (a bar redrawn in place).
    TerminalReporter(Output& output, UnitStop& interrupts, bool terminal)
        : output_(output), interrupts_(interrupts), terminal_(terminal) {}

    void started(const TransferPlan& plan) override;
    void progress(const PhaseProgress& progress) override;
    void finished(const UpdateResult& result) override;

    // Draws the bar as `slot`'s line of `board` (one of several units on a terminal), with
    // `label` (the unit) before it.
    void onBoard(UnitBoard& board, int slot, std::string label) {
        board_ = &board;
        slot_ = slot;
        label_ = std::move(label);
    }

    bool hasStarted() const { return started_; }

  private:
    void phaseBegins(const PhaseProgress& progress);
    void jsonProgress(const PhaseProgress& progress);
    void drawBar(const PhaseProgress& progress);
    void endBarLine();

    Output& output_;
    UnitStop& interrupts_;
    bool terminal_;
    UnitBoard* board_ = nullptr;
    int slot_ = -1;
    std::string label_;
    bool started_ = false;
    bool erasing_ = false;
    bool barShown_ = false;
    size_t barLength_ = 0;  // the last bar drawn, so a shorter one covers it
    StepTimeline timeline_;
    bool anyPhase_ = false;
    UpdatePhase phase_ = UpdatePhase::Switching;
    int lastPercent_ = -1;
    int lastPhasePercent_ = -1;
    int lastTenth_ = -1;
    int64_t lastObjectAtMs_ = 0;
    std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace mq::cli
