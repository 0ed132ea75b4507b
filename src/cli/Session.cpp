// The session's parts, built in the order each needs the one before.
#include "Session.h"

#include "HidapiTransport.h"
#include "program/StartTrace.h"

namespace mq::cli {

namespace {
// The hidapi transport is owned through `hidapi` so it outlives this call; the result is null when
// the library could not be bound, and with --simulate no hidapi transport is made.
Transport* chooseTransport(const CliOptions& options, sim::SimTransport& simBus,
                           std::unique_ptr<HidapiTransport>& hidapi) {
    if (options.simulate) {
        return &simBus;
    }
    hidapi = std::make_unique<HidapiTransport>();
    return hidapi->bound() ? hidapi.get() : nullptr;
}
}  // namespace

Session::Session(const CliOptions& options, Output& output, const Interrupts* interrupts)
    : simBus_(sim::SimTransport::withInstrument(instrument_)),
      interrupts_(interrupts),
      transport_(chooseTransport(options, simBus_, hidapi_)),
      sink_(output),
      messages_(sink_, state_.texts) {
    Clock* clock = &systemClock_;
    if (interrupts != nullptr) {
        // The clock and gate wrap the real ones only when interrupts are given.
        interruptibleClock_ = std::make_unique<InterruptibleClock>(systemClock_, *interrupts);
        clock = interruptibleClock_.get();
        if (transport_ != nullptr) {
            gate_ = std::make_unique<InterruptGate>(*transport_, *interrupts);
            transport_ = gate_.get();
        }
    }
    // Built after the gate, so every report the link sends passes through it.
    link_ = std::make_unique<DeviceLink>(transport_);
    if (!options.simulate) {
        locks_ = makeSystemUnitLocks("mq418");
        // Unit locks only on real hardware, never with --simulate.
        link_->setLocks(locks_.get());
    }
    context_ = std::make_unique<AppContext>(AppContext{*link_, messages_, *clock, state_});
    // Started once the link exists, since the trace is attached to it.
    if (!options.tracePath.empty()) {
        startTrace(*link_, trace_, options.tracePath,
                   options.simulate ? "transport: simulated instrument" : "transport: hidapi",
                   messages_, nullptr);
    }
}

Session::~Session() {
    // Releases the link before the members it uses are destroyed.
    link_->release();
}

}  // namespace mq::cli
