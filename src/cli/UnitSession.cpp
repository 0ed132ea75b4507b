// A unit's session, its parts built in the order each needs the one before.
#include "UnitSession.h"

#include "SupportFacts.h"
#include "program/StartTrace.h"

namespace mq::cli {

// The initialiser list depends on the header's field order. lane_ is built before transport_ takes
// its pointer, and sink_ and state_ are built before messages_ binds to them, so reordering those
// fields would hand out members not yet constructed.
UnitSession::UnitSession(Bus& bus, const CliOptions& options, Output& output, UnitStop* stop,
                         const std::string& tracePrefix)
    : lane_(bus.lane()),
      stop_(stop),
      transport_(lane_.get()),
      sink_(output),
      messages_(sink_, state_.texts) {
    // Without a UnitStop the session keeps the plain system clock, and its reports go straight to
    // the lane.
    Clock* clock = &systemClock_;
    if (stop != nullptr) {
        // With a stop, waits go through the interruptible clock. When there is a transport,
        // reports go through a gate that wraps the lane, and transport_ then points at that gate.
        interruptibleClock_ = std::make_unique<InterruptibleClock>(systemClock_, *stop);
        clock = interruptibleClock_.get();
        if (transport_ != nullptr) {
            gate_ = std::make_unique<InterruptGate>(*transport_, *stop);
            transport_ = gate_.get();
        }
    }
    // The link is built only once transport_ is settled, so it sends through the gate whenever one
    // was made.
    link_ = std::make_unique<DeviceLink>(transport_);
    if (!bus.simulated()) {
        locks_ = makeSystemUnitLocks("mq418");
        link_->setLocks(locks_.get());
    }
    // The context holds references to the link, messages, clock and state that this session owns,
    // so it must not outlive the session.
    context_ = std::make_unique<AppContext>(AppContext{*link_, messages_, *clock, state_});
    if (options.tracePath.empty()) {
        return;
    }
    if (tracePrefix.empty()) {
        if (startTrace(*link_, trace_, options.tracePath,
                       bus.simulated() ? "transport: simulated instrument" : "transport: hidapi",
                       messages_, nullptr)) {
            // A support report written later finds the trace through this note.
            rememberTrace(options.tracePath);
        }
    } else if (bus.trace().isOpen()) {
        // When the bus's trace is not open, this unit runs with no trace at all.
        trace_.writeInto(bus.trace(), tracePrefix);
        link_->setTrace(&trace_);
    }
}

UnitSession::~UnitSession() {
    // The link is released here, in the destructor.
    link_->release();
}

}  // namespace mq::cli
