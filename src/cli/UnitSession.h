// What one unit's work runs on: its lane of the bus, its device link with the system's unit
// locks (none for simulated units, which this process alone can reach) and its trace, the PC's
// clock, the core's message boxes written to its output, and the AppContext the procedures take.
// With a UnitStop, every report and wait of the unit goes through its gate. Each unit updated at
// once has one of these on its own thread.
#pragma once

#include <memory>
#include <string>

#include "Bus.h"
#include "CliOptions.h"
#include "Interrupts.h"
#include "Output.h"
#include "SystemClock.h"
#include "UnitLocks.h"
#include "program/AppContext.h"
#include "protocol/ReportTrace.h"

namespace mq::cli {

class UnitSession {
  public:
    // `tracePrefix` empty: the unit opens the --trace file itself (the only unit of the
    // command); otherwise it writes into the bus's trace, opened already, under that prefix.
    UnitSession(Bus& bus, const CliOptions& options, Output& output, UnitStop* stop,
                const std::string& tracePrefix = {});
    ~UnitSession();
    UnitSession(const UnitSession&) = delete;
    UnitSession& operator=(const UnitSession&) = delete;

    // Null when the HID library could not be bound.
    Transport* transport() { return transport_; }
    DeviceLink& link() { return *link_; }
    AppContext& context() { return *context_; }
    Messages& messages() { return messages_; }
    ReportTrace* trace() { return link_->trace(); }
    // True once a Ctrl-C asked this unit to stop before its erase (never without a UnitStop).
    bool stopRequested() const { return stop_ != nullptr && stop_->stopRequested(); }

  private:
    std::unique_ptr<Transport> lane_;
    std::unique_ptr<InterruptGate> gate_;
    UnitStop* stop_;
    Transport* transport_ = nullptr;
    std::unique_ptr<UnitLocks> locks_;
    std::unique_ptr<DeviceLink> link_;
    ReportTrace trace_;
    OutputMessageSink sink_;
    AppState state_;
    Messages messages_;
    SystemClock systemClock_;
    std::unique_ptr<InterruptibleClock> interruptibleClock_;
    std::unique_ptr<AppContext> context_;
};

}  // namespace mq::cli
