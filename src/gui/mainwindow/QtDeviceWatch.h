// The device-change sources of the Linux build, run by the Qt event loop: the udev monitor
// read through a QSocketNotifier, and the fallback that lists the HID devices once a second.
// MakeDeviceWatch picks the first that works and notes its choice in the --trace file.
#pragma once

#include <QObject>
#include <memory>

#include "ports/DeviceWatch.h"
#include "protocol/HidListChange.h"

class QSocketNotifier;
class QTimer;

namespace mq {

class ReportTrace;
class Transport;
class UdevMonitor;

class UdevDeviceWatch : public QObject, public DeviceWatch {
    Q_OBJECT
  public:
    explicit UdevDeviceWatch(std::unique_ptr<UdevMonitor> monitor);
    ~UdevDeviceWatch() override;
    std::string describe() const override;

  private:
    void readable();
    std::unique_ptr<UdevMonitor> monitor_;
    QSocketNotifier* notifier_;
};

class PollingDeviceWatch : public QObject, public DeviceWatch {
    Q_OBJECT
  public:
    static constexpr int kIntervalMs = 1000;
    // Lists `transport` now as the starting point, then every `intervalMs`.
    explicit PollingDeviceWatch(Transport* transport, int intervalMs = kIntervalMs);
    std::string describe() const override;
    // Lists the devices once; a changed list of paths is one notification.
    void poll();

  private:
    Transport* transport_;
    HidListChange list_;
    QTimer* timer_;
};

// A udev monitor when `useUdev` and one can be made, otherwise polling `transport`; the choice
// is noted in `trace` (which may be null). The simulated bus is not seen by udev: poll it.
std::unique_ptr<DeviceWatch> makeDeviceWatch(Transport* transport, ReportTrace* trace,
                                             bool useUdev = true);

}  // namespace mq
