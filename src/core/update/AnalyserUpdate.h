// "Step 2: Update MQ-418": the analyser update runAnalyserUpdate. Sets the instrument's
// clock, takes a .mq418 file, and after confirmation sends "*RS2", the six erase commands, one
// record per line with retries, "*RS0" and the correction command with its check, reporting
// where it stands to its observer. Holds the link from start to end.
#pragma once

namespace mq {

struct AppContext;
class UpdateObserver;
class UpdateQuestions;

// How a run ended; what the user saw is in the message boxes and the observer's record.
enum class AnalyserOutcome {
    Busy,            // another update runs or holds the link: nothing done
    NotFound,        // message 207, nothing sent
    Cancelled,       // no file chosen; the clock was set
    WrongExtension,  // "Unrecognizable file format."
    CannotOpen,      // the file could not be read; a box says why
    Refused,         // not a whole S-record file (a box names the line and the reason);
                     // nothing but the clock sent
    Declined,        // the confirmation was not answered Yes
    Failed,          // the transfer ended with a failure and its reason
    Succeeded,       // the transfer ended well, possibly after a correction warning
};

AnalyserOutcome runAnalyserUpdate(AppContext& context, UpdateQuestions& questions,
                                  UpdateObserver& observer);

}  // namespace mq
