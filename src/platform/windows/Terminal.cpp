// The terminal through the console API. A console is what GetConsoleMode accepts (_isatty would
// also call NUL a terminal); its width is the console window's, not the screen buffer's.
// Ctrl-C, Ctrl-Break and the console window's closing reach a console control handler, which
// Windows runs on a thread of its own; returning TRUE keeps the process alive after Ctrl-C and
// Ctrl-Break, but after the closing Windows ends it at once, so that handler returns only when
// the program gives its handler back (or never: Windows ends the program 5 s into the closing
// whatever it does).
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
    const InterruptHandler handler = installed.load();
    if (handler == nullptr) {
        return FALSE;
    }
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        handler(Interruption::CtrlC);
        return TRUE;
    }
    if (event == CTRL_CLOSE_EVENT) {
        handler(Interruption::Hangup);
        // The update goes on on the main thread for as long as this one is held.
        while (installed.load() != nullptr) {
            Sleep(50);
        }
        return TRUE;
    }
    return FALSE;
}
}  // namespace

bool inputIsTerminal() {
    return isConsole(STD_INPUT_HANDLE);
}

bool inputReady(int) {
    return true;
}

bool outputIsTerminal() {
    return isConsole(STD_OUTPUT_HANDLE);
}

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

bool outputMovesCursor() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(out, &mode) == 0) {
        return false;
    }
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

int outputColumns() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) != 0) {
        const int columns = info.srWindow.Right - info.srWindow.Left + 1;
        if (columns > 0) {
            return columns;
        }
    }
    const char* columns = std::getenv("COLUMNS");
    const long fromEnvironment = columns != nullptr ? std::strtol(columns, nullptr, 10) : 0;
    return fromEnvironment > 0 && fromEnvironment < 10000 ? static_cast<int>(fromEnvironment) : 80;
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
