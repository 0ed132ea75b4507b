// Step 1, the interface update: a checked Intel HEX file sent in 64-byte blocks to the
// loader of the instrument's input-output interface. Qt-free; it asks its user through
// UpdateQuestions, reports through UpdateObserver and waits through the context's clock.
#pragma once

#include <vector>

#include "update/UpdateRequest.h"

namespace mq {

struct AppContext;
class UpdateObserver;
class UpdateQuestions;

// The whole procedure, from the device search to the transfer's result, on the request's file
// (asked for when it has none; checked unless the request carries it checked). Refused
// (nothing happens) while another update runs. From the mode command to its end it holds the
// link, so no connection refresh exchanges reports meanwhile.
UpdateOutcome runInterfaceUpdate(AppContext& context, UpdateQuestions& questions,
                                 UpdateObserver& observer,
                                 const UpdateRequest& request = {UpdateKind::Interface, {}, {}});
// The patterns of its composed texts (texts/ComposedTexts.h).
std::vector<const char*> interfaceUpdatePatterns();

}  // namespace mq
