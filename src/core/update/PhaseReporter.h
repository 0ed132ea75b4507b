// How a procedure tells its observer where it stands: it opens each phase, counts what the phase
// counts, and sits out its pauses in slices that are each reported, so a front end can count a
// wait down and a JSON reader hears from the update several times a second while it waits.
#pragma once

#include <cstdint>

#include "ports/UpdateObserver.h"

namespace mq {

class Clock;

class PhaseReporter {
  public:
    // No pause is slept in one piece longer than this, so no wait goes unreported for longer.
    static constexpr int kSliceMs = 250;

    PhaseReporter(Clock& clock, UpdateObserver& observer) : clock_(clock), observer_(observer) {}

    // Opens `phase` with `total` to go (for a wait: how long it may last, in milliseconds) and
    // reports it with nothing done. A wait is measured from `sinceMs` on the clock where that is
    // given (a wait taken up again after a check that came too early), else from now.
    void begin(UpdatePhase phase, int64_t total, int64_t sinceMs = -1);
    // The running counted phase has `done` of its total.
    void advance(int64_t done);
    // The running wait may last up to `total` milliseconds from its start after all.
    void extend(int64_t total);
    // Sleeps `ms` on the clock, reporting after each slice: a wait's time so far, or a counted
    // phase's count as it stands (the pause between a refused record and its next attempt).
    void pause(int ms);
    // When the running wait began, on the clock.
    int64_t phaseStartMs() const { return startMs_; }

  private:
    void report();

    Clock& clock_;
    UpdateObserver& observer_;
    PhaseProgress current_;
    int64_t startMs_ = 0;
};

}  // namespace mq
