// The udev monitor read through a QSocketNotifier: one notification for every hidraw node
// added or removed.
#pragma once

#include <QObject>
#include <memory>

#include "ports/DeviceWatch.h"

class QSocketNotifier;

namespace mq {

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

}  // namespace mq
