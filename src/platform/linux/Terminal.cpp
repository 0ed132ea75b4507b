// The terminal through POSIX: isatty(3), its width from TIOCGWINSZ, a SIGINT handler installed with
// sigaction(2) (no SA_RESTART, so a confirmation waiting on the terminal returns), and only
// async-signal-safe calls for the handler (write, clock_gettime, _exit).
#include "Terminal.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace mq {

namespace {
InterruptHandler installed = nullptr;
struct sigaction previous {};

void onSignal(int) {
    if (installed != nullptr) {
        installed();
    }
}
}  // namespace

bool inputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

bool outputIsTerminal() {
    return isatty(STDOUT_FILENO) != 0;
}

int outputColumns() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    const char* columns = std::getenv("COLUMNS");
    const long fromEnvironment = columns != nullptr ? std::strtol(columns, nullptr, 10) : 0;
    return fromEnvironment > 0 && fromEnvironment < 10000 ? static_cast<int>(fromEnvironment) : 80;
}

void catchInterrupts(InterruptHandler handler) {
    installed = handler;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, &previous);
}

void releaseInterrupts() {
    sigaction(SIGINT, &previous, nullptr);
    installed = nullptr;
}

void writeErrorFromHandler(const char* text) {
    ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

int64_t monotonicMsFromHandler() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void exitFromHandler(int code) {
    _exit(code);
}

}  // namespace mq
