// Calls from the device thread into the windows. A question (which file, go ahead, a message box
// to acknowledge) waits for its answer on the GUI thread; the GUI thread itself never waits for
// the device. Called on the GUI thread, each runs directly.
#pragma once

#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <mutex>
#include <type_traits>

#include "device/HandOff.h"

namespace mq {

inline bool onGuiThread() {
    return QCoreApplication::instance() == nullptr ||
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Hands `call` to the GUI thread without waiting for it.
template <class Call>
void tellGuiThread(Call call) {
    if (onGuiThread()) {
        call();
        return;
    }
    QCoreApplication* gui = QCoreApplication::instance();
    QMetaObject::invokeMethod(gui, handedOff(std::move(call), gui), Qt::QueuedConnection);
}

// Runs `call` on the GUI thread and returns its result; the calling device job waits meanwhile.
// The answer comes back under a lock of the standard library, which every tool sees.
template <class Call>
auto askGuiThread(Call call) -> std::invoke_result_t<Call> {
    using Result = std::invoke_result_t<Call>;
    if (onGuiThread()) {
        return call();
    }
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::conditional_t<std::is_void_v<Result>, bool, Result> result{};
    tellGuiThread([&] {
        if constexpr (std::is_void_v<Result>) {
            call();
        } else {
            result = call();
        }
        // Told while the lock is held: once it is let go, this side touches nothing of the
        // asking thread's, which may return at once.
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        answered.notify_one();
    });
    std::unique_lock<std::mutex> lock(mutex);
    answered.wait(lock, [&] { return done; });
    if constexpr (!std::is_void_v<Result>) {
        return result;
    }
}

}  // namespace mq
