// The device-change sources run by the Qt event loop: the system's own (the platform layer's:
// udev on Linux, WM_DEVICECHANGE on Windows), and the fallback that lists the HID devices once
// a second. MakeDeviceWatch picks the first that works and notes its choice in the --trace file.
#pragma once

#include <QObject>
#include <memory>

#include "ports/DeviceWatch.h"
#include "protocol/HidListChange.h"

class QTimer;

namespace mq {

class ReportTrace;
class Transport;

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

// The system's source when `useSystem` and one can be had, otherwise polling `transport`; the
// choice is noted in `trace` (which may be null). The simulated bus is not seen by the system:
// poll it.
std::unique_ptr<DeviceWatch> makeDeviceWatch(Transport* transport, ReportTrace* trace,
                                             bool useSystem = true);

}  // namespace mq
