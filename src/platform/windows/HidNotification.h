// RegisterDeviceNotification for the HID interface class on a window, and the test that tells
// a HID device's arrival or removal among the messages that window gets. Qt-free: the front
// end hands it the window and the messages of its own event loop.
#pragma once

#include <memory>
#include <string>

namespace mq {

class HidNotification {
  public:
    // Registers `window` (an HWND) for HID arrivals and removals; null with `why` filled when
    // the system refuses.
    static std::unique_ptr<HidNotification> open(void* window, std::string& why);
    ~HidNotification();
    HidNotification(const HidNotification&) = delete;
    HidNotification& operator=(const HidNotification&) = delete;

    // True when `message` (a MSG) is the WM_DEVICECHANGE that tells the registered window a
    // device of the HID interface class arrived or left.
    bool isChange(const void* message) const;

  private:
    HidNotification(void* window, void* registration)
        : window_(window), registration_(registration) {}
    void* window_;
    void* registration_;
};

}  // namespace mq
