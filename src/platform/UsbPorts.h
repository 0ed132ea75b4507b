// The USB port a HID device hangs on, which hidapi does not tell: each system answers from its
// own device tree (udev on Linux, the configuration manager on Windows). A device that
// re-enumerates on the same port gets the same answer back, so an update can stay with its unit.
#pragma once

#include <memory>
#include <string>

namespace mq {

class UsbPorts {
  public:
    UsbPorts();
    ~UsbPorts();
    UsbPorts(const UsbPorts&) = delete;
    UsbPorts& operator=(const UsbPorts&) = delete;

    // The port of the USB device behind the HID path hidapi listed; empty when the device is
    // not a USB device's or the system does not know it.
    std::string of(const std::string& hidPath);

  private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace mq
