// The simulated bus of --simulate=N and of the station's tests: N simulated MQ-418s, each with a
// serial number, USB port and node of its own, behind the same near misses a real PC lists
// (a keyboard that cannot be opened, "mq-418", "MQ-418 "). Units may be plugged in while other
// threads list, open and update the ones already there.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "SimInstrument.h"
#include "SimTransport.h"

namespace mq::sim {

class SimBus {
  public:
    // `units`: how many MQ-418s are on the bus from the start.
    explicit SimBus(int units = 1);
    SimBus(const SimBus&) = delete;
    SimBus& operator=(const SimBus&) = delete;

    SimTransport& transport() { return transport_; }
    // The unit plugged in `index`-th (from 0); the first is the single unit of --simulate.
    SimInstrument& unit(size_t index);
    size_t size() const;
    // Plugs in one more unit, set up by `prepare` before it appears on the bus.
    SimInstrument& plugIn(const std::function<void(SimInstrument&)>& prepare = {});

    // The serial number, USB port and first node of the unit plugged in `index`-th: the first
    // is today's single simulated unit, MQ418-000123 on usb1/1-1; each node leaves room for
    // the unit's restarts.
    static std::string serialOf(size_t index);
    static std::string portOf(size_t index);
    static int nodeOf(size_t index);

  private:
    mutable std::mutex mutex_;
    std::deque<std::unique_ptr<SimInstrument>> units_;
    SimTransport transport_;
};

}  // namespace mq::sim
