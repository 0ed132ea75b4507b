// A libudev monitor on the hidraw subsystem: a file descriptor that becomes readable when a
// hidraw node is added or removed, and the reading of the events behind it. Qt-free; the
// front end watches the descriptor with its own event loop.
#pragma once

#include <memory>
#include <string>

struct udev;
struct udev_monitor;

namespace mq {

class UdevMonitor {
  public:
    // A monitor receiving from the udev daemon, or null (with `why` filled) when none can be
    // made or no udev daemon runs to send it anything, for example in a container.
    static std::unique_ptr<UdevMonitor> open(std::string& why);
    // Whether the udev daemon runs (libudev's own test), as open() decides it.
    static bool daemonRuns();
    ~UdevMonitor();
    UdevMonitor(const UdevMonitor&) = delete;
    UdevMonitor& operator=(const UdevMonitor&) = delete;

    int fd() const;
    // Reads one pending event; true when it was a node added or removed. One event per call,
    // so a descriptor that blocks when empty (as under an emulated udev) never stalls the
    // caller: the event loop calls again while more is readable.
    bool takeEvent();

  private:
    UdevMonitor(udev* context, udev_monitor* monitor) : udev_(context), monitor_(monitor) {}
    udev* udev_;
    udev_monitor* monitor_;
};

}  // namespace mq
