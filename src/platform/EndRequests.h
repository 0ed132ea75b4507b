// Requests from outside to end the window program (SIGTERM; SIGHUP when the terminal it was
// started from goes away), turned into bytes on a pipe that an event loop can watch: a signal
// handler may do no more than write. And the writes that fail instead of ending a program.
#pragma once

namespace mq {

// Starts catching the requests (one catcher at a time). Returns the descriptor that becomes
// readable on each request, or -1 where the system sends a window program no such requests
// (Windows: a window is asked to close by its own message).
int catchEndRequests();
// Reads away the requests that arrived; true when there was one.
bool takeEndRequests();
// Gives the requests back to the system's default (the program ends on them).
void releaseEndRequests();

// From now on a write to a reader that has gone (a closed pipe) or beyond the file size the
// user may write fails with an error the program handles (EPIPE, EFBIG) instead of ending the
// program by a signal (SIGPIPE, SIGXFSZ). Nothing to do where writes end no program.
void keepRunningWhenWritesFail();

}  // namespace mq
