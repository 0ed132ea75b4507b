// hidapi calls behind the transport interface, and the USB port of each listed device, which
// hidapi does not give: libudev walks from the hidraw node up to its USB device.
#include "linux/HidapiTransport.h"

#include <hidapi.h>
#include <libudev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cwchar>

namespace mq {

namespace {

std::string utf8(const wchar_t* text) {
    std::string out;
    if (text == nullptr) {
        return out;
    }
    for (; *text != 0; ++text) {
        const auto c = static_cast<uint32_t>(*text);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// The sysfs devpath of the USB device above hidraw node `path` (/dev/hidrawN): the kernel names
// it after the chain of hub ports, so a device that re-enumerates on the same port gets the
// same one back. Empty when the node is not a USB device's or udev does not know it.
std::string usbPort(udev* context, const std::string& path) {
    if (context == nullptr) {
        return {};
    }
    const std::string name = path.substr(path.rfind('/') + 1);
    udev_device* node = udev_device_new_from_subsystem_sysname(context, "hidraw", name.c_str());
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

class HidapiConnection : public HidConnection {
  public:
    explicit HidapiConnection(hid_device* device) : device_(device) {}
    ~HidapiConnection() override { hid_close(device_); }
    HidapiConnection(const HidapiConnection&) = delete;
    HidapiConnection& operator=(const HidapiConnection&) = delete;

    int write(const uint8_t* data, size_t length) override {
        return hid_write(device_, data, length);
    }

    int read(uint8_t* buffer, size_t length, int timeoutMs) override {
        if (length < 1) {
            return -1;
        }
        // Report ID 0 is never delivered by hidapi: read the data after it.
        const int got = hid_read_timeout(device_, buffer + 1, length - 1, timeoutMs);
        if (got <= 0) {
            return got;
        }
        buffer[0] = 0;
        return got + 1;
    }

  private:
    hid_device* device_;
};

}  // namespace

HidapiTransport::HidapiTransport() : bound_(hid_init() == 0) {}

HidapiTransport::~HidapiTransport() {
    if (bound_) {
        hid_exit();
    }
}

std::vector<HidDeviceInfo> HidapiTransport::enumerate() {
    std::vector<HidDeviceInfo> devices;
    if (!bound_) {
        return devices;
    }
    udev* context = udev_new();
    hid_device_info* list = hid_enumerate(0, 0);
    for (hid_device_info* d = list; d != nullptr; d = d->next) {
        const std::string path = d->path != nullptr ? d->path : "";
        devices.push_back(
            {path, utf8(d->product_string), usbPort(context, path), utf8(d->serial_number)});
    }
    hid_free_enumeration(list);
    if (context != nullptr) {
        udev_unref(context);
    }
    // Enumeration order follows the platform's walk of sysfs, which is not promised stable;
    // sorting by path gives the same order on every search.
    std::stable_sort(
        devices.begin(), devices.end(), [](const HidDeviceInfo& a, const HidDeviceInfo& b) {
            return a.path.size() != b.path.size() ? a.path.size() < b.path.size() : a.path < b.path;
        });
    return devices;
}

std::unique_ptr<HidConnection> HidapiTransport::open(const std::string& path) {
    lastOpenDenied_ = false;
    if (!bound_) {
        return nullptr;
    }
    hid_device* device = hid_open_path(path.c_str());
    if (device == nullptr) {
        // hidapi keeps no errno of its failed open; asking the node itself tells a missing
        // permission (no udev rule for this user) from every other failure.
        lastOpenDenied_ = ::access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
        return nullptr;
    }
    return std::make_unique<HidapiConnection>(device);
}

}  // namespace mq
