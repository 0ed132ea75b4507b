// A fuzz target's requirement: a failed one is said on standard error with its file and line,
// and the process aborts, so libFuzzer keeps the input that led there.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace mq::fuzz {

inline void check(bool condition, const char* file, int line) {
    if (!condition) {
        std::fprintf(stderr, "%s:%d: requirement failed\n", file, line);
        std::abort();
    }
}

}  // namespace mq::fuzz

#define require(condition) ::mq::fuzz::check((condition), __FILE__, __LINE__)
