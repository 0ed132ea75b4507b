// Jobs travel to the device thread and their completions back as queued calls, so each side
// handles them in its own event loop and in posting order.
#include "device/DeviceThread.h"

#include <QCoreApplication>

#include "device/HandOff.h"
#include "protocol/DeviceLink.h"

namespace mq {

DeviceThread::DeviceThread(DeviceLink& link) : worker_(new QObject), link_(link) {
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
    auto finish = [this, done = std::move(done)] {
        if (done && !stopping_) {
            done();
        }
        if (--pending_ == 0) {
            emit becameIdle();
        }
    };
    auto run = [this, chosen = chosenUnit(), job = std::move(job),
                finish = std::move(finish)]() mutable {
        if (!stopping_) {
            runDeviceJob(link_, chosen, job);
        }
        QMetaObject::invokeMethod(this, handedOff(std::move(finish), this), Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(worker_, handedOff(std::move(run), this), Qt::QueuedConnection);
}

}  // namespace mq
