// The operating system's own device-change source, run by the Qt event loop: a udev monitor on
// Linux, WM_DEVICECHANGE notifications for the HID interface class on Windows. The front end
// falls back to polling the HID list when this gives none.
#pragma once

#include <memory>
#include <string>

#include "ports/DeviceWatch.h"

namespace mq {

// The system's source, or null with `why` saying which source is missing and why.
std::unique_ptr<DeviceWatch> openSystemDeviceWatch(std::string& why);

}  // namespace mq
