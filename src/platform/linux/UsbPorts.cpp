// USB ports from libudev: from the hidraw node up to its USB device, whose sysfs devpath the
// kernel names after the chain of hub ports.
#include "UsbPorts.h"

#include <libudev.h>

namespace mq {

struct UsbPorts::Tree {
    udev* context = nullptr;
};

UsbPorts::UsbPorts() : tree_(std::make_unique<Tree>()) {
    tree_->context = udev_new();
}

UsbPorts::~UsbPorts() {
    if (tree_->context != nullptr) {
        udev_unref(tree_->context);
    }
}

std::string UsbPorts::of(const std::string& hidPath) {
    if (tree_->context == nullptr) {
        return {};
    }
    const std::string name = hidPath.substr(hidPath.rfind('/') + 1);
    udev_device* node =
        udev_device_new_from_subsystem_sysname(tree_->context, "hidraw", name.c_str());
    if (node == nullptr) {
        return {};
    }
    std::string port;
    // Owned by `node`: freed with it.
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(node, "usb", "usb_device");
    if (usb != nullptr && udev_device_get_devpath(usb) != nullptr) {
        port = udev_device_get_devpath(usb);
    }
    udev_device_unref(node);
    return port;
}

}  // namespace mq
