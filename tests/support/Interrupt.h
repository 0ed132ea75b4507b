// A Ctrl-C for a program the test started, as the terminal would send it. Windows delivers
// Ctrl-C only to programs sharing the sender's console, which a test's child under CTest (and
// under wine) has not, so there those cases are skipped.
#pragma once

#include <cstdint>

namespace mq::test {

bool systemCanInterrupt();
// Sends the interrupt to process `pid`; false when it cannot.
bool interruptProcess(int64_t pid);

}  // namespace mq::test
