// Marks the points where one thread hands data to another through Qt's event queue. Qt's locks
// are invisible to ThreadSanitizer unless Qt itself is built with it (Debian's is not), so a
// sanitized build would take every hand-off for a race; with these marks it sees the order the
// queue really gives, and a race in the program's own code still stands out. Elsewhere they
// compile to nothing.
#pragma once

#include <utility>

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

// A call for another thread. Each time it is moved or copied (into Qt's queued call too) it
// hands over what was written so far, itself included: the mark is its last member, so it is
// moved last. The receiving thread takes it over before the call runs and hands it back after;
// whichever thread drops Qt's last reference to it takes that over before its captures go.
template <class Call>
class HandedOff {
  public:
    HandedOff(Call call, const void* token) : call_(std::move(call)), mark_(token) {}
    auto operator()() {
        mark_.take();
        const GiveBack giveBack{mark_};
        return call_();
    }

  private:
    class Mark {
      public:
        explicit Mark(const void* token) : token_(token) { handOver(token_); }
        Mark(const Mark& other) : token_(other.token_) { handOver(token_); }
        Mark(Mark&& other) noexcept : token_(other.token_) { handOver(token_); }
        Mark& operator=(const Mark&) = delete;
        Mark& operator=(Mark&&) = delete;
        // Destroyed first (declared last), before the captures it guards.
        ~Mark() { takeOver(token_); }
        void take() const { takeOver(token_); }
        void give() const { handOver(token_); }

      private:
        const void* token_;
    };
    struct GiveBack {
        const Mark& mark;
        ~GiveBack() { mark.give(); }
    };
    Call call_;
    Mark mark_;
};

template <class Call>
HandedOff<Call> handedOff(Call call, const void* token) {
    return HandedOff<Call>(std::move(call), token);
}

}  // namespace mq
