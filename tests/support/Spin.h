// Lets wall-clock time pass without running an event loop, so no timer can fire meanwhile: how a
// test shows a running timer was left alone, whatever the load of the machine.
#pragma once

#include <chrono>

namespace mq::test {

inline void spinMs(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
    }
}

}  // namespace mq::test
