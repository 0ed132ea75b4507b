// What one unit's update came to, in the words and the exit code the command line reports: the
// same for the one unit of update-interface and for each unit of --all or station.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "ExitCodes.h"
#include "update/UpdateRequest.h"

namespace mq::cli {

class UnitStop;

struct UpdateVerdict {
    ExitCode exit = ExitCode::Success;
    std::string reason;  // empty on success
};

// `transferStarted`: the procedure had begun its transfer (the reporter heard it start).
UpdateVerdict verdictOf(const UpdateOutcome& outcome, const UnitStop& stop, bool transferStarted);

// A success's version, state and next step, added to a result's fields.
void addSuccessFields(const UpdateOutcome& outcome, nlohmann::ordered_json& fields);

}  // namespace mq::cli
