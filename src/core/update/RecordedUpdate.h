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

// Whether a run that ended with `cause` was an attempt the history keeps: one that found its
// unit and got as far as its file (a file question cancelled, a unit not found, held or not
// permitted, another update running: none).
bool isAttempt(UpdateCause cause);
// The history's outcome of an attempt that ended with `cause`: a refused file and a refused step
// are refused, a declined confirmation cancelled.
AttemptOutcome attemptOutcome(UpdateCause cause);
// The reason of a file refused (WrongName, Unreadable, BadContent) for `text`, the refusal's
// reason without its full stop: "....hex: unrecognizable file format: Step 1 takes ... Nothing
// was sent to the MQ-418."
std::string refusedFileReason(const std::string& file, UpdateCause cause, const std::string& text);

// runUpdate, with each attempt written to `attempts`. `shown` is the unit as the connection
// panel read it (serial number, interface version): the update asks nothing again.
UpdateOutcome runRecordedUpdate(AppContext& context, UpdateQuestions& questions,
                                UpdateObserver& observer, const UpdateRequest& request,
                                AttemptLog& attempts, const UnitSide& shown);

// The reason the history gives an attempt that ended with `outcome`: empty for a success, the
// refusal of a file, the failure of a transfer, or the declined confirmation.
std::string attemptReason(const UpdateOutcome& outcome, const std::string& file);

}  // namespace mq
