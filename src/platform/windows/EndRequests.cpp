// A window program on Windows has no console and gets no signals: it is asked to close by its
// window's own message (WM_CLOSE, which Qt turns into a close event), so nothing is caught here.
// Writes end no program there either (there is no SIGPIPE nor SIGXFSZ).
#include "EndRequests.h"

namespace mq {

int catchEndRequests() {
    return -1;
}

bool takeEndRequests() {
    return false;
}

void releaseEndRequests() {}

void keepRunningWhenWritesFail() {}

}  // namespace mq
