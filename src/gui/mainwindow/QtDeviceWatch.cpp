// Qt event-loop plumbing of the device-change sources.
#include "mainwindow/QtDeviceWatch.h"

#include <QTimer>

#include "SystemDeviceWatch.h"
#include "ports/Transport.h"
#include "protocol/ReportTrace.h"

namespace mq {

// The first listing is taken before the timer starts, so the first poll compares against the
// devices present at construction and does not report them as new. With a null transport there is
// no starting list, and the timer still runs.
PollingDeviceWatch::PollingDeviceWatch(Transport* transport, int intervalMs)
    : transport_(transport), timer_(new QTimer(this)) {
    if (transport_ != nullptr) {
        list_.reset(transport_->enumerate());
    }
    timer_->setInterval(intervalMs);
    connect(timer_, &QTimer::timeout, this, &PollingDeviceWatch::poll);
    timer_->start();
}

std::string PollingDeviceWatch::describe() const {
    return "polling the HID list every " + std::to_string(timer_->interval()) + " ms";
}

void PollingDeviceWatch::poll() {
    // Because of the `&&`, a null transport is never listed. changed() is called only when
    // update() reports that the list differs from the previous one.
    if (transport_ != nullptr && list_.update(transport_->enumerate())) {
        changed();
    }
}

std::unique_ptr<DeviceWatch> makeDeviceWatch(Transport* transport, ReportTrace* trace,
                                             bool useSystem) {
    std::string why;
    // With useSystem false the system source is never tried and `why` stays empty. Otherwise
    // openSystemDeviceWatch may leave its reason for failing in `why`, and the trace note then
    // ends with it in parentheses.
    std::unique_ptr<DeviceWatch> watch = useSystem ? openSystemDeviceWatch(why) : nullptr;
    if (watch == nullptr) {
        // The fallback takes the default interval, kIntervalMs (1000 ms).
        watch = std::make_unique<PollingDeviceWatch>(transport);
    }
    if (trace != nullptr) {
        trace->note("device changes: " + watch->describe() +
                    (why.empty() ? std::string() : " (" + why + ")"));
    }
    return watch;
}

}  // namespace mq
