// The self-pipe: SIGTERM and SIGHUP handlers write one byte to a non-blocking pipe whose read
// end the window program's event loop watches. SA_RESTART keeps the event loop's own system
// calls from failing with EINTR.
#include "EndRequests.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace mq {

namespace {
int pipeEnds[2] = {-1, -1};
struct sigaction previousTerm {};
struct sigaction previousHangup {};

void onEndRequest(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request: this one may be dropped.
    ssize_t ignored = ::write(pipeEnds[1], &byte, 1);
    (void)ignored;
    errno = saved;
}
}  // namespace

int catchEndRequests() {
    if (pipeEnds[0] >= 0) {
        return pipeEnds[0];
    }
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return -1;
    }
    struct sigaction action {};
    action.sa_handler = onEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGHUP, &action, &previousHangup);
    return pipeEnds[0];
}

bool takeEndRequests() {
    if (pipeEnds[0] < 0) {
        return false;
    }
    bool any = false;
    char bytes[64];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], bytes, sizeof bytes)) > 0) {
        any = true;
    }
    return any;
}

void releaseEndRequests() {
    if (pipeEnds[0] < 0) {
        return;
    }
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGHUP, &previousHangup, nullptr);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void keepRunningWhenWritesFail() {
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
}

}  // namespace mq
