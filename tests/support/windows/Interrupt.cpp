// GenerateConsoleCtrlEvent reaches only processes attached to the caller's console, and a
// test's child has none of its own to share.
#include "Interrupt.h"

namespace mq::test {

bool systemCanInterrupt() {
    return false;
}

bool interruptProcess(int64_t /*pid*/) {
    return false;
}

}  // namespace mq::test
