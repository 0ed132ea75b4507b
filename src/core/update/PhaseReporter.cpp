// The phases' reports, and the pauses taken in reported slices.
#include "update/PhaseReporter.h"

#include <algorithm>

#include "ports/Clock.h"
#include "update/UpdatePhases.h"

namespace mq {

void PhaseReporter::begin(UpdatePhase phase, int64_t total, int64_t sinceMs) {
    // A negative sinceMs, such as the default -1, starts the wait now. A wait taken up again
    // passes its earlier start instead, so the time it has already waited keeps counting.
    startMs_ = sinceMs >= 0 ? sinceMs : clock_.monotonicMs();
    current_ = {phase, 0, total, 0};
    report();
}

void PhaseReporter::advance(int64_t done) {
    current_.done = done;
    report();
}

void PhaseReporter::extend(int64_t total) {
    // The total only grows: a smaller value leaves it as it was. Nothing is reported here, so the
    // new limit shows with the next report.
    current_.total = std::max(current_.total, total);
}

void PhaseReporter::pause(int ms) {
    // A 600 ms pause sleeps 250, 250 and 100 ms, with a report after each slice. Zero or a
    // negative ms sleeps and reports nothing.
    while (ms > 0) {
        const int slice = std::min(ms, kSliceMs);
        clock_.sleepMs(slice);
        ms -= slice;
        report();
    }
}

void PhaseReporter::report() {
    current_.atMs = clock_.monotonicMs();
    if (isWait(current_.phase)) {
        // For a wait, done is the milliseconds since startMs_, never below zero. A counted phase
        // keeps the done that advance last gave it.
        current_.done = std::max<int64_t>(0, current_.atMs - startMs_);
    }
    observer_.progress(current_);
}

}  // namespace mq
