// Calls from the device thread into the windows. A question (which file, go ahead, a message box
// to acknowledge) waits for its answer on the GUI thread; the GUI thread itself never waits for
// the device. Called on the GUI thread, each runs directly.
#pragma once

#include <QCoreApplication>
#include <QThread>
#include <type_traits>

#include "device/HandOff.h"

namespace mq {

inline bool onGuiThread() {
    return QCoreApplication::instance() == nullptr ||
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs `call` on the GUI thread and returns its result; the calling device job waits meanwhile.
template <class Call>
auto askGuiThread(Call call) -> std::invoke_result_t<Call> {
    using Result = std::invoke_result_t<Call>;
    if (onGuiThread()) {
        return call();
    }
    // The call reads what this thread captured and leaves its result on this thread's stack.
    const void* token = &call;
    handOver(token);
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                takeOver(token);
                call();
                handOver(token);
            },
            Qt::BlockingQueuedConnection);
        takeOver(token);
    } else {
        Result result{};
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                takeOver(token);
                result = call();
                handOver(token);
            },
            Qt::BlockingQueuedConnection);
        takeOver(token);
        return result;
    }
}

// Hands `call` to the GUI thread without waiting for it.
template <class Call>
void tellGuiThread(Call call) {
    if (onGuiThread()) {
        call();
        return;
    }
    QCoreApplication* gui = QCoreApplication::instance();
    handOver(gui);
    QMetaObject::invokeMethod(
        gui,
        [gui, call = std::move(call)]() mutable {
            takeOver(gui);
            call();
        },
        Qt::QueuedConnection);
}

}  // namespace mq
