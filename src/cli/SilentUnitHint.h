// What list and info add for a unit that answers nothing: the loader hint, made the likely
// cause by an interrupted or failed Step 1 of that unit in this user's update history.
#pragma once

#include <string>

#include "ports/Transport.h"

namespace mq::cli {

// The hint in the command line's words ("... mq418 update-interface FILE.hex brings the unit
// back."), and whether the history made it the likely cause.
struct SilentUnitHint {
    std::string text;
    bool likely = false;
};

SilentUnitHint silentUnitHint(const HidDeviceInfo& device);

}  // namespace mq::cli
