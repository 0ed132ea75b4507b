// The one thread that talks to the instrument. Every exchange with it — the connection refresh,
// both updates, the clock, the service and test windows' commands — runs here as a job, one at a
// time and in the order asked, so the windows never wait on the device and no two exchanges mix.
// Each job holds the unit's lock from its first report to its end (UnitClaim), so no other
// program reaches the unit in the middle of one, and is pinned to the unit chosen in the
// connection panel when several are connected (runDeviceJob).
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>

#include "device/JobRunner.h"

namespace mq {

class DeviceLink;

class DeviceThread : public QObject, public JobRunner {
    Q_OBJECT
  public:
    // `link`: the link every job's claim is on.
    explicit DeviceThread(DeviceLink& link);
    // Lets the running job end, drops the queued ones, then stops the thread.
    ~DeviceThread() override;
    DeviceThread(const DeviceThread&) = delete;
    DeviceThread& operator=(const DeviceThread&) = delete;

    // Queues `job` for the device thread. Once it has run, `done` runs on the GUI thread, in
    // the order the jobs were posted.
    void post(std::function<void()> job, std::function<void()> done = {}) override;
    // Jobs posted whose `done` has not run yet.
    int pending() const { return pending_.load(); }
    bool idle() const { return pending() == 0; }
    bool stopping() const override { return stopping_.load(); }

  signals:
    // The last pending job's `done` has run.
    void becameIdle();

  private:
    QThread thread_;
    QObject* worker_;  // lives on thread_; jobs arrive as its queued calls
    std::atomic<int> pending_{0};
    std::atomic<bool> stopping_{false};
    DeviceLink& link_;
};

}  // namespace mq
