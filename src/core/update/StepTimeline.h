// The whole step as one bar and a time left, worked out from its phases' reports. Each phase
// weighs what it is expected to take: a wait its countdown, a counted phase its count at the rate
// measured so far (a cautious guess before any of its reports was timed). The bar never moves
// back and is full only once the step has succeeded. Both programs draw from it.
#pragma once

#include <cstdint>

#include "ports/UpdateObserver.h"

namespace mq {

class StepTimeline {
  public:
    void start(const TransferPlan& plan);
    void report(const PhaseProgress& progress);
    void finish(bool succeeded);

    // The step so far, in thousandths; 1000 only after a success.
    int permille() const { return permille_; }
    int percent() const { return permille_ / 10; }
    // Whole seconds still to go, or -1 while that is not known: before the rate of the reports
    // still to come was measured.
    int64_t secondsLeft() const { return secondsLeft_; }
    // The running phase's last report.
    const PhaseProgress& current() const { return current_; }
    UpdateKind kind() const { return plan_.kind; }
    // Milliseconds since the step's first report, on the procedure's clock.
    int64_t elapsedMs() const { return elapsedMs_; }

  private:
    // What the phase is expected to take from its start, in milliseconds, as far as known.
    double expectedMs(UpdatePhase phase) const;
    // Milliseconds the running phase still needs.
    double remainingOfCurrent() const;
    // A counted phase's milliseconds per unit counted: measured where it has run, else guessed.
    double unitMs(UpdatePhase phase) const;
    bool rateKnown(UpdatePhase phase) const;

    TransferPlan plan_;
    PhaseProgress current_;
    int64_t firstAtMs_ = -1;
    int64_t phaseAtMs_ = 0;  // when the running phase opened
    int64_t elapsedMs_ = 0;
    double interfaceReportMs_ = -1;  // one loader report (a page erased or a block written)
    double sectorMs_ = -1;           // one analyser sector erased
    double recordByteMs_ = -1;       // one byte of the analyser's records sent and taken
    int permille_ = 0;
    int64_t secondsLeft_ = -1;
};

}  // namespace mq
