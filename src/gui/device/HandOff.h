// Marks the points where one thread hands data to another through Qt's event queue. Qt's locks
// are invisible to ThreadSanitizer unless Qt itself is built with it (Debian's is not), so a
// sanitized build would take every hand-off for a race; with these marks it sees the order the
// queue really gives, and a race in the program's own code still stands out. Elsewhere they
// compile to nothing.
#pragma once

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace mq {

// What this thread did so far is handed over with `token`.
inline void handOver([[maybe_unused]] const void* token) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(token));
#endif
}

// What the thread that handed `token` over did before it is seen by this one.
inline void takeOver([[maybe_unused]] const void* token) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(token));
#endif
}

}  // namespace mq
