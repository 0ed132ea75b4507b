// Presents the simulated MQ-418 (src/sim) to the real HID stack: a umockdev testbed lists a
// keyboard and then the analyser as USB HID devices with /dev/hidrawN nodes, and a device thread
// plays the analyser's side of its node, turning what the host writes into reports for the
// simulated instrument and its replies into 64-byte input reports.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "sim/SimInstrument.h"

struct _UMockdevTestbed;

namespace mq::test {

class HidrawHarness {
  public:
    // The instrument is listed under its own node name (SimInstrument::Path()).
    explicit HidrawHarness(sim::SimInstrument& instrument);
    ~HidrawHarness();
    HidrawHarness(const HidrawHarness&) = delete;
    HidrawHarness& operator=(const HidrawHarness&) = delete;

    // Builds the testbed and starts the device side. False, with Problem() telling why, when
    // the emulated nodes cannot be reached from this process (libumockdev-preload not loaded).
    // `needPreload` false is for a harness that only serves a child process.
    bool Start(bool needPreload = true);
    const std::string& Problem() const { return problem_; }
    // True when Start failed only because this process runs without the preload.
    bool PreloadMissing() const { return preloadMissing_; }

    // The analyser leaves the bus: "remove" events, its sysfs entries gone, the device side
    // of its node closed so an open handle fails as on a real unplug.
    void Unplug();
    // The analyser comes back under the next node, with "add" events.
    void Plug();
    // The node the analyser is listed under now, empty while unplugged.
    std::string Node();
    // The sysfs path of the analyser's USB device, as programs under the preload see it.
    std::string UsbPath();

    // Waits (bounded) until the device side has acted on everything the host wrote.
    bool Settle();
    // Runs `f(instrument)` while the device side is not using the instrument.
    template <class F>
    auto With(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(instrument_);
    }
    // Reports the host wrote with a report ID other than 0 (the analyser has none).
    int ForeignReportIds() const { return foreignIds_; }
    const std::string& RootDir() const { return rootDir_; }

  private:
    void Run();
    void ServeLocked();
    void FollowInstrumentLocked();
    void AddAnalyserLocked();
    void RemoveAnalyserLocked();
    bool WriteIoctlAnswer(const std::string& node);

    sim::SimInstrument& instrument_;
    _UMockdevTestbed* testbed_ = nullptr;
    std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::string rootDir_;
    std::string problem_;
    bool preloadMissing_ = false;
    // The analyser as listed now: its USB device's sysfs path, its node, the master side of the
    // node's PTY, and the instrument generation it stands for.
    std::string usbPath_;
    std::string hidrawPath_;
    std::string node_;
    int masterFd_ = -1;
    int listedGeneration_ = 0;
    int plugs_ = 0;
    std::string pending_;  // bytes of a report not yet complete
    std::atomic<int> foreignIds_{0};
};

}  // namespace mq::test
