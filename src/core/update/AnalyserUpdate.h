// "Step 2: Update MQ-418": the analyser update runAnalyserUpdate. Sets the instrument's
// clock, takes a .mq418 file, and after confirmation sends "*RS2", the six erase commands, one
// record per line with retries, "*RS0" and the correction command with its check, reporting
// where it stands to its observer. Holds the link from start to end.
#pragma once

#include <vector>

#include "update/UpdateRequest.h"

namespace mq {

struct AppContext;
class UpdateObserver;
class UpdateQuestions;

// The whole procedure on the request's file (asked for once the clock was set, when it has
// none; checked unless the request carries it checked). Refused (nothing happens) while
// another update runs or holds the link.
UpdateOutcome runAnalyserUpdate(AppContext& context, UpdateQuestions& questions,
                                UpdateObserver& observer,
                                const UpdateRequest& request = {UpdateKind::Analyser, {}, {}});
// The patterns of its composed texts (texts/ComposedTexts.h).
std::vector<const char*> analyserUpdatePatterns();

}  // namespace mq
