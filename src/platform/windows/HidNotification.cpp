// user32's device notifications for the HID interface class.
#include "windows/HidNotification.h"

#include <windows.h>

#include "windows/HidInterfaceClass.h"
// After windows.h, which they need.
#include <dbt.h>

namespace mq {

// Gives back null with `why` filled when there is no window or the system refuses the
// registration. Otherwise the returned object owns the registration handle until its destructor.
std::unique_ptr<HidNotification> HidNotification::open(void* window, std::string& why) {
    if (window == nullptr) {
        why = "no window to receive WM_DEVICECHANGE";
        return nullptr;
    }
    // Naming the HID interface class GUID in a device-interface filter limits WM_DEVICECHANGE
    // broadcasts to HID interfaces arriving or leaving.
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof(filter);
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kHidInterfaceClass;
    HDEVNOTIFY registration = RegisterDeviceNotificationW(static_cast<HWND>(window), &filter,
                                                          DEVICE_NOTIFY_WINDOW_HANDLE);
    if (registration == nullptr) {
        // GetLastError is read at once, before any other call can replace the error code.
        why = "RegisterDeviceNotification failed with error " + std::to_string(GetLastError());
        return nullptr;
    }
    return std::unique_ptr<HidNotification>(new HidNotification(window, registration));
}

// Objects come only from `open`, so `registration_` always holds a handle that registration gave
// back.
HidNotification::~HidNotification() {
    UnregisterDeviceNotification(static_cast<HDEVNOTIFY>(registration_));
}

// Narrows step by step, returning false at the first mismatch: this window, WM_DEVICECHANGE, an
// arrival or completed removal, a device-interface broadcast, and finally the HID class GUID.
bool HidNotification::isChange(const void* message) const {
    const auto* msg = static_cast<const MSG*>(message);
    if (msg == nullptr || msg->hwnd != static_cast<HWND>(window_) ||
        msg->message != WM_DEVICECHANGE) {
        return false;
    }
    if (msg->wParam != DBT_DEVICEARRIVAL && msg->wParam != DBT_DEVICEREMOVECOMPLETE) {
        return false;
    }
    // lParam points at a broadcast header. Its device type is checked before the cast to the
    // larger interface structure.
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(msg->lParam);
    if (header == nullptr || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) {
        return false;
    }
    const auto* device = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(header);
    return IsEqualGUID(device->dbcc_classguid, kHidInterfaceClass);
}

}  // namespace mq
