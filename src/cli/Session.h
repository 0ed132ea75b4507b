// What a command that reaches one device works with: the bus (hidapi, or the simulated
// instrument with --simulate) and the one unit's session on it (UnitSession: its link, trace,
// locks, clock, messages and AppContext).
#pragma once

#include <memory>

#include "Bus.h"
#include "UnitSession.h"

namespace mq::cli {

class Session {
  public:
    // With `stop`, every report and wait goes through its gate (an update's session).
    Session(const CliOptions& options, Output& output, UnitStop* stop = nullptr)
        : ownBus_(std::make_unique<Bus>(options)),
          bus_(*ownBus_),
          unit_(bus_, options, output, stop) {}
    // On a bus the caller owns (a simulated one a test sets up).
    Session(Bus& bus, const CliOptions& options, Output& output)
        : bus_(bus), unit_(bus_, options, output, nullptr) {}

    Bus& bus() { return bus_; }
    UnitSession& unit() { return unit_; }
    // Null when the HID library could not be bound.
    Transport* transport() { return unit_.transport(); }
    DeviceLink& link() { return unit_.link(); }
    AppContext& context() { return unit_.context(); }
    Messages& messages() { return unit_.messages(); }
    ReportTrace* trace() { return unit_.trace(); }

  private:
    std::unique_ptr<Bus> ownBus_;
    Bus& bus_;
    UnitSession unit_;
};

}  // namespace mq::cli
