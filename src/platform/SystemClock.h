// The PC's own clock: real sleeps, the local date and time, and a steady clock for measuring
// waits. The procedures see it only as a Clock.
#pragma once

#include "ports/Clock.h"

namespace mq {

class SystemClock : public Clock {
  public:
    void sleepMs(int ms) override;
    LocalDateTime now() override;
    int64_t monotonicMs() override;
    bool toLocal(int64_t secondsSince1970, LocalDateTime& local) override;
};

}  // namespace mq
