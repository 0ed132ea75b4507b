// Comparison of HID path listings.
#include "protocol/HidListChange.h"

#include <algorithm>

namespace mq {

std::vector<std::string> HidListChange::pathsOf(const std::vector<HidDeviceInfo>& devices) {
    std::vector<std::string> paths;
    paths.reserve(devices.size());
    for (const HidDeviceInfo& device : devices) {
        paths.push_back(device.path);
    }
    // A listing in another order is the same set of devices, not a change.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void HidListChange::reset(const std::vector<HidDeviceInfo>& devices) {
    paths_ = pathsOf(devices);
}

bool HidListChange::update(const std::vector<HidDeviceInfo>& devices) {
    std::vector<std::string> paths = pathsOf(devices);
    const bool changed = paths != paths_;
    paths_ = std::move(paths);
    return changed;
}

}  // namespace mq
