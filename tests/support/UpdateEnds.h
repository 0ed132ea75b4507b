// How the update tests compare the way a run ended: its cause, with every way a transfer broke
// off counted as one (kBrokeOff) where a test does not tell the link's faults apart.
#pragma once

#include "update/UpdateRequest.h"

namespace mq::test {

constexpr int kBrokeOff = -1;

inline int endOf(UpdateCause cause) {
    return transferBrokeOff(cause) ? kBrokeOff : int(cause);
}

inline int endOf(const UpdateOutcome& outcome) {
    return endOf(outcome.cause);
}

}  // namespace mq::test
