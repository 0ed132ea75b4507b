// Jobs travel to the device thread and their completions back as queued calls, so each side
// handles them in its own event loop and in posting order.
#include "device/DeviceThread.h"

#include <QCoreApplication>

#include "device/HandOff.h"

namespace mq {

DeviceThread::DeviceThread() : worker_(new QObject) {
    thread_.setObjectName("device");
    worker_->moveToThread(&thread_);
    thread_.start();
}

DeviceThread::~DeviceThread() {
    stopping_ = true;
    thread_.quit();
    // A job may be waiting for the GUI thread to answer a question or close a box: those calls
    // are delivered here (they answer at once while stopping) so the job can end.
    while (!thread_.wait(5)) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    delete worker_;
}

void DeviceThread::post(std::function<void()> job, std::function<void()> done) {
    ++pending_;
    handOver(this);
    QMetaObject::invokeMethod(
        worker_,
        [this, job = std::move(job), done = std::move(done)]() mutable {
            takeOver(this);
            if (!stopping_) {
                job();
            }
            handOver(this);
            QMetaObject::invokeMethod(
                this,
                [this, done = std::move(done)] {
                    takeOver(this);
                    if (done && !stopping_) {
                        done();
                    }
                    if (--pending_ == 0) {
                        emit becameIdle();
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

}  // namespace mq
