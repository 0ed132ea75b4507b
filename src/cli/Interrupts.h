// Ctrl-C and SIGTERM during an update. Before the first erase either asks the run to stop, and
// the device gate (InterruptGate) then lets no further report out, so the procedure ends with
// nothing erased. Once erasing has begun, stopping would leave the unit without firmware: the
// first only says so and the update goes on; a second one within 2 s ends the program at once.
// SIGHUP (the terminal gone) ends nothing: the update goes on to its end and asks nothing more.
#pragma once

#include <memory>
#include <string>

#include "ports/Clock.h"
#include "ports/Transport.h"

namespace mq::cli {

class Interrupts {
  public:
    // Catches Ctrl-C, SIGTERM and SIGHUP for the lifetime of the object (one at a time); the
    // previous handlers come back when it ends.
    Interrupts();
    ~Interrupts();
    Interrupts(const Interrupts&) = delete;
    Interrupts& operator=(const Interrupts&) = delete;

    // From now on a Ctrl-C no longer stops the run: the unit is being erased.
    void erasingBegins();
    // A Ctrl-C or SIGTERM came before the first erase: the run must stop.
    bool stopRequested() const;
    // What asked for the stop, as the result names it: "Ctrl-C" or "SIGTERM".
    std::string stopCause() const;
    // The terminal went away (SIGHUP): there is no one to ask any more.
    bool terminalGone() const;
};

// The transport as the update sees it: the real one, except that once a stop was requested
// before the first erase, every write is refused, so the procedure ends at its next report.
class InterruptGate : public Transport {
  public:
    InterruptGate(Transport& inner, const Interrupts& interrupts)
        : inner_(inner), interrupts_(interrupts) {}
    std::vector<HidDeviceInfo> enumerate() override { return inner_.enumerate(); }
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    bool lastOpenDenied() const override { return inner_.lastOpenDenied(); }

  private:
    Transport& inner_;
    const Interrupts& interrupts_;
};

// The clock as the update sees it: once a stop was requested, its waits end at once, so the
// run does not sit out a restart pause before it reaches its next report.
class InterruptibleClock : public Clock {
  public:
    InterruptibleClock(Clock& inner, const Interrupts& interrupts)
        : inner_(inner), interrupts_(interrupts) {}
    void sleepMs(int ms) override;
    LocalDateTime now() override { return inner_.now(); }
    int64_t monotonicMs() override { return inner_.monotonicMs(); }
    bool toLocal(int64_t seconds, LocalDateTime& local) override {
        return inner_.toLocal(seconds, local);
    }

  private:
    Clock& inner_;
    const Interrupts& interrupts_;
};

}  // namespace mq::cli
