// libudev calls behind UdevMonitor.
#include "linux/UdevMonitor.h"

#include <libudev.h>

#include <cstring>

namespace mq {

namespace {
// Uses the caller's context without taking it over; a queue that cannot be made counts as no
// daemon.
bool daemonRunning(udev* context) {
    udev_queue* queue = udev_queue_new(context);
    if (queue == nullptr) {
        return false;
    }
    const bool running = udev_queue_get_udev_is_active(queue) != 0;
    udev_queue_unref(queue);
    return running;
}
}  // namespace

// Makes and releases its own context, so the question can be asked without a monitor, as
// probeSystem does.
bool UdevMonitor::daemonRuns() {
    udev* context = udev_new();
    if (context == nullptr) {
        return false;
    }
    const bool running = daemonRunning(context);
    udev_unref(context);
    return running;
}

// Each failure releases what was already made, monitor before context, and fills `why`.
std::unique_ptr<UdevMonitor> UdevMonitor::open(std::string& why) {
    udev* context = udev_new();
    if (context == nullptr) {
        why = "udev_new failed";
        return nullptr;
    }
    // The monitor opens without a udev daemon too, but only the daemon sends on the "udev"
    // source: without one (a container, a minimal system) no event would ever arrive.
    if (!daemonRunning(context)) {
        udev_unref(context);
        why = "the udev daemon is not running";
        return nullptr;
    }
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    if (monitor == nullptr) {
        udev_unref(context);
        why = "no udev event source";
        return nullptr;
    }
    // A negative descriptor counts as a failure too, so a returned monitor had a usable descriptor
    // when it was made.
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0 || udev_monitor_get_fd(monitor) < 0) {
        udev_monitor_unref(monitor);
        udev_unref(context);
        why = "udev monitor cannot receive";
        return nullptr;
    }
    return std::unique_ptr<UdevMonitor>(new UdevMonitor(context, monitor));
}

// The monitor is released first, then the context it was made from.
UdevMonitor::~UdevMonitor() {
    udev_monitor_unref(monitor_);
    udev_unref(udev_);
}

int UdevMonitor::fd() const {
    return udev_monitor_get_fd(monitor_);
}

// A null device means nothing was pending or the read failed. Any other action, such as "change"
// or "bind", is still consumed but reported as no change.
bool UdevMonitor::takeEvent() {
    udev_device* device = udev_monitor_receive_device(monitor_);
    if (device == nullptr) {
        return false;
    }
    const char* action = udev_device_get_action(device);
    const bool change = action != nullptr &&
                        (std::strcmp(action, "add") == 0 || std::strcmp(action, "remove") == 0);
    udev_device_unref(device);
    return change;
}

}  // namespace mq
