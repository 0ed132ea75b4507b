// The simulated instrument's dispatch of reports and its answers.
#include "SimInstrument.h"

#include <algorithm>

#include "ports/Clock.h"

namespace mq::sim {

SimInstrument::SimInstrument() {
    // pages[0] is created here and filled with 0xFF; setSerial then overwrites bytes 240..255
    // only.
    pages[0].fill(0xFF);
    setSerial("MQ418-000123");
}

std::string SimInstrument::path() const {
    // node_ goes up at each restart and plug: node 3 gives "/dev/hidraw3", and after one restart
    // "/dev/hidraw4".
    return "/dev/hidraw" + std::to_string(node_);
}

bool SimInstrument::present() const {
    // Without a clock backAt_ stays 0 and a restart never hides the unit; present_ alone decides.
    return present_ && (clock_ == nullptr || clock_->monotonicMs() >= backAt_);
}

void SimInstrument::restart() {
    ++generation_;
    ++node_;
    // restart leaves present_ alone: the unit counts as away only until backAt_ passes, and
    // unplugged() stays false.
    backAt_ = clock_ != nullptr ? clock_->monotonicMs() + restartMs : 0;
}

void SimInstrument::plug() {
    // Input queued for the old connection does not survive the re-plug, nor a restart that
    // waited for it to be read.
    replies_.clear();
    // Cleared so that a restart still pending from the old connection cannot fire again on the new
    // one.
    restartAfterReply_ = false;
    present_ = true;
    ++generation_;
    ++node_;
}

void SimInstrument::setSerial(const std::string& serial) {
    std::array<uint8_t, 256>& page = pages[0];
    // Zeroing the whole tail first keeps a shorter serial from ending in the leftovers of a longer
    // one. At most 16 characters are copied, so "MQ418-000123" (12) leaves bytes 252..255 at 0.
    std::fill(page.begin() + 240, page.end(), 0);
    std::copy_n(serial.begin(), std::min<size_t>(serial.size(), 16), page.begin() + 240);
}

namespace {
// Lends `held` to the instrument for one call.
class LentLock {
  public:
    LentLock(std::unique_lock<std::recursive_mutex>*& slot,
             std::unique_lock<std::recursive_mutex>* held)
        : slot_(slot), previous_(slot) {
        slot_ = held;
    }
    ~LentLock() { slot_ = previous_; }
    LentLock(const LentLock&) = delete;
    LentLock& operator=(const LentLock&) = delete;

