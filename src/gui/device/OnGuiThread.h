// Calls from the device thread into the windows. A question (which file, go ahead, a message box
// to acknowledge) waits for its answer on the GUI thread; the GUI thread itself never waits for
// the device. Called on the GUI thread, each runs directly.
#pragma once

#include <QCoreApplication>
#include <QThread>
#include <type_traits>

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
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), call, Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { result = call(); }, Qt::BlockingQueuedConnection);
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
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

}  // namespace mq
