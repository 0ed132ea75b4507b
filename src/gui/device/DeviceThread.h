// The one thread that talks to the instrument. Every exchange with it — the connection refresh,
// both updates, the clock, the service and test windows' commands — runs here as a job, one at a
// time and in the order asked, so the windows never wait on the device and no two exchanges mix.
// Each job holds the unit's lock from its first report to its end (UnitClaim), so no other
// program reaches the unit in the middle of one.
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>

namespace mq {

class DeviceLink;

class DeviceThread : public QObject {
    Q_OBJECT
  public:
    // `link`: the link every job's claim is on; null for jobs that need none.
    explicit DeviceThread(DeviceLink* link = nullptr);
    // Lets the running job end, drops the queued ones, then stops the thread.
    ~DeviceThread() override;
    DeviceThread(const DeviceThread&) = delete;
    DeviceThread& operator=(const DeviceThread&) = delete;

    // Queues `job` for the device thread. Once it has run, `done` runs on the GUI thread, in
    // the order the jobs were posted.
    void post(std::function<void()> job, std::function<void()> done = {});
    // Jobs posted whose `done` has not run yet.
    int pending() const { return pending_.load(); }
    bool idle() const { return pending() == 0; }
    // True while the thread is shutting down: questions a job asks get their "no" at once.
    bool stopping() const { return stopping_.load(); }

    // An update runs (set by the window that started it). The service and test windows refuse
    // their exchanges meanwhile, as the update holds the instrument from start to end.
    void setUpdateRunning(bool running) { updateRunning_ = running; }
    bool updateRunning() const { return updateRunning_; }
    // Another program holds the unit (set by the window whose panel found it so): the service
    // and test windows refuse their exchanges until a refresh finds it free.
    void setUnitBusy(bool busy) { unitBusy_ = busy; }
    bool unitBusy() const { return unitBusy_; }

  signals:
    // The last pending job's `done` has run.
    void becameIdle();

  private:
    QThread thread_;
    QObject* worker_;  // lives on thread_; jobs arrive as its queued calls
    std::atomic<int> pending_{0};
    std::atomic<bool> stopping_{false};
    bool updateRunning_ = false;  // read and written on the GUI thread only
    bool unitBusy_ = false;       // the same
    DeviceLink* link_;
};

// A window's exchange with the instrument, queued as a device job; `done` then runs on the GUI
// thread. Without a device thread (a window made on its own) both run at once. False, with
// nothing done, while an update runs (it holds the instrument from start to end) or while
// another program holds the unit.
inline bool postExchange(DeviceThread* device, std::function<void()> work,
                         std::function<void()> done = {}) {
    if (device == nullptr) {
        work();
        if (done) {
            done();
        }
        return true;
    }
    if (device->updateRunning() || device->unitBusy()) {
        return false;
    }
    device->post(std::move(work), std::move(done));
    return true;
}

}  // namespace mq
