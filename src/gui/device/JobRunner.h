// Where the windows' exchanges with the instrument run. Every window posts its device work
// here as a job; the program runs the jobs on the device thread (DeviceThread), tests that need
// no thread run each at once on the calling thread. Either way a job asks and tells the windows
// through askGuiThread and tellGuiThread, and its `done` follows on the GUI thread.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "protocol/DeviceLink.h"

namespace mq {

class JobRunner {
  public:
    virtual ~JobRunner() = default;

    // Runs `job` where the device work runs, holding the unit's lock from its first report to
    // its end (UnitClaim) and pinned to the chosen unit, where one is (runDeviceJob); then
    // `done` on the GUI thread. Jobs run one at a time, in the order
    // posted.
    virtual void post(std::function<void()> job, std::function<void()> done = {}) = 0;
    // True while the runner is shutting down: questions a job asks get their "no" at once.
    virtual bool stopping() const = 0;

    // Another program holds the unit (set by the main window whose panel found it so): the
    // service and test windows refuse their exchanges until a refresh finds it free. Read and
    // written on the GUI thread only.
    void setUnitBusy(bool busy) { unitBusy_ = busy; }
    bool unitBusy() const { return unitBusy_; }

    // The unit chosen in the connection panel when several are connected: every job posted from
    // now on runs pinned to it (UnitPin), so the panel, both Steps, the clock and the service
    // and test windows reach that unit only. None: the first MQ-418 a search finds, as with one
    // unit. Set and read on the GUI thread; each job keeps the choice it was posted under.
    void setChosenUnit(std::optional<UnitIdentity> unit) { chosen_ = std::move(unit); }
    const std::optional<UnitIdentity>& chosenUnit() const { return chosen_; }

    // The windows' exchanges posted through postExchange whose `done` has not run yet, and who
    // hears when their number changes (the main window, which keeps the choice of unit still
    // meanwhile). GUI thread only.
    int exchangesPending() const { return exchanges_; }
    void onExchangesChanged(std::function<void()> listener) {
        exchangesChanged_ = std::move(listener);
    }
    void exchangeStarted() { changeExchanges(+1); }
    void exchangeEnded() { changeExchanges(-1); }

  private:
    void changeExchanges(int by) {
        exchanges_ += by;
        if (exchangesChanged_) {
            exchangesChanged_();
        }
    }
    bool unitBusy_ = false;
    std::optional<UnitIdentity> chosen_;
    int exchanges_ = 0;
    std::function<void()> exchangesChanged_;
};

// How every runner runs a job: holding the unit's lock from its first report to its end
// (UnitClaim), pinned to `chosen` where a unit was chosen when the job was posted.
inline void runDeviceJob(DeviceLink& link, const std::optional<UnitIdentity>& chosen,
                         const std::function<void()>& job) {
    const UnitClaim claim(link);
    std::optional<UnitPin> pin;
    if (chosen) {
        pin.emplace(link, *chosen);
    }
    job();
}

// A window's exchange with the instrument, posted as a device job; `done` then runs on the GUI
// thread. False, with nothing done, while a window's update is booked (it holds the instrument
// from the click to its result) or while another program holds the unit.
inline bool postExchange(JobRunner& jobs, const DeviceLink& link, std::function<void()> work,
                         std::function<void()> done = {}) {
    if (link.updateBooked() || jobs.unitBusy()) {
        return false;
    }
    jobs.exchangeStarted();
    jobs.post(std::move(work), [&jobs, done = std::move(done)] {
        if (done) {
            done();
        }
        jobs.exchangeEnded();
    });
    return true;
}

}  // namespace mq
