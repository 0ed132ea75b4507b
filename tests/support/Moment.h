// A moment of a run the device thread waits at while the GUI thread looks at the windows as they
// stand then (draws them, reads them as a screen reader does): the run goes on once released.
#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>

namespace mq::test {

class Moment {
  public:
    // On the device thread: waits until the GUI thread has released the moment named `name`.
    void hold(const QString& name) {
        std::unique_lock<std::mutex> lock(mutex_);
        due_ = name;
        changed_.wait(lock, [&] { return due_.isEmpty(); });
    }
    // On the GUI thread: the moment waiting to be looked at, if any.
    QString due() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return due_;
    }
    void release() {
        const std::lock_guard<std::mutex> lock(mutex_);
        due_.clear();
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    QString due_;
};

}  // namespace mq::test
