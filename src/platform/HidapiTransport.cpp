// hidapi calls behind the transport interface; the USB port of each listed device, which
// hidapi does not give, comes from the system's own device tree (UsbPorts).
#include "HidapiTransport.h"

#include <hidapi.h>

#include <algorithm>
#include <cerrno>
#include <cwchar>

#include "DeviceTextLocale.h"
#include "NodeAccess.h"
#include "UsbPorts.h"

namespace mq {

namespace {

std::string utf8(const wchar_t* text) {
    std::string out;
    if (text == nullptr) {
        return out;
    }
    for (; *text != 0; ++text) {
        auto c = static_cast<uint32_t>(*text);
        // Windows' wchar_t is UTF-16: a character beyond the BMP comes as a surrogate pair.
        const auto next = static_cast<uint32_t>(text[1]);
        if (c >= 0xD800 && c < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
            ++text;
        }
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

class HidapiConnection : public HidConnection {
  public:
    explicit HidapiConnection(hid_device* device) : device_(device) {}
    ~HidapiConnection() override { hid_close(device_); }
    HidapiConnection(const HidapiConnection&) = delete;
    HidapiConnection& operator=(const HidapiConnection&) = delete;

    // A signal handled while a report is on its way (Ctrl-C, SIGTERM or SIGHUP during an update,
    // whose handlers let a waiting read of the terminal return) breaks off the system call with
    // EINTR: that is no fault of the unit, and the call is made again. A read may so wait
    // longer than its time limit, by one limit per signal.
    int write(const uint8_t* data, size_t length) override {
        int written = 0;
        do {
            errno = 0;
            written = hid_write(device_, data, length);
        } while (written < 0 && errno == EINTR);
        return written;
    }

    int read(uint8_t* buffer, size_t length, int timeoutMs) override {
        if (length < 1) {
            return -1;
        }
        // Report ID 0 is never delivered by hidapi: read the data after it.
        int got = 0;
        do {
            errno = 0;
            got = hid_read_timeout(device_, buffer + 1, length - 1, timeoutMs);
        } while (got < 0 && errno == EINTR);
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

HidapiTransport::HidapiTransport() {
    // hidapi converts the USB strings as it lists devices; the locale must be right by then.
    readDeviceTextAsUtf8();
    bound_ = hid_init() == 0;
}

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
    UsbPorts ports;
    hid_device_info* list = hid_enumerate(0, 0);
    for (hid_device_info* d = list; d != nullptr; d = d->next) {
        const std::string path = d->path != nullptr ? d->path : "";
        devices.push_back({path, utf8(d->product_string), ports.of(path), utf8(d->serial_number)});
    }
    hid_free_enumeration(list);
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
        lastOpenDenied_ = accessDenied(path);
        return nullptr;
    }
    return std::make_unique<HidapiConnection>(device);
}

}  // namespace mq
