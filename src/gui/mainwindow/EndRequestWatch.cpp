// The notifier on the self-pipe: each time it becomes readable the pending requests are read
// away and answered once.
#include "mainwindow/EndRequestWatch.h"

#include <QSocketNotifier>

#include "EndRequests.h"

namespace mq {

EndRequestWatch::EndRequestWatch(std::function<void()> onRequest)
    : onRequest_(std::move(onRequest)) {
    const int fd = catchEndRequests();
    if (fd < 0) {
        return;
    }
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        if (takeEndRequests() && onRequest_) {
            onRequest_();
        }
    });
}

EndRequestWatch::~EndRequestWatch() {
    delete notifier_;
    releaseEndRequests();
}

}  // namespace mq
