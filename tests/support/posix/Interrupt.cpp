// SIGINT through kill(2), which is what the terminal sends on Ctrl-C.
#include "Interrupt.h"

#include <signal.h>
#include <sys/types.h>

namespace mq::test {

bool systemCanInterrupt() {
    return true;
}

bool interruptProcess(int64_t pid) {
    return ::kill(static_cast<pid_t>(pid), SIGINT) == 0;
}

}  // namespace mq::test
