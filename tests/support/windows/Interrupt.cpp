// GenerateConsoleCtrlEvent reaches only processes attached to the caller's console, and a
// test's child started through QProcess has none of its own to share (under wine the console a
// test starts with takes no control events at all). tests/windows/test_windows_console.cpp
// makes itself a console and presses Ctrl-C on mq418 there.
#include "Interrupt.h"

namespace mq::test {

bool systemCanInterrupt() {
    return false;
}

bool interruptProcess(int64_t /*pid*/) {
    return false;
}

}  // namespace mq::test
