// The first steps of every command that works with one unit: choosing it (--device, or the
// only MQ-418 on the bus) and opening it under its pin, each failure turned into the exit
// code and the words a script and a person need (which units there are, which udev rule).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ExitCodes.h"
#include "ports/Transport.h"
#include "protocol/DeviceLink.h"

namespace mq::cli {

class Session;

struct UnitStep {
    ExitCode exit = ExitCode::Success;  // Success: go on with `device`
    std::string reason;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    HidDeviceInfo device;
};

// Chooses the unit named by `wanted` (empty: the only one on the bus), pins the link to it and
// opens it. The caller keeps `pin` for as long as it works with the unit: every search, those
// after the unit restarts too, then finds only it.
UnitStep openOneUnit(Session& session, const std::string& wanted, std::optional<UnitPin>& pin);

// A unit as JSON: path, USB port and USB serial string.
nlohmann::ordered_json deviceJson(const HidDeviceInfo& device);

}  // namespace mq::cli
