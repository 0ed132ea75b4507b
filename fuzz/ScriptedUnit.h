// One MQ-418 on the fuzzer's bus, answering whatever the fuzzer's bytes say: for every read
// whether anything comes, how long it is, every byte of it and when it is due. A reply due after
// the read's time limit stays queued for a later read, as a late report does, until the unit
// leaves the bus: a unit that comes back has nothing queued for the connection it left behind.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "FuzzInput.h"
#include "protocol/HidReport.h"

namespace mq::fuzz {

class ScriptedUnit {
  public:
    ScriptedUnit(ByteSource& bytes, VirtualClock& clock) : bytes_(bytes), clock_(clock) {}

    // How often the unit has left the bus (or been listed anew, as after a restart): a
    // connection opened before its last departure is dead, as a real node that went away.
    int generation() const { return generation_; }
    void leave() {
        ++generation_;
        pending_.reset();
    }

    // First byte: what comes. 0 or past the input's end: nothing within the limit; 1: the read
    // fails (the unit is leaving); otherwise a reply of 1..65 bytes from the input, due
    // (byte & 0x0F) * 100 ms from now. Returns what a HID read returns; a reply read is in
    // `reply` too, whole, for the log.
    int read(uint8_t* buffer, size_t length, int timeoutMs, HidReport& reply) {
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
            Pending due;
            due.dueAt = clock_.nowMs + (kind & 0x0F) * 100;
            due.size = 1 + bytes_.next() % kReportSize;
            for (size_t i = 1; i < due.size; ++i) {
                due.report[i] = bytes_.next();
            }
            pending_ = due;
        }
        if (pending_->dueAt > clock_.nowMs + limit) {
            clock_.nowMs += limit;
            return 0;
        }
        clock_.nowMs = std::max(clock_.nowMs, pending_->dueAt);
        const Pending due = *pending_;
        pending_.reset();
        const size_t n = std::min(length, due.size);
        std::copy_n(due.report.begin(), n, buffer);
        reply = due.report;
        return static_cast<int>(n);
    }

  private:
    struct Pending {
        HidReport report{};
        size_t size = 0;
        int64_t dueAt = 0;
    };

    ByteSource& bytes_;
    VirtualClock& clock_;
    int generation_ = 0;
    std::optional<Pending> pending_;
};

}  // namespace mq::fuzz
