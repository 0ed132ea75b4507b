// An update's firmware file judged before any unit is touched: what passed is what the
// procedures send (it is read once, whatever number of units it goes to); a refused file ends
// the command with the reason and exit code 3, and is one attempt in the update history.
#pragma once

#include <optional>
#include <string>

#include "Output.h"
#include "UpdateHistory.h"
#include "update/UpdateRequest.h"

namespace mq::cli {

struct CheckedRequest {
    std::optional<UpdateRequest> request;  // empty: refused, and `exit` is the command's code
    int exit = 0;
};

CheckedRequest checkedRequest(Output& output, const std::string& command, const std::string& file,
                              UpdateKind kind, UpdateHistory& history);

}  // namespace mq::cli
