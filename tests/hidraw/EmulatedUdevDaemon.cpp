// libudev's daemon test, answered by the test: this definition in the test program takes the
// place of the shared library's for the program's own calls.
#include "EmulatedUdevDaemon.h"

#include <libudev.h>

#include <atomic>

namespace {
std::atomic<bool> daemonRunning{false};
}  // namespace

namespace mq::test {

void setUdevDaemonRunning(bool running) {
    daemonRunning = running;
}

}  // namespace mq::test

extern "C" int udev_queue_get_udev_is_active(udev_queue* /*queue*/) {
    return daemonRunning ? 1 : 0;
}
