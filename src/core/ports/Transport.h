// The seam between the device link and whatever carries HID reports: hidapi on a real system,
// the simulated instrument in tests and --simulate. Reports cross it in the 65-byte layout
// (byte 0 = report ID 0) in both directions, whatever the platform library does with that byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mq {

// One present HID device as the platform lists it.
struct HidDeviceInfo {
    std::string path;
    std::string product;  // USB product string, UTF-8
    // The physical USB port, which stays the same when the device leaves the bus and comes
    // back under a new path (on Linux the sysfs devpath of its USB device); empty when unknown.
    // Brace-initialised, as the next one, so that lists naming only path and product compile
    // without missing-initialiser warnings.
    std::string port{};
    std::string serial{};  // USB serial string, UTF-8; empty when the device reports none
};

// An open device, read and written synchronously.
class HidConnection {
  public:
    virtual ~HidConnection() = default;
    // Writes one report; returns the number of bytes taken, or -1 when the write failed.
    virtual int write(const uint8_t* data, size_t length) = 0;
    // Reads one report into `buffer` (65 bytes, byte 0 set to the report ID 0). Returns the
    // number of bytes in that layout, 0 when nothing came within `timeoutMs`, -1 on error.
    virtual int read(uint8_t* buffer, size_t length, int timeoutMs) = 0;
};

class Transport {
  public:
    virtual ~Transport() = default;
    // The HID devices present now, in a stable order.
    virtual std::vector<HidDeviceInfo> enumerate() = 0;
    // Opens a device for synchronous reading and writing; null when it cannot be opened.
    virtual std::unique_ptr<HidConnection> open(const std::string& path) = 0;
    // True when the last open() failed because this user may not open the device's node (on
    // Linux: no udev rule grants access to the hidraw node), as opposed to any other failure.
    // The user can mend that, so the program must say so rather than "not connected".
    virtual bool lastOpenDenied() const { return false; }
};

}  // namespace mq
