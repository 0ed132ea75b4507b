// The native event filter behind HidNotificationWatch, and the Windows system device-change
// source.
#include "windows/HidNotificationWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include "SystemDeviceWatch.h"
#include "windows/HidNotification.h"

namespace mq {

HidNotificationWatch::HidNotificationWatch(std::unique_ptr<QWindow> window,
                                           std::unique_ptr<HidNotification> notification)
    : window_(std::move(window)), notification_(std::move(notification)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

HidNotificationWatch::~HidNotificationWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    // The registration ends before its window goes.
    notification_.reset();
}

std::string HidNotificationWatch::describe() const {
    return "WM_DEVICECHANGE for the HID interface class";
}

void* HidNotificationWatch::nativeWindow() const {
    return reinterpret_cast<void*>(window_->winId());
}

bool HidNotificationWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    if (eventType == "windows_generic_MSG" && notification_->isChange(message)) {
        changed();
    }
    // Qt and the system still see the message.
    return false;
}

std::unique_ptr<DeviceWatch> openSystemDeviceWatch(std::string& why) {
    // Only the windows platform plugin makes native windows (not offscreen or minimal).
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        why = "no WM_DEVICECHANGE: the " + QGuiApplication::platformName().toStdString() +
              " platform has no native windows";
        return nullptr;
    }
    auto window = std::make_unique<QWindow>();
    window->create();
    auto notification = HidNotification::open(reinterpret_cast<void*>(window->winId()), why);
    if (notification == nullptr) {
        why = "no WM_DEVICECHANGE: " + why;
        return nullptr;
    }
    return std::make_unique<HidNotificationWatch>(std::move(window), std::move(notification));
}

}  // namespace mq
