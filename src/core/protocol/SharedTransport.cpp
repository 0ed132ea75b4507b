// The lanes of a shared transport.
#include "protocol/SharedTransport.h"

namespace mq {

// Gives each device thread a lane whose listing and opening reach the one inner transport under
// the shared mutex, while the connections it returns are used without that lock.
class SharedTransport::Lane : public Transport {
  public:
    explicit Lane(SharedTransport& shared) : shared_(shared) {}

    std::vector<HidDeviceInfo> enumerate() override { return shared_.enumerate(); }

    std::unique_ptr<HidConnection> open(const std::string& path) override {
        const std::lock_guard<std::mutex> lock(shared_.mutex_);
        std::unique_ptr<HidConnection> connection = shared_.inner_->open(path);
        // Read inside the lock, straight after this open, so another lane's later open cannot
        // replace the answer; a successful open is never reported as denied.
        denied_ = connection == nullptr && shared_.inner_->lastOpenDenied();
        return connection;
    }

    bool lastOpenDenied() const override { return denied_; }

  private:
    SharedTransport& shared_;
    bool denied_ = false;  // this lane's last open, whatever other lanes opened since
};

std::unique_ptr<Transport> SharedTransport::lane() {
    if (inner_ == nullptr) {
        return nullptr;
    }
    return std::make_unique<Lane>(*this);
}

std::vector<HidDeviceInfo> SharedTransport::enumerate() {
    if (inner_ == nullptr) {
        return {};
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    return inner_->enumerate();
}

}  // namespace mq
