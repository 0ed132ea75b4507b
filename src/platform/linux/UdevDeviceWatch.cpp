// Qt event-loop plumbing of the udev monitor, and the Linux system device-change source.
#include "linux/UdevDeviceWatch.h"

#include <QSocketNotifier>

#include "SystemDeviceWatch.h"
#include "linux/UdevMonitor.h"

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

std::unique_ptr<DeviceWatch> openSystemDeviceWatch(std::string& why) {
    std::unique_ptr<UdevMonitor> monitor = UdevMonitor::open(why);
    if (monitor == nullptr) {
        why = "no udev monitor: " + why;
        return nullptr;
    }
    return std::make_unique<UdevDeviceWatch>(std::move(monitor));
}

}  // namespace mq
