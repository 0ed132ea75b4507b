// The terminal through POSIX: isatty(3), its width from TIOCGWINSZ, SIGINT, SIGTERM and SIGHUP
// handlers installed with sigaction(2) (no SA_RESTART, so a confirmation waiting on the terminal
// returns), and only async-signal-safe calls for the handler (write, clock_gettime, _exit).
#include "Terminal.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace mq {

namespace {
InterruptHandler installed = nullptr;
struct Caught {
    int signal;
    Interruption as;
};
constexpr Caught kCaught[] = {{SIGINT, Interruption::CtrlC},
                              {SIGTERM, Interruption::EndRequest},
                              {SIGHUP, Interruption::Hangup}};
struct sigaction previous[3]{};

void onSignal(int signal) {
    const int saved = errno;
    for (const Caught& caught : kCaught) {
        if (caught.signal == signal && installed != nullptr) {
            installed(caught.as);
        }
    }
    errno = saved;
}
}  // namespace

bool inputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

bool inputReady(int timeoutMs) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, timeoutMs);
    // Another failure than a signal is left to the read, which then fails too.
    return ready > 0 || (ready < 0 && errno != EINTR);
}

bool outputIsTerminal() {
    return isatty(STDOUT_FILENO) != 0;
}

bool outputMovesCursor() {
    return outputIsTerminal();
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
    for (size_t i = 0; i < std::size(kCaught); ++i) {
        sigaction(kCaught[i].signal, &action, &previous[i]);
    }
}

void releaseInterrupts() {
    for (size_t i = 0; i < std::size(kCaught); ++i) {
        sigaction(kCaught[i].signal, &previous[i], nullptr);
    }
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
