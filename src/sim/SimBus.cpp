// Numbering the simulated units and putting them on the bus.
#include "SimBus.h"

#include <cstdio>

#include "protocol/DeviceLink.h"

namespace mq::sim {

namespace {
// serialOf adds the unit's index to this number, so index 0 gives "MQ418-000123" and index 2 gives
// "MQ418-000125".
constexpr int kFirstSerial = 123;
// A unit's node goes up by one at each restart; a hundred restarts fit before the next unit's.
constexpr int kNodesPerUnit = 100;
constexpr int kFirstNode = 3;
}  // namespace

SimBus::SimBus(int units) {
    // These three listings carry no instrument (nullptr), so every simulated unit is listed after
    // them, in the order plugIn adds it.
    transport_.add({"/dev/hidraw0", "USB Keyboard", false, nullptr});
    transport_.add({"/dev/hidraw1", "mq-418", true, nullptr});
    transport_.add({"/dev/hidraw2", "MQ-418 ", true, nullptr});
    for (int i = 0; i < units; ++i) {
        plugIn();
    }
}

std::string SimBus::serialOf(size_t index) {
    char serial[32];
    std::snprintf(serial, sizeof serial, "MQ418-%06zu", kFirstSerial + index);
    return serial;
}

std::string SimBus::portOf(size_t index) {
    return "usb1/1-" + std::to_string(index + 1);
}

int SimBus::nodeOf(size_t index) {
    // Index 0 gives node 3 and index 1 gives node 103, so unit 0 can restart or re-plug 99 times
    // before its node reaches unit 1's first one.
    return kFirstNode + kNodesPerUnit * static_cast<int>(index);
}

SimInstrument& SimBus::unit(size_t index) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return *units_.at(index);
}

size_t SimBus::size() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return units_.size();
}

SimInstrument& SimBus::plugIn(const std::function<void(SimInstrument&)>& prepare) {
    SimInstrument* unit = nullptr;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Index, serial, port and node are taken under the lock, so units plugged in at the same
        // time from two threads each get their own.
        const size_t index = units_.size();
        units_.push_back(std::make_unique<SimInstrument>());
        unit = units_.back().get();
        unit->setSerial(serialOf(index));
        unit->port = portOf(index);
        unit->setNode(nodeOf(index));
    }
    // prepare runs before transport_.add, so nothing that lists the bus sees the unit before it is
    // set up.
    if (prepare) {
        prepare(*unit);
    }
    transport_.add({"", DeviceLink::kProductName, true, unit});
    return *unit;
}

}  // namespace mq::sim
