// The first steps of every command that works with one unit: choosing it (--device, or the
// only MQ-418 on the bus) and opening it under its pin and lock, each failure turned into the
// exit code and the words a script and a person need (which units there are, which udev rule,
// which program holds the unit).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "CliOptions.h"
#include "ExitCodes.h"
#include "ports/Transport.h"
#include "protocol/DeviceLink.h"

namespace mq::cli {

class UnitSession;

struct UnitStep {
    ExitCode exit = ExitCode::Success;  // Success: go on with `device`
    std::string reason;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    HidDeviceInfo device;
};

// Chooses the unit named by --device (none: the only one on the bus), pins the link to it and
// opens it, taking its lock. The caller keeps `pin` for as long as it works with the unit:
// every search, those after the unit restarts too, then finds only it, and no other program
// reaches it meanwhile. A unit another program holds ends the step with ExitCode::UnitBusy,
// naming that program, at once or once --wait has run out; under --wait a unit not on the bus
// (restarting in another program's update) is waited for too.
UnitStep openOneUnit(UnitSession& session, const CliOptions& options, std::optional<UnitPin>& pin);

// Opens `device`, to which the caller has pinned the session's link, taking its lock; a unit
// another program holds is tried again for up to `waitSeconds`.
UnitStep openChosenUnit(UnitSession& session, const HidDeviceInfo& device, int waitSeconds);

// A unit as JSON: path, USB port and USB serial string.
nlohmann::ordered_json deviceJson(const HidDeviceInfo& device);

}  // namespace mq::cli
