// A job runner for windows made on their own: each job runs at once on the calling thread,
// holding the unit's lock and pinned to the chosen unit as the device thread's jobs are, and its
// `done` right after. Questions and reports of a job reach the windows directly, as
// askGuiThread and tellGuiThread do on the GUI thread.
#pragma once

#include <functional>

#include "device/JobRunner.h"
#include "protocol/DeviceLink.h"

namespace mq::test {

class InlineJobRunner : public JobRunner {
  public:
    explicit InlineJobRunner(DeviceLink& link) : link_(link) {}

    void post(std::function<void()> job, std::function<void()> done = {}) override {
        runDeviceJob(link_, chosenUnit(), job);
        if (done) {
            done();
        }
    }
    bool stopping() const override { return false; }

  private:
    DeviceLink& link_;
};

}  // namespace mq::test
