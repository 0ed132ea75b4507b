// Time as the procedures see it: sleeping, the local date and time, and pumping window
// messages. The real program sleeps and pumps for real; tests substitute a virtual clock so a
// run with multi-second waits completes in milliseconds.
#pragma once

#include <cstdint>

namespace mq {

struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual void sleepMs(int ms) = 0;
    virtual LocalDateTime now() = 0;
    // Milliseconds on a steady clock, for measuring waits.
    virtual int64_t monotonicMs() = 0;
};

// Hands pending window messages to their handlers (timers, clicks, repaints).
class EventPump {
  public:
    virtual ~EventPump() = default;
    virtual void pump() = 0;
};

}  // namespace mq
