// Presents simulated MQ-418s (src/sim) to the real HID stack: a umockdev testbed lists a
// keyboard and then each analyser as a USB HID device on a port of its own with a /dev/hidrawN
// node, and a device thread plays the analysers' side of their nodes, turning what the host
// writes into reports for the simulated instruments and their replies into 64-byte input
// reports. An analyser that restarts comes back on its port; one unplugged and plugged again
// comes back on a new port.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SimInstrument.h"

struct _UMockdevTestbed;

namespace mq::test {

class HidrawHarness {
  public:
    // The instrument is listed under its own node name (SimInstrument::path()), with its USB
    // serial string (SimInstrument::usbSerial) as the USB device's and the HID device's.
    explicit HidrawHarness(sim::SimInstrument& instrument);
    ~HidrawHarness();
    HidrawHarness(const HidrawHarness&) = delete;
    HidrawHarness& operator=(const HidrawHarness&) = delete;

    // Puts another analyser on the bus, on the next free port; before Start only, and it must
    // outlive the harness. Its node (SimInstrument::SetNode) must differ from the others' at
    // every restart. Returns the number that Unplug, Plug, Node and UsbPath take for it (the
    // first analyser is 0).
    int addInstrument(sim::SimInstrument& instrument);
    // Builds the testbed and starts the device side. False, with problem() telling why, when
    // the emulated nodes cannot be reached from this process (libumockdev-preload not loaded).
    // `needPreload` false is for a harness that only serves a child process.
    bool start(bool needPreload = true);
    const std::string& problem() const { return problem_; }
    // True when Start failed only because this process runs without the preload.
    bool preloadMissing() const { return preloadMissing_; }

    // The analyser leaves the bus: "remove" events, its sysfs entries gone, the device side
    // of its node closed so an open handle fails as on a real unplug.
    void unplug(int unit = 0);
    // The analyser comes back under the next node, on a new port, with "add" events.
    void plug(int unit = 0);
    // The node the analyser is listed under now, empty while it is off the bus.
    std::string node(int unit = 0);
    // The sysfs path of the analyser's USB device, as programs under the preload see it;
    // empty while it is off the bus.
    std::string usbPath(int unit = 0);

    // Waits (bounded) until the device side has acted on everything the host wrote.
    bool settle();
    // Runs `f(instrument)` with the first analyser while the device side is not using any of
    // them, so `f` may reach the others too.
    template <class F>
    auto with(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(*units_.front().instrument);
    }
    // Reports the host wrote with a report ID other than 0 (the analyser has none).
    int foreignReportIds() const { return foreignIds_; }
    const std::string& rootDir() const { return rootDir_; }

  private:
    // One analyser as listed now: its USB device's sysfs path (kept while it restarts), its
    // hidraw node, the master side of the node's PTY, and the instrument generation it
    // stands for.
    struct Unit {
        sim::SimInstrument* instrument = nullptr;
        std::string usbPath;
        std::string port;
        bool usbAway = false;  // gone from the bus for a restart: it comes back on `port`
        std::string hidPath;
        std::string node;
        int masterFd = -1;
        int listedGeneration = 0;
        std::string pending;  // bytes of a report not yet complete
    };

    void Run();
    void serveLocked(Unit& unit);
    void followInstrumentLocked(Unit& unit);
    bool addUsbLocked(Unit& unit);
    void addHidLocked(Unit& unit);
    void leaveBusLocked(Unit& unit);
    bool writeIoctlAnswer(const std::string& node);

    std::vector<Unit> units_;
    _UMockdevTestbed* testbed_ = nullptr;
    std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::string rootDir_;
    std::string problem_;
    bool preloadMissing_ = false;
    int usbPlugs_ = 0;  // USB devices added so far, each on a port of its own
    int hidPlugs_ = 0;  // HID devices added so far, each numbered anew
    std::atomic<int> foreignIds_{0};
};

}  // namespace mq::test
