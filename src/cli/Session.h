// What a command that reaches a device works with: the transport (hidapi, or the simulated
// instrument with --simulate), the device link with its --trace file and the system's unit
// locks (none for the simulated instrument, which this process alone can reach), the PC's clock,
// the core's message boxes written to the output, and the AppContext the procedures take.
#pragma once

#include <memory>

#include "CliOptions.h"
#include "Interrupts.h"
#include "Output.h"
#include "SimInstrument.h"
#include "SimTransport.h"
#include "SystemClock.h"
#include "UnitLocks.h"
#include "program/AppContext.h"
#include "protocol/ReportTrace.h"

namespace mq {
class HidapiTransport;
}

namespace mq::cli {

class Session {
  public:
    // With `interrupts`, every report and wait goes through its gate (an update's session).
    Session(const CliOptions& options, Output& output, const Interrupts* interrupts = nullptr);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Null when the HID library could not be bound.
    Transport* transport() { return transport_; }
    DeviceLink& link() { return *link_; }
    AppContext& context() { return *context_; }
    Messages& messages() { return messages_; }
    ReportTrace* trace() { return link_->trace(); }
    // True once a Ctrl-C asked an update's session to stop (never without its interrupts).
    bool stopRequested() const { return interrupts_ != nullptr && interrupts_->stopRequested(); }

  private:
    sim::SimInstrument instrument_;
    sim::SimTransport simBus_;
    std::unique_ptr<HidapiTransport> hidapi_;
    std::unique_ptr<InterruptGate> gate_;
    const Interrupts* interrupts_;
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
