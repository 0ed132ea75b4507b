// Qt event-loop plumbing of the device-change sources.
#include "shell/QtDeviceWatch.h"

#include <QSocketNotifier>
#include <QTimer>

#include "linux/UdevMonitor.h"
#include "ports/Transport.h"
#include "protocol/ReportTrace.h"

namespace mq {

// The notifier watches the descriptor of the monitor that was moved into monitor_ just before it.
UdevDeviceWatch::UdevDeviceWatch(std::unique_ptr<UdevMonitor> monitor)
    : monitor_(std::move(monitor)),
      notifier_(new QSocketNotifier(monitor_->Fd(), QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &UdevDeviceWatch::Readable);
}

UdevDeviceWatch::~UdevDeviceWatch() {
    // The notifier must stop watching before the monitor closes its descriptor.
    delete notifier_;
}

std::string UdevDeviceWatch::Describe() const {
    return "udev monitor on subsystem hidraw";
}

void UdevDeviceWatch::Readable() {
    // A readable descriptor with no event taken from it raises no Changed.
    if (monitor_->TakeEvent()) {
        Changed();
    }
}

PollingDeviceWatch::PollingDeviceWatch(Transport* transport, int intervalMs)
    : transport_(transport), timer_(new QTimer(this)) {
    if (transport_ != nullptr) {
        // The starting list is taken here, so the first Poll reports only differences from the
        // devices present at construction. With no transport, nothing is listed and Poll never
        // reports.
        list_.Reset(transport_->enumerate());
    }
    timer_->setInterval(intervalMs);
    connect(timer_, &QTimer::timeout, this, &PollingDeviceWatch::Poll);
    timer_->start();
}

std::string PollingDeviceWatch::Describe() const {
    return "polling the HID list every " + std::to_string(timer_->interval()) + " ms";
}

void PollingDeviceWatch::Poll() {
    if (transport_ != nullptr && list_.Update(transport_->enumerate())) {
        Changed();
    }
}

std::unique_ptr<DeviceWatch> MakeDeviceWatch(Transport* transport, ReportTrace* trace,
                                             bool useUdev) {
    std::string why;
    std::unique_ptr<DeviceWatch> watch;
    // The udev monitor is tried only when useUdev is set; if Open fails, why holds the reason and
    // the polling watch is used instead.
    std::unique_ptr<UdevMonitor> monitor = useUdev ? UdevMonitor::Open(why) : nullptr;
    if (monitor != nullptr) {
        watch = std::make_unique<UdevDeviceWatch>(std::move(monitor));
    } else {
        watch = std::make_unique<PollingDeviceWatch>(transport);
    }
    if (trace != nullptr) {
        // For example: "device changes: polling the HID list every N ms (no udev monitor: <why>)";
        // the bracket appears only when why is not empty.
        trace->Note("device changes: " + watch->Describe() +
                    (why.empty() ? std::string() : " (no udev monitor: " + why + ")"));
    }
    return watch;
}

}  // namespace mq
