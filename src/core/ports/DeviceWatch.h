// Where device-change notifications come from. A source calls its handler once for every HID
// device that arrives or leaves; the main window turns that into an armed refresh timer. On
// Linux it is a udev monitor or, without udev, a poll of the HID list; a Windows build would
// put a WM_DEVICECHANGE source behind the same interface.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace mq {

class DeviceWatch {
  public:
    virtual ~DeviceWatch() = default;
    // What the source is, as the --trace file records it.
    virtual std::string describe() const = 0;
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  protected:
    void changed() {
        if (handler_) {
            handler_();
        }
    }

  private:
    std::function<void()> handler_;
};

}  // namespace mq
