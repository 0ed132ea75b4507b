// The window program's end requests (SIGTERM, SIGHUP; see the platform's EndRequests) as the
// Qt event loop sees them: a socket notifier on the self-pipe, which calls back on the GUI
// thread, where the main window may act on them. Where the system sends none, it watches nothing.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace mq {

class EndRequestWatch : public QObject {
    Q_OBJECT
  public:
    // Catches the requests for the lifetime of the object (one at a time) and calls `onRequest`
    // on the GUI thread for each burst of them.
    explicit EndRequestWatch(std::function<void()> onRequest);
    ~EndRequestWatch() override;
    EndRequestWatch(const EndRequestWatch&) = delete;
    EndRequestWatch& operator=(const EndRequestWatch&) = delete;

    // The system sends requests here and they are being watched.
    bool watching() const { return notifier_ != nullptr; }

  private:
    std::function<void()> onRequest_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace mq
