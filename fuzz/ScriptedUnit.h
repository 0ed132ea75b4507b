// A unit that says whatever the fuzzer's bytes say: whether it is on the bus, whether it can be
// opened, which write it refuses, and for every read whether anything comes, how long it is
// and every byte of it. Time runs on a virtual clock that a read without an answer advances by
// its whole time limit, as a real read would wait. Every report written and every reply read
// is logged, so a run's success can be checked against what the unit really answered.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/Clock.h"
#include "ports/Transport.h"
#include "protocol/HidReport.h"

namespace mq::fuzz {

// The fuzzer's input, read front to back; past its end every byte reads 0.
class ByteSource {
  public:
    ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool exhausted() const { return pos_ >= size_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

class VirtualClock : public Clock {
  public:
    void sleepMs(int ms) override { nowMs += ms > 0 ? ms : 0; }
    LocalDateTime now() override { return {2024, 3, 5, 14, 7, 9}; }
    int64_t monotonicMs() override { return nowMs; }
    int64_t nowMs = 0;
};

// One report written, and the reply read after it (if any) before the next write.
struct Exchange {
    HidReport request{};
    int taken = 0;
    bool answered = false;
    HidReport reply{};
};

class ScriptedUnit : public Transport {
  public:
    ScriptedUnit(ByteSource& bytes, VirtualClock& clock) : bytes_(bytes), clock_(clock) {}

    // The write with this number (1 = the first) is refused: taken short, or failed when
    // `failWrite` is set. 0: every write is taken whole.
    int refuseWrite = 0;
    bool failWrite = false;

    std::vector<Exchange> log;
    int calls = 0;  // every call into the unit; a run that makes too many has hung

    // One byte per search: 0xFF nobody on the bus, 0xFE a unit whose node cannot be opened,
    // otherwise the unit, under a node and USB serial the byte chooses. The port stays.
    std::vector<HidDeviceInfo> enumerate() override {
        ++calls;
        const uint8_t choice = bytes_.next();
        if (choice == 0xFF) {
            return {};
        }
        denied_ = choice == 0xFE;
        const std::string node = "/dev/hidraw" + std::to_string(choice & 3);
        std::string serial = (choice & 4) != 0 ? "A1B2" : "";
        return {{"/dev/hidraw9", "USB Keyboard"}, {node, "MQ-418", "usb1/1-1", serial}};
    }

    std::unique_ptr<HidConnection> open(const std::string& path) override {
        ++calls;
        if (path == "/dev/hidraw9" || denied_) {
            return nullptr;
        }
        return std::make_unique<Connection>(*this);
    }

    bool lastOpenDenied() const override { return denied_; }

  private:
    class Connection : public HidConnection {
      public:
        explicit Connection(ScriptedUnit& unit) : unit_(unit) {}
        int write(const uint8_t* data, size_t length) override { return unit_.write(data, length); }
        int read(uint8_t* buffer, size_t length, int timeoutMs) override {
            return unit_.read(buffer, length, timeoutMs);
        }

      private:
        ScriptedUnit& unit_;
    };

    int write(const uint8_t* data, size_t length) {
        ++calls;
        Exchange exchange;
        std::copy_n(data, std::min(length, exchange.request.size()), exchange.request.begin());
        exchange.taken = static_cast<int>(length);
        if (static_cast<int>(log.size()) + 1 == refuseWrite) {
            exchange.taken = failWrite ? -1 : static_cast<int>(length) - 1;
        }
        log.push_back(exchange);
        return exchange.taken;
    }

    // First byte: what comes. 0 or past the input's end: nothing within the limit; 1: the
    // read fails (the unit left); otherwise a reply of 1..65 bytes from the input, due
    // (byte & 0x0F) * 100 ms from now. A reply due after the limit stays in the input, as a
    // late report would, and is what a later read gets.
    int read(uint8_t* buffer, size_t length, int timeoutMs) {
        ++calls;
        const int64_t limit = std::max(timeoutMs, 0);
        if (!pending_) {
            const uint8_t kind = bytes_.exhausted() ? 0 : bytes_.next();
            if (kind == 0) {
                clock_.nowMs += limit;
                return 0;
            }
            if (kind == 1) {
                return -1;
            }
            Pending reply;
            reply.dueAt = clock_.nowMs + (kind & 0x0F) * 100;
            reply.size = 1 + bytes_.next() % kReportSize;
            for (size_t i = 1; i < reply.size; ++i) {
                reply.report[i] = bytes_.next();
            }
            pending_ = reply;
        }
        if (pending_->dueAt > clock_.nowMs + limit) {
            clock_.nowMs += limit;
            return 0;
        }
        clock_.nowMs = std::max(clock_.nowMs, pending_->dueAt);
        const Pending reply = *pending_;
        pending_.reset();
        const size_t n = std::min(length, reply.size);
        std::copy_n(reply.report.begin(), n, buffer);
        // A read without a time limit is the link discarding stray input before a write; only
        // a reply the link waited for answers the report before it.
        if (timeoutMs > 0 && !log.empty() && !log.back().answered) {
            log.back().answered = true;
            log.back().reply = reply.report;
        }
        return static_cast<int>(n);
    }

    struct Pending {
        HidReport report{};
        size_t size = 0;
        int64_t dueAt = 0;
    };

    ByteSource& bytes_;
    VirtualClock& clock_;
    bool denied_ = false;
    std::optional<Pending> pending_;
};

}  // namespace mq::fuzz
