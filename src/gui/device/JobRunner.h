// Where the windows' exchanges with the instrument run. Every window posts its device work
// here as a job; the program runs the jobs on the device thread (DeviceThread), tests that need
// no thread run each at once on the calling thread. Either way a job asks and tells the windows
// through askGuiThread and tellGuiThread, and its `done` follows on the GUI thread.
#pragma once

#include <functional>
#include <utility>

#include "protocol/DeviceLink.h"

namespace mq {

class JobRunner {
  public:
    virtual ~JobRunner() = default;

    // Runs `job` where the device work runs, holding the unit's lock from its first report to
    // its end (UnitClaim); then `done` on the GUI thread. Jobs run one at a time, in the order
    // posted.
    virtual void post(std::function<void()> job, std::function<void()> done = {}) = 0;
    // True while the runner is shutting down: questions a job asks get their "no" at once.
    virtual bool stopping() const = 0;

    // Another program holds the unit (set by the main window whose panel found it so): the
    // service and test windows refuse their exchanges until a refresh finds it free. Read and
    // written on the GUI thread only.
    void setUnitBusy(bool busy) { unitBusy_ = busy; }
    bool unitBusy() const { return unitBusy_; }

  private:
    bool unitBusy_ = false;
};

// A window's exchange with the instrument, posted as a device job; `done` then runs on the GUI
// thread. False, with nothing done, while a window's update is booked (it holds the instrument
// from the click to its result) or while another program holds the unit.
inline bool postExchange(JobRunner& jobs, const DeviceLink& link, std::function<void()> work,
                         std::function<void()> done = {}) {
    if (link.updateBooked() || jobs.unitBusy()) {
        return false;
    }
    jobs.post(std::move(work), std::move(done));
    return true;
}

}  // namespace mq
