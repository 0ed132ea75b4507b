// The simulated bus and the connections opened on it.
#include "SimTransport.h"

#include <algorithm>

#include "SimInstrument.h"

namespace mq::sim {

namespace {

// A connection to the instrument; it dies when the instrument leaves the bus or restarts,
// as a real handle does, and a later re-plug does not revive it.
class SimConnection : public HidConnection {
  public:
    // Made with the instrument's lock held.
    SimConnection(SimInstrument* instrument, std::shared_ptr<std::atomic<int>> alive)
        : instrument_(instrument),
          generation_(instrument != nullptr ? instrument->generation() : 0),
          alive_(std::move(alive)) {
        ++*alive_;
    }
    ~SimConnection() override { --*alive_; }

    // A restart bumps the instrument's generation, so this handle keeps failing with -1 even after
    // the instrument is back on the bus; a connection opened on an entry without an instrument
    // fails every write and read the same way.
    int write(const uint8_t* data, size_t length) override {
        if (instrument_ == nullptr) {
            return -1;
        }
        // The instrument's lock is taken before the liveness check so presence and generation
        // cannot change between the check and the exchange; the lock is passed on so receive can
        // work with it while it runs.
        std::unique_lock<std::recursive_mutex> lock(instrument_->mutex());
        if (!live()) {
            return -1;
        }
        return instrument_->receive(data, length, &lock);
    }

    // Returns -1 on a dead handle, 0 when no reply came within timeoutMs, or else the bytes
    // copied, cut to `length`.
    int read(uint8_t* buffer, size_t length, int timeoutMs) override {
        if (instrument_ == nullptr) {
            return -1;
        }
        std::unique_lock<std::recursive_mutex> lock(instrument_->mutex());
        if (!live()) {
            return -1;
        }
        HidReport reply{};
        if (!instrument_->takeReply(reply, timeoutMs, &lock)) {
            return 0;
        }
        const size_t n = std::min(length, reply.size());
        std::copy_n(reply.begin(), n, buffer);
        // Byte 0 of the buffer is set to 0 whatever the reply held there.
        buffer[0] = 0;
        return static_cast<int>(n);
    }

  private:
    bool live() const {
        return instrument_ != nullptr && instrument_->present() &&
               instrument_->generation() == generation_;
    }
    SimInstrument* instrument_;
    int generation_;
    std::shared_ptr<std::atomic<int>> alive_;
};

}  // namespace

// The three plain entries come first: the keyboard cannot be opened, and "mq-418" and "MQ-418 "
// differ from the instrument's product only by case or a trailing space. The instrument's entry
// has an empty path because its path is read from the instrument itself.
SimTransport SimTransport::withInstrument(SimInstrument& instrument) {
    SimTransport bus;
    bus.add({"/dev/hidraw0", "USB Keyboard", false, nullptr});
    bus.add({"/dev/hidraw1", "mq-418", true, nullptr});
    bus.add({"/dev/hidraw2", "MQ-418 ", true, nullptr});
    bus.add({"", "MQ-418", true, &instrument});
    return bus;
}

void SimTransport::add(Entry entry) {
    const std::lock_guard<std::mutex> lock(*entriesMutex_);
    entries_.push_back(std::move(entry));
}

std::vector<SimTransport::Entry> SimTransport::snapshot() const {
    const std::lock_guard<std::mutex> lock(*entriesMutex_);
    return entries_;
}

std::vector<HidDeviceInfo> SimTransport::enumerate() {
    // Counted before the snapshot is taken, so a listing counted after a change to the bus also
    // sees that change.
    ++*listings_;
    std::vector<HidDeviceInfo> devices;
    for (const Entry& entry : snapshot()) {
        const SimInstrument* instrument = entry.instrument;
        if (instrument == nullptr) {
            devices.push_back({entry.path, entry.product});
            continue;
        }
        const std::lock_guard<std::recursive_mutex> lock(instrument->mutex());
        // An instrument that has left the bus is not listed at all, while plain entries are always
        // listed.
        if (instrument->present()) {
            devices.push_back({instrument->path(), entry.product, instrument->port,
                               instrument->listedUsbSerial()});
        }
    }
    return devices;
}

// The first entry that is present and matches `path` decides the result; an entry that cannot be
// opened yields null and records whether the refusal was for want of permission.
std::unique_ptr<HidConnection> SimTransport::open(const std::string& path) {
    lastOpenDenied_ = false;
    for (const Entry& entry : snapshot()) {
        // Left empty for plain entries; for an instrument, the lock is held while its presence is
        // checked and the connection is built, as the connection's constructor expects.
        std::unique_lock<std::recursive_mutex> lock;
        if (entry.instrument != nullptr) {
            lock = std::unique_lock<std::recursive_mutex>(entry.instrument->mutex());
        }
        const bool present = entry.instrument == nullptr || entry.instrument->present();
        const std::string entryPath =
            entry.instrument == nullptr ? entry.path : entry.instrument->path();
        if (present && entryPath == path) {
            if (!entry.openable) {
                lastOpenDenied_ = entry.denied;
                return nullptr;
            }
            ++*opens_;
            return std::make_unique<SimConnection>(entry.instrument, alive_);
        }
    }
    return nullptr;
}

}  // namespace mq::sim
