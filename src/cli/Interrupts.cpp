// The handler of Ctrl-C, SIGTERM and SIGHUP, and the gate. The handler runs as a signal handler
// (or, on Windows, on the console's own thread), so the few flags it shares with the program are
// lock-free atomics, and it calls only what the platform's Terminal allows a handler.
#include "Interrupts.h"

#include <atomic>
#include <cstdint>

#include "ExitCodes.h"
#include "Terminal.h"

namespace mq::cli {

namespace {

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<int64_t>::is_always_lock_free,
              "a signal handler may use lock-free atomics only");

constexpr int64_t kNoWarningYet = INT64_MIN / 2;
// How many units are being erased and written now, and whether the run has several.
std::atomic<int> erasingUnits{0};
std::atomic<int> several{0};
std::atomic<int> stopAsked{0};
std::atomic<int> stoppedBy{static_cast<int>(Interruption::CtrlC)};
std::atomic<int> hungUp{0};
std::atomic<int64_t> lastWarningMs{kNoWarningYet};

constexpr int kSecondPressMs = 2000;

// A Ctrl-C and a SIGTERM are one kind of request: stop if that is safe. A hangup asks nothing:
// the terminal is gone, and the update goes on to its end with no one to ask or tell.
void onInterrupt(Interruption what) {
    if (what == Interruption::Hangup) {
        hungUp = 1;
        return;
    }
    // Every unit not erasing stops; one being erased ends its step whatever is asked here.
    if (stopAsked.exchange(1) == 0) {
        stoppedBy = static_cast<int>(what);
    }
    if (erasingUnits.load() == 0) {
        writeErrorFromHandler(
            several.load() != 0
                ? "\nmq418: stopping: no unit begins another step; nothing more will be erased.\n"
                : "\nmq418: stopping: nothing has been erased.\n");
        return;
    }
    const int64_t nowMs = monotonicMsFromHandler();
    const int64_t sinceMs = nowMs - lastWarningMs.load();
    if (sinceMs >= 0 && sinceMs <= kSecondPressMs) {
        writeErrorFromHandler(
            "\nmq418: stopped in the middle of the update: the unit holds no whole firmware. "
            "Run the update again.\n");
        exitFromHandler(code(ExitCode::Failed));
    }
    lastWarningMs = nowMs;
    if (several.load() != 0) {
        writeErrorFromHandler(
            "\nmq418: stopping: each unit being erased and written ends the step it is in, as "
            "stopping it now leaves it without firmware; no unit begins another step, and no "
            "other unit is started. A second SIGTERM or Ctrl-C within 2 s stops them anyway.\n");
        return;
    }
    writeErrorFromHandler(
        what == Interruption::EndRequest
            ? "\nmq418: asked to end (SIGTERM) while the unit is being erased and written: "
              "stopping now leaves it without firmware, so the update goes on. A second SIGTERM "
              "or Ctrl-C within 2 s stops it anyway.\n"
            : "\nmq418: the unit is being erased and written: stopping now leaves it without "
              "firmware, so the update goes on. Press Ctrl-C again within 2 s to stop anyway.\n");
}

class GatedConnection : public HidConnection {
  public:
    GatedConnection(std::unique_ptr<HidConnection> inner, const UnitStop& interrupts)
        : inner_(std::move(inner)), interrupts_(interrupts) {}
    int write(const uint8_t* data, size_t length) override {
        if (interrupts_.stopRequested()) {
            return -1;
        }
        return inner_->write(data, length);
    }
    int read(uint8_t* buffer, size_t length, int timeoutMs) override {
        return inner_->read(buffer, length, timeoutMs);
    }

  private:
    std::unique_ptr<HidConnection> inner_;
    const UnitStop& interrupts_;
};

}  // namespace

Interrupts::Interrupts() {
    erasingUnits = 0;
    several = 0;
    stopAsked = 0;
    stoppedBy = static_cast<int>(Interruption::CtrlC);
    hungUp = 0;
    lastWarningMs = kNoWarningYet;
    // A confirmation waiting on the terminal returns on Ctrl-C, and counts as "no".
    catchInterrupts(onInterrupt);
}

Interrupts::~Interrupts() {
    releaseInterrupts();
}

void Interrupts::severalUnits() {
    several = 1;
}

void UnitStop::erasingBegins() {
    // A stop asked for before this point has already closed the gate; the erase never goes.
    if (!erasing_ && !run_.stopRequested()) {
        erasing_ = true;
        ++erasingUnits;
    }
}

void UnitStop::stepEnded() {
    if (erasing_) {
        erasing_ = false;
        --erasingUnits;
    }
}

UnitStop::~UnitStop() {
    stepEnded();
}

bool Interrupts::stopRequested() const {
    return stopAsked != 0;
}

std::string Interrupts::stopCause() const {
    return stoppedBy.load() == static_cast<int>(Interruption::EndRequest) ? "SIGTERM" : "Ctrl-C";
}

bool Interrupts::terminalGone() const {
    return hungUp != 0;
}

std::unique_ptr<HidConnection> InterruptGate::open(const std::string& path) {
    std::unique_ptr<HidConnection> inner = inner_.open(path);
    if (inner == nullptr) {
        return nullptr;
    }
    return std::make_unique<GatedConnection>(std::move(inner), interrupts_);
}

void InterruptibleClock::sleepMs(int ms) {
    constexpr int kSliceMs = 50;
    while (ms > 0 && !interrupts_.stopRequested()) {
        const int slice = ms < kSliceMs ? ms : kSliceMs;
        inner_.sleepMs(slice);
        ms -= slice;
    }
}

}  // namespace mq::cli
