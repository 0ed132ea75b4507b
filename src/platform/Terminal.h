// The terminal the command line runs in: whether its input and output are one, how wide the
// output is, its Ctrl-C, the request to end (SIGTERM) and its going away (SIGHUP, the console
// window closed). A handler runs as a signal handler on Linux and on the console's control
// thread on Windows, so it may touch only lock-free atomics and the *FromHandler functions here.
#pragma once

#include <cstdint>

namespace mq {

bool inputIsTerminal();
bool outputIsTerminal();
// Waits up to `timeoutMs` for standard input to hold an answer (or its end) and says whether it
// does; false when the time ran out or a signal came first, so that the caller can look at what
// the signal said before it waits again. On Windows true at once: the console's own read returns
// on Ctrl-C.
bool inputReady(int timeoutMs);
// The columns of the terminal standard output goes to; without one (a pipe, a file) a positive
// $COLUMNS, and otherwise 80.
int outputColumns();
// Lets standard output move the cursor with escape sequences (the units' lines redrawn in place).
// Terminals on Linux always can; a Windows console is switched to it, and false comes back when
// it cannot be (an old console), so the caller writes plain lines instead.
bool outputMovesCursor();

enum class Interruption {
    CtrlC,       // SIGINT; Ctrl-C or Ctrl-Break on Windows
    EndRequest,  // SIGTERM (kill, a service manager)
    Hangup,      // SIGHUP: the terminal is gone; on Windows its console window is being closed
};
using InterruptHandler = void (*)(Interruption);
// Calls `handler` on each of them from now until releaseInterrupts(), which gives them back to
// whoever had them before. One handler at a time. On Windows a closed console window ends the
// program once the handler has returned, or after 5 s whatever it does: the handler's thread
// is held until releaseInterrupts(), so the program goes on for as long as Windows lets it.
void catchInterrupts(InterruptHandler handler);
void releaseInterrupts();

void writeErrorFromHandler(const char* text);
// A monotonic clock in milliseconds.
int64_t monotonicMsFromHandler();
[[noreturn]] void exitFromHandler(int code);

}  // namespace mq
