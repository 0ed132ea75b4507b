// Time as the procedures see it: sleeping and the local date and time. The procedures wait
// plainly on the device thread (or the command line's one thread); tests substitute a virtual
// clock so a run with multi-second waits completes in milliseconds.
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
    // A moment given in seconds since 1970 (UTC) as the PC's local date and time; false where
    // the clock knows no time zone (a test's clock), and the moment is then shown in UTC.
    virtual bool toLocal(int64_t /*secondsSince1970*/, LocalDateTime& /*local*/) { return false; }
};

}  // namespace mq
