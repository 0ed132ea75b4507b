// What every window and procedure reaches the outside world through: the device link, the
// message boxes, the clock and the program-wide state. Built once in main()
// (or by a test) and handed to each window.
#pragma once

#include "ports/Clock.h"
#include "program/AppState.h"
#include "protocol/DeviceLink.h"
#include "texts/Messages.h"

namespace mq {

struct AppContext {
    DeviceLink& link;
    Messages& messages;
    Clock& clock;
    AppState& state;
};

}  // namespace mq
