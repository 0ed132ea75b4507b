// The simulated bus: a list of HID devices in a fixed order, one of which may be the simulated
// instrument. Other entries stand for the devices a real PC has (a keyboard that cannot be
// opened, near-miss product strings) so the device search is exercised as on a real bus.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ports/Transport.h"

namespace mq::sim {

class SimInstrument;

class SimTransport : public Transport {
  public:
    struct Entry {
        std::string path;
        std::string product;
        bool openable = true;
        // When set, path, presence, USB port and serial come from it.
        SimInstrument* instrument = nullptr;
        // An entry that is not openable refuses for want of permission (a node without the
        // udev rule), not for some other reason.
        bool denied = false;
    };

    SimTransport() = default;
    // The bus of --simulate: a keyboard that cannot be opened, two near misses, the analyser.
    static SimTransport withInstrument(SimInstrument& instrument);

    // Adds a device to the bus; safe while other threads list and open (a unit plugged in).
    void add(Entry entry);
    // Not to be changed while other threads use the bus.
    std::vector<Entry>& entries() { return entries_; }
    int openCount() const { return *opens_; }
    int openNow() const { return *alive_; }
    // How many listings of the bus have begun: one begun after a change to the bus sees it.
    int listings() const { return *listings_; }

    std::vector<HidDeviceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    bool lastOpenDenied() const override { return lastOpenDenied_; }

  private:
    std::vector<Entry> snapshot() const;

    // Several threads list and open the bus of a station at once; each instrument guards its
    // own state (SimInstrument::mutex), this the list. Held in pointers so the bus can move.
    std::unique_ptr<std::mutex> entriesMutex_ = std::make_unique<std::mutex>();
    bool lastOpenDenied_ = false;
    std::vector<Entry> entries_;
    std::shared_ptr<std::atomic<int>> opens_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> alive_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> listings_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace mq::sim
