// What every unit of a command shares: the transport (hidapi, or the simulated bus of --simulate
// with its N units) and the lock through which the units' threads list and open devices, and
// the --trace file, whose lines name their unit when several are updated at once.
#pragma once

#include <memory>
#include <string>

#include "CliOptions.h"
#include "Output.h"
#include "SimBus.h"
#include "protocol/ReportTrace.h"
#include "protocol/SharedTransport.h"

namespace mq {
class HidapiTransport;
}

namespace mq::cli {

class Bus {
  public:
    // The bus the options name: hidapi, or a simulated bus of options.simulateUnits units.
    explicit Bus(const CliOptions& options);
    // A simulated bus the caller owns and changes as the run goes (tests, benchmarks).
    explicit Bus(sim::SimBus& simulated);
    ~Bus();
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // A transport for one unit's thread; null when the HID library could not be bound.
    std::unique_ptr<Transport> lane() { return shared_->lane(); }
    // The devices present now.
    std::vector<HidDeviceInfo> enumerate() { return shared_->enumerate(); }
    bool bound() const { return shared_->bound(); }
    bool simulated() const { return simulated_ != nullptr; }
    // The --trace file of a run of several units, opened before they start; each writes into
    // it under its own prefix (UnitSession).
    ReportTrace& trace() { return trace_; }

  private:
    std::unique_ptr<sim::SimBus> ownBus_;
    sim::SimBus* simulated_ = nullptr;
    std::unique_ptr<HidapiTransport> hidapi_;
    std::unique_ptr<SharedTransport> shared_;
    ReportTrace trace_;
};

// Opens the --trace file of a run of several units on `bus` (nothing without --trace); a file
// that cannot be written, then or later, is told as a problem and the run goes on without it.
void openRunTrace(Bus& bus, const CliOptions& options, Output& output);

}  // namespace mq::cli
