// What list, info and the window's panel add for a unit that answers nothing: the loader hint,
// made the likely cause by an interrupted or failed Step 1 of that unit in this user's update
// history.
#pragma once

#include <string>

#include "ports/Transport.h"

namespace mq {

// The hint with `recovery` naming what brings the unit back (kCommandLineRecovery on the command
// line, Step 1 in the window), and whether the history made it the likely cause.
struct SilentUnitHint {
    std::string text;
    bool likely = false;
};

SilentUnitHint silentUnitHint(const HidDeviceInfo& device, const std::string& recovery);

}  // namespace mq
