// Each slice sleeps before it pumps, so even a 1 ms wait lets the windows repaint once.
#include "update/AnalyserWait.h"

#include <cstdint>

#include "ports/Clock.h"

namespace mq {

void analyserWait(Clock& clock, EventPump& pump, int ms) {
    constexpr int kSliceMs = 10;
    // Counting in 64 bits keeps a wait near INT32_MAX from overflowing the counter.
    for (int64_t t = 0; t < ms; t += kSliceMs) {
        clock.sleepMs(kSliceMs);
        pump.pump();
    }
}

}  // namespace mq
