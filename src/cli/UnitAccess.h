// The first steps of every command that works with one unit: choosing it (--device, or the
// only MQ-418 on the bus) and opening it under its pin, each failure turned into the exit
// code and the words a script and a person need (which units there are, which udev rule).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "ExitCodes.h"
#include "ports/Transport.h"

namespace mq::cli {

class Session;

struct UnitStep {
    ExitCode exit = ExitCode::Success;  // Success: go on with `device`
    std::string reason;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    HidDeviceInfo device;
};

// Chooses the unit named by `wanted` (empty: the only one on the bus).
UnitStep chooseOneUnit(Session& session, const std::string& wanted);

// Searches the chosen unit; the caller holds a UnitPin on it, so only it can be opened.
UnitStep openChosenUnit(Session& session, const HidDeviceInfo& device);

// A unit as JSON: path, USB port and USB serial string.
nlohmann::ordered_json deviceJson(const HidDeviceInfo& device);

}  // namespace mq::cli
