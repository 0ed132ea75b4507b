// Qt event-loop plumbing of the device-change sources.
#include "mainwindow/QtDeviceWatch.h"

#include <QSocketNotifier>
#include <QTimer>

#include "linux/UdevMonitor.h"
#include "ports/Transport.h"
#include "protocol/ReportTrace.h"

namespace mq {

UdevDeviceWatch::UdevDeviceWatch(std::unique_ptr<UdevMonitor> monitor)
    : monitor_(std::move(monitor)),
      notifier_(new QSocketNotifier(monitor_->fd(), QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &UdevDeviceWatch::readable);
}

UdevDeviceWatch::~UdevDeviceWatch() {
    // The notifier must stop watching before the monitor closes its descriptor.
    delete notifier_;
}

std::string UdevDeviceWatch::describe() const {
    return "udev monitor on subsystem hidraw";
}

void UdevDeviceWatch::readable() {
    if (monitor_->takeEvent()) {
        changed();
    }
}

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
    if (transport_ != nullptr && list_.update(transport_->enumerate())) {
        changed();
    }
}

std::unique_ptr<DeviceWatch> makeDeviceWatch(Transport* transport, ReportTrace* trace,
                                             bool useUdev) {
    std::string why;
    std::unique_ptr<DeviceWatch> watch;
    std::unique_ptr<UdevMonitor> monitor = useUdev ? UdevMonitor::open(why) : nullptr;
    if (monitor != nullptr) {
        watch = std::make_unique<UdevDeviceWatch>(std::move(monitor));
    } else {
        watch = std::make_unique<PollingDeviceWatch>(transport);
    }
    if (trace != nullptr) {
        trace->note("device changes: " + watch->describe() +
                    (why.empty() ? std::string() : " (no udev monitor: " + why + ")"));
    }
    return watch;
}

}  // namespace mq
