// The terminal through the console API. A console is what GetConsoleMode accepts (_isatty would
// also call NUL a terminal). Ctrl-C and Ctrl-Break reach a console control handler, which
// Windows runs on a thread of its own; returning TRUE keeps the process alive.
#include "Terminal.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace mq {

namespace {
std::atomic<InterruptHandler> installed{nullptr};

bool isConsole(DWORD which) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

BOOL WINAPI onControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    const InterruptHandler handler = installed.load();
    if (handler == nullptr) {
        return FALSE;
    }
    handler();
    return TRUE;
}
}  // namespace

bool inputIsTerminal() {
    return isConsole(STD_INPUT_HANDLE);
}

bool outputIsTerminal() {
    return isConsole(STD_OUTPUT_HANDLE);
}

void catchInterrupts(InterruptHandler handler) {
    installed = handler;
    SetConsoleCtrlHandler(onControl, TRUE);
}

void releaseInterrupts() {
    SetConsoleCtrlHandler(onControl, FALSE);
    installed = nullptr;
}

void writeErrorFromHandler(const char* text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written,
              nullptr);
}

int64_t monotonicMsFromHandler() {
    return static_cast<int64_t>(GetTickCount64());
}

void exitFromHandler(int code) {
    std::_Exit(code);
}

}  // namespace mq
