// Binding the bus a command works on.
#include "Bus.h"

#include "HidapiTransport.h"
#include "SupportFacts.h"

namespace mq::cli {

// With simulateUnits above zero, this Bus owns a SimBus of that many units and shares its
// transport. Otherwise it uses hidapi, and an unbound library leaves the shared transport built
// over a null pointer.
Bus::Bus(const CliOptions& options) {
    if (options.simulateUnits > 0) {
        ownBus_ = std::make_unique<sim::SimBus>(options.simulateUnits);
        simulated_ = ownBus_.get();
        shared_ = std::make_unique<SharedTransport>(&simulated_->transport());
        return;
    }
    hidapi_ = std::make_unique<HidapiTransport>();
    shared_ = std::make_unique<SharedTransport>(hidapi_->bound() ? hidapi_.get() : nullptr);
}

// Only borrows the caller's bus: ownBus_ stays empty, so the SimBus must outlive this Bus.
Bus::Bus(sim::SimBus& simulated)
    : simulated_(&simulated), shared_(std::make_unique<SharedTransport>(&simulated.transport())) {}

Bus::~Bus() = default;

void openRunTrace(Bus& bus, const CliOptions& options, Output& output) {
    const std::string& path = options.tracePath;
    if (path.empty()) {
        return;
    }
    ReportTrace& trace = bus.trace();
    // A file that cannot be opened gets one warning, and the run continues with no trace.
    if (!trace.open(path)) {
        output.message(MessageIcon::Warning, "The trace file " + path +
                                                 " cannot be written: " + trace.problem() +
                                                 ". The run goes on without a trace.");
        return;
    }
    // Output is captured by reference, so it must outlive every later write to the trace; the path
    // is copied.
    trace.onWriteFailure([path, &output](const std::string& reason) {
        output.message(MessageIcon::Warning, "The trace file " + path +
                                                 " can no longer be written: " + reason +
                                                 ". The run goes on without the trace.");
    });
    // The trace names the transport, so its lines can be read as simulated or real.
    trace.note(bus.simulated() ? "transport: simulated instruments" : "transport: hidapi");
    // A support report written later finds the trace through this note.
    rememberTrace(path);
}

}  // namespace mq::cli
