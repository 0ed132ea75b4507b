// The terminal the command line runs in: whether its input and output are one, how wide the
// output is, and its Ctrl-C.
// A Ctrl-C handler runs as a signal handler on Linux and on the console's control thread on
// Windows, so it may touch only lock-free atomics and the *FromHandler functions here.
#pragma once

#include <cstdint>

namespace mq {

bool inputIsTerminal();
bool outputIsTerminal();
// The columns of the terminal standard output goes to; without one (a pipe, a file) a positive
// $COLUMNS, and otherwise 80.
int outputColumns();

using InterruptHandler = void (*)();
// Calls `handler` on every Ctrl-C from now until releaseInterrupts(), which gives the key back
// to whoever had it before. One handler at a time.
void catchInterrupts(InterruptHandler handler);
void releaseInterrupts();

void writeErrorFromHandler(const char* text);
// A monotonic clock in milliseconds.
int64_t monotonicMsFromHandler();
[[noreturn]] void exitFromHandler(int code);

}  // namespace mq
