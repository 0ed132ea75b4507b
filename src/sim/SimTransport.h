// The simulated bus: a list of HID devices in a fixed order, one of which may be the simulated
// instrument. Other entries stand for the devices a real PC has (a keyboard that cannot be
// opened, near-miss product strings) so the device search is exercised as on a real bus.
#pragma once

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

    void add(Entry entry) { entries_.push_back(std::move(entry)); }
    std::vector<Entry>& entries() { return entries_; }
    int openCount() const { return opens_; }
    int openNow() const { return *alive_; }

    std::vector<HidDeviceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    bool lastOpenDenied() const override { return lastOpenDenied_; }

  private:
    bool lastOpenDenied_ = false;
    std::vector<Entry> entries_;
    int opens_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace mq::sim
