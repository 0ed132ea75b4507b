// The polling form of device-change detection: remembers the paths of the HID devices listed
// last time and tells whether a new listing differs (a device arrived, left or was renamed).
#pragma once

#include <string>
#include <vector>

#include "ports/Transport.h"

namespace mq {

class HidListChange {
  public:
    // Takes the listing as the starting point without reporting a change.
    void reset(const std::vector<HidDeviceInfo>& devices);
    // True when the listing's paths differ from the previous one's; keeps the new listing.
    bool update(const std::vector<HidDeviceInfo>& devices);

  private:
    static std::vector<std::string> pathsOf(const std::vector<HidDeviceInfo>& devices);
    std::vector<std::string> paths_;
};

}  // namespace mq
