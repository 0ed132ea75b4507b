// WM_DEVICECHANGE through a QAbstractNativeEventFilter: a hidden native window of its own is
// registered for the HID interface class, and Qt's window procedure hands its messages to the
// filter. One notification for every HID device that arrives or leaves.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <memory>

#include "ports/DeviceWatch.h"

class QWindow;

namespace mq {

class HidNotification;

class HidNotificationWatch : public QObject, public QAbstractNativeEventFilter, public DeviceWatch {
    Q_OBJECT
  public:
    HidNotificationWatch(std::unique_ptr<QWindow> window,
                         std::unique_ptr<HidNotification> notification);
    ~HidNotificationWatch() override;
    std::string describe() const override;
    // The hidden window registered for the notifications (an HWND).
    void* nativeWindow() const;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::unique_ptr<QWindow> window_;
    std::unique_ptr<HidNotification> notification_;
};

}  // namespace mq
