// An update run as the window program runs it, written to the update history: the attempt's
// "started" line once the update was confirmed, before its first report goes out, and its
// "ended" line with the outcome when the procedure returns. A history that cannot be written is
// told once in a box that does not wait, and the update goes on and ends as it would have.
#pragma once

#include "history/AttemptLog.h"
#include "update/ConfirmFacts.h"
#include "update/UpdateRequest.h"

namespace mq {

struct AppContext;
class UpdateObserver;
class UpdateQuestions;

// runUpdate, with each attempt written to `attempts`. `shown` is the unit as the connection
// panel read it (serial number, interface version): the update asks nothing again.
UpdateOutcome runRecordedUpdate(AppContext& context, UpdateQuestions& questions,
                                UpdateObserver& observer, const UpdateRequest& request,
                                AttemptLog& attempts, const UnitSide& shown);

// The reason the history gives an attempt that ended with `outcome`: empty for a success, the
// refusal of a file, the failure of a transfer, or the declined confirmation.
std::string attemptReason(const UpdateOutcome& outcome, const std::string& file);

}  // namespace mq
