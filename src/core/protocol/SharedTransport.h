// One transport used by several device threads at once (the units of one update run or of a
// station): each thread works through a lane of its own. Listing and opening go through one lock,
// as neither every HID library's enumeration nor the "was the last open refused for want of
// permission" answer may be shared between threads; reads and writes on an open connection are
// the connection's own and run in parallel.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "ports/Transport.h"

namespace mq {

class SharedTransport {
  public:
    // `inner` null: the HID library could not be bound, and every lane is null too.
    explicit SharedTransport(Transport* inner) : inner_(inner) {}
    SharedTransport(const SharedTransport&) = delete;
    SharedTransport& operator=(const SharedTransport&) = delete;

    // A transport for one thread; it must not outlive this object.
    std::unique_ptr<Transport> lane();
    // The devices present now, listed under the lock.
    std::vector<HidDeviceInfo> enumerate();
    bool bound() const { return inner_ != nullptr; }

  private:
    class Lane;
    Transport* inner_;
    std::mutex mutex_;
};

}  // namespace mq
