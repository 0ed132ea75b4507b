// Ctrl-C and SIGTERM during an update, of one unit or of several at once. For a unit whose step
// has not yet begun to erase either asks its run to stop, and its device gate (InterruptGate)
// then lets no further report out, so its procedure ends with nothing erased. Once a step's
// erasing has begun, stopping would leave the unit without firmware: that step goes on to its
// end, the first request only says so, and no further step begins on that unit; a second one
// within 2 s ends the program at once. SIGHUP (the terminal gone) ends nothing: the updates go
// on to their end and ask nothing more.
#pragma once

#include <atomic>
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

    // The run updates several units: what a Ctrl-C says speaks of them all.
    void severalUnits();
    // A Ctrl-C or SIGTERM came: no unit is to begin anything more (see UnitStop for one unit).
    bool stopRequested() const;
    // What asked for the stop, as the result names it: "Ctrl-C" or "SIGTERM".
    std::string stopCause() const;
    // The terminal went away (SIGHUP): there is no one to ask any more.
    bool terminalGone() const;
};

// One unit's side of the run's interrupts: a stop requested before the step in progress began
// to erase stops the unit at once; one after lets that step end, and stops the unit before its
// next step.
class UnitStop {
  public:
    explicit UnitStop(const Interrupts& run) : run_(run) {}
    ~UnitStop();
    UnitStop(const UnitStop&) = delete;
    UnitStop& operator=(const UnitStop&) = delete;

    // From now on a Ctrl-C no longer stops this unit's step: it is being erased. Nothing
    // changes when the stop came first: the gate keeps the erase from going out.
    void erasingBegins();
    // The step that was erasing has ended, whole or not: a stop requested meanwhile, or from
    // now on, keeps the unit's next step from beginning.
    void stepEnded();
    // A Ctrl-C or SIGTERM came and no step of this unit is erasing: nothing more may begin.
    bool stopRequested() const { return run_.stopRequested() && !erasing_; }
    std::string stopCause() const { return run_.stopCause(); }
    bool terminalGone() const { return run_.terminalGone(); }
    const Interrupts& run() const { return run_; }

  private:
    const Interrupts& run_;
    std::atomic<bool> erasing_{false};
};

// The transport as one unit's update sees it: the real one, except that once a stop was
// requested before its first erase, every write is refused, so the procedure ends at its next
// report.
class InterruptGate : public Transport {
  public:
    InterruptGate(Transport& inner, const UnitStop& interrupts)
        : inner_(inner), interrupts_(interrupts) {}
    std::vector<HidDeviceInfo> enumerate() override { return inner_.enumerate(); }
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    bool lastOpenDenied() const override { return inner_.lastOpenDenied(); }

  private:
    Transport& inner_;
    const UnitStop& interrupts_;
};

// The clock as the update sees it: once a stop was requested, its waits end at once, so the
// run does not sit out a restart pause before it reaches its next report.
class InterruptibleClock : public Clock {
  public:
    InterruptibleClock(Clock& inner, const UnitStop& interrupts)
        : inner_(inner), interrupts_(interrupts) {}
    void sleepMs(int ms) override;
    LocalDateTime now() override { return inner_.now(); }
    int64_t monotonicMs() override { return inner_.monotonicMs(); }
    bool toLocal(int64_t seconds, LocalDateTime& local) override {
        return inner_.toLocal(seconds, local);
    }

  private:
    Clock& inner_;
    const UnitStop& interrupts_;
};

}  // namespace mq::cli