  private:
    std::unique_lock<std::recursive_mutex>*& slot_;
    std::unique_lock<std::recursive_mutex>* previous_;
};
}  // namespace

int SimInstrument::receive(const uint8_t* data, size_t length,
                           std::unique_lock<std::recursive_mutex>* held) {
    const LentLock lent(held_, held);
    return receive(data, length);
}

bool SimInstrument::takeReply(HidReport& reply, int timeoutMs,
                              std::unique_lock<std::recursive_mutex>* held) {
    const LentLock lent(held_, held);
    return takeReply(reply, timeoutMs);
}

void SimInstrument::sleepMs(int ms) {
    if (held_ != nullptr) {
        // Lets go of the caller's lock for the wait, so other threads can list the bus or use the
        // unit meanwhile; it is locked again before returning.
        held_->unlock();
    }
    clock_->sleepMs(ms);
    if (held_ != nullptr) {
        held_->lock();
    }
}

int SimInstrument::receive(const uint8_t* data, size_t length) {
    if (onReceive) {
        // onReceive runs and received_ counts even when the unit is away, so the numbering covers
        // refused reports too.
        onReceive(received_);
    }
    ++received_;
    if (!present()) {
        return -1;
    }
    // Pacing comes before logging and before any fault, so a hung or short-written report still
    // uses up a frame.
    pace();
    HidReport report{};
    std::copy_n(data, std::min(length, report.size()), report.begin());
    log_.push_back({true, report});
    if (hung_) {
        return static_cast<int>(length);
    }
    if (shortWrites_ > 0) {
        --shortWrites_;
        return std::min(shortWriteBytes_, static_cast<int>(length));
    }
    // hangAfter(2) lets two reports through (2 goes to 1, then to 0) and the third finds 0 and
    // hangs without being acted on.
    if (hangAfter_ == 0) {
        hangAfter_ = -1;
        hung_ = true;
        return static_cast<int>(length);
    }
    if (hangAfter_ > 0) {
        --hangAfter_;
    }
    dispatch(report);
    // vanishAfter(1) acts on the first report, queues its reply and then leaves the bus; that
    // reply stays in replies_.
    if (vanishAfter_ > 0 && --vanishAfter_ == 0) {
        vanishAfter_ = -1;
        present_ = false;
    }
    return static_cast<int>(length);
}

void SimInstrument::pace() {
    if (paceMs <= 0 || clock_ == nullptr) {
        return;
    }
    const int64_t now = clock_->monotonicMs();
    // nextFrame_ starts at INT64_MIN, so the first report is taken at once. With paceMs 8: a
    // report at 100 is taken at once and the next frame is 108; one at 103 sleeps 5 and moves the
    // frame to 116; one at 130 is taken at once and moves it to 138.
    const int64_t takenAt = std::max(nextFrame_, now);
    if (takenAt > now) {
        sleepMs(static_cast<int>(takenAt - now));
    }
    nextFrame_ = takenAt + paceMs;
}

bool SimInstrument::takeReply(HidReport& reply, int timeoutMs) {
    if (clock_ == nullptr) {
        // Without a clock the oldest reply comes back at once, whatever its dueAt and the timeout.
        return popReply(reply);
    }
    const int64_t now = clock_->monotonicMs();
    const int64_t limit = now + std::max(timeoutMs, 0);
    // Example: replyDelayMs 50, a reply queued at 1000 and a read at 1010. With timeout 30 the
    // limit is 1040 < 1050, so it sleeps 30 and returns false. With timeout 100 it sleeps 40 and
    // pops.
    if (replies_.empty() || replies_.front().dueAt > limit) {
        if (timeoutMs > 0) {
            sleepMs(timeoutMs);
        }
        return false;
    }
    if (replies_.front().dueAt > now) {
        sleepMs(static_cast<int>(replies_.front().dueAt - now));
    }
    return popReply(reply);
}

bool SimInstrument::popReply(HidReport& reply) {
    if (replies_.empty()) {
        return false;
    }
    reply = replies_.front().report;
    replies_.pop_front();
    // The restart waits until the last queued reply has been read. It then plugs the unit back
    // under a new node and generation.
    if (restartAfterReply_ && replies_.empty()) {
        restartAfterReply_ = false;
        plug();
    }
    return true;
}

std::string SimInstrument::listedUsbSerial() const {
    return loaderUsbSerial && loader.inUpdateMode() ? *loaderUsbSerial : usbSerial;
}

std::vector<HidReport> SimInstrument::written() const {
    std::vector<HidReport> written;
    for (const LogEntry& entry : log_) {
        if (entry.in) {
            written.push_back(entry.report);
        }
    }
    return written;
}

void SimInstrument::queueReply(const HidReport& answer) {
    // A silent unit neither logs nor queues, so its replies are missing from log() as well.
    if (silent_) {
        return;
    }
    HidReport reply = answer;
    if (garble_ > 0) {
        --garble_;
        // Byte 0 (the report ID) is kept; the other bytes get a fixed pattern that depends only on
        // their position.
        for (size_t i = 1; i < reply.size(); ++i) {
            reply[i] = static_cast<uint8_t>(0xE5 ^ (i * 37));
        }
    }
    log_.push_back({false, reply});
    const int64_t now = clock_ != nullptr ? clock_->monotonicMs() : 0;
    replies_.push_back({reply, now + replyDelayMs});
}

void SimInstrument::replyStatus(uint8_t status) {
    HidReport reply{};
    reply[kStatusByte] = status;
    queueReply(reply);
}

std::string SimInstrument::requestText(const HidReport& report) {
    std::string text;
    // Text stops at CR (13), a NUL or the end of the report, whichever comes first.
    for (size_t i = kPayload; i < report.size() && report[i] != 13 && report[i] != 0; ++i) {
        text.push_back(static_cast<char>(report[i]));
    }
    return text;
}

void SimInstrument::dispatch(const HidReport& report) {
    if (report[1] == kCommandReport && loader.inUpdateMode()) {
        ++commandsInLoader;
        // answerUnasked_ stays pending here, so it waits for a later report outside update mode.
        return;  // only the loader runs, and it answers nothing
    }
    if (report[1] == kCommandReport) {
        command(report);
    } else if (SimLoader::isLoaderCommand(report[1])) {
        // A loader report that restarts the interface gets no unasked answer; only one that does
        // not restart it can use the pending answerUnasked_.
        if (loader.handle(report)) {
            restart();
        } else if (answerUnasked_) {
            answerUnasked_ = false;
            replyStatus(1);
        }
    } else if (answerUnasked_) {
        answerUnasked_ = false;
        replyStatus(1);
    }
}

void SimInstrument::command(const HidReport& report) {
    std::optional<HidReport> lumetraReply;
    // lumetra sees every command report first. A report it claims gets nothing else, and
    // answerUnasked_ only applies when it queued no reply.
    if (lumetra.handle(report, pages, lumetraReply)) {
        if (lumetraReply) {
            queueReply(*lumetraReply);
        } else if (answerUnasked_) {
            answerUnasked_ = false;
            replyStatus(1);
        }
        return;
    }
    HidReport reply{};
    switch (report[2]) {
        case op::kVersion:
            std::copy_n(version.begin(), std::min<size_t>(version.size(), 62),
                        reply.begin() + kPayload);
            queueReply(reply);
            return;
        case op::kReadBlock: {
            const auto page = pages.find(report[3]);
            // The block number is masked to 0..7, so block 9 reads block 1. A page that does not
            // exist reads as zeros.
            const int block = report[4] & 7;
            if (page != pages.end()) {
                std::copy_n(page->second.begin() + 32 * block, 32, reply.begin() + kPayload);
            }
            queueReply(reply);
            return;
        }
        case op::kCommand: {
            const std::string text = requestText(report);
            commands.push_back(text);
            bool restart = false;
            const auto listed = commandStatus.find(text);
            uint8_t status = 0;
            // Test-point texts skip the analyser. For the others the analyser always runs, so its
            // state changes even when commandStatus overrides the status it returns.
            if (SimTestPoints::handles(text)) {
                status = listed == commandStatus.end() ? testPoints.take(text) : listed->second;
            } else {
                status = analyser.command(text, restart);
                status = listed == commandStatus.end() ? status : listed->second;
            }
            replyStatus(status);
            // The restart needs a reply to pop. A refused command (status 0) or a silent unit
            // queues none to read, so no restart is set up.
            restartAfterReply_ = restart && status != 0 && !silent_;
            return;
        }
        case op::kErase: {
            const std::string text = requestText(report);
            commands.push_back(text);
            // Only a 4-character text is parsed: "*FE5" gives 5. Any other length gives -1, which
            // the analyser and the eraseStatus lookup then receive.
            const int sector = text.size() == 4 ? text[3] - '0' : -1;
            const uint8_t status = analyser.erase(sector);
            const auto listed = eraseStatus.find(sector);
            replyStatus(listed == eraseStatus.end() ? status : listed->second);
            return;
        }
        case op::kQuery: {
            const std::string text = requestText(report);
            commands.push_back(text);
            const auto listed = queryReply.find(text);
            const std::string answer =
                listed == queryReply.end() ? analyser.query(text) : listed->second;
            // The answer is cut to 60 characters at kQueryReplyText; the rest of the reply stays
            // zero.
            std::copy_n(answer.begin(), std::min<size_t>(answer.size(), 60),
                        reply.begin() + kQueryReplyText);
            queueReply(reply);
            return;
        }
        case op::kRecord: {
            // The length byte is capped at 54, so at most 60 bytes (count + 6) are stored. The
            // record is kept even when recordStatus overrides the judging.
            const size_t count = std::min<size_t>(report[kPayload + 5], 54);
            records.emplace_back(report.begin() + kPayload, report.begin() + kPayload + count + 6);
            replyStatus(recordStatus ? *recordStatus
                                     : analyser.record(records.back().data(), count + 6));
            return;
        }
        case op::kClock:
            // The clock report is never answered, except by a pending answerUnasked_.
            analyser.setClock(report);
            if (answerUnasked_) {
                answerUnasked_ = false;
                replyStatus(1);
            }
            return;
        default:
            if (answerUnasked_) {
                answerUnasked_ = false;
                replyStatus(1);
            }
            return;
    }
}

}  // namespace mq::sim
