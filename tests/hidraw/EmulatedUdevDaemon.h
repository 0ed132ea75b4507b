// Whether a test process counts the udev daemon as running. The testbed sends on the "udev"
// source what a daemon would, but libudev tells whether the daemon runs by looking for its
// control socket, which the preload does not emulate: a test linking this file answers instead.
#pragma once

namespace mq::test {

// What libudev's daemon test answers from now on in this process (at first: not running).
void setUdevDaemonRunning(bool running);

}  // namespace mq::test
