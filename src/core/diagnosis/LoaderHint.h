// What to say of a unit that answers nothing: it may be an interface left in its loader by an
// interrupted Step 1 (a closed laptop, a pulled cable), which answers no command yet takes Step 1
// again. When the update history's last attempt for that unit is a Step 1 that was interrupted
// or failed, that is the likely cause, and the hint says when it happened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/UpdateRecord.h"
#include "ports/Transport.h"

namespace mq {

struct LoaderHint {
    // The history's last attempt for the unit is an interrupted or failed Step 1.
    std::optional<UpdateRecord> lastStep1;
    bool likely() const { return lastStep1.has_value(); }
};

// True when `record` is an attempt of the unit listed as `device`: where both know the USB port
// it decides (a loader may report another USB serial string or none), else the USB serial.
bool attemptOfUnit(const UpdateRecord& record, const HidDeviceInfo& device);

// The hint for the silent unit `device`, given the history's attempts (oldest first).
LoaderHint loaderHint(const HidDeviceInfo& device, const std::vector<UpdateRecord>& attempts);

// The hint in words, with `recovery` naming what brings the unit back ("mq418 update-interface
// FILE.hex" on the command line, "Step 1" in the window).
std::string loaderHintText(const LoaderHint& hint, const std::string& recovery);

// The window's words for a silent unit at `node`, followed by the hint.
std::string silentUnitText(const std::string& node, const std::string& hintText);

// The patterns of the composed texts above, for the windows to translate.
std::vector<const char*> loaderHintPatterns();

// The recovery the command line names.
constexpr const char* kCommandLineRecovery = "mq418 update-interface FILE.hex";

}  // namespace mq
