// The PC's own clock: real sleeps, the local date and time, and a steady clock for measuring
// waits. The procedures see it only as a Clock.
#pragma once

#include "ports/Clock.h"

namespace mq {

class SystemClock : public Clock {
  public:
    void SleepMs(int ms) override;
    LocalDateTime Now() override;
    int64_t MonotonicMs() override;
};

}  // namespace mq
