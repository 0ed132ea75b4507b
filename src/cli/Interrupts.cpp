// The SIGINT handler and the gate. A handler reaches nothing but static state, so the few
// flags it shares with the program live at file scope as sig_atomic_t; it calls only
// async-signal-safe functions (clock_gettime, write, _exit).
#include "Interrupts.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

#include "ExitCodes.h"

namespace mq::cli {

namespace {

volatile sig_atomic_t erasing = 0;
volatile sig_atomic_t stopAsked = 0;
volatile sig_atomic_t lastWarningSecond = -1000;  // CLOCK_MONOTONIC seconds, coarse
volatile sig_atomic_t lastWarningMilli = 0;
struct sigaction previous {};

constexpr int kSecondPressMs = 2000;

void say(const char* text) {
    ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void onInterrupt(int) {
    if (erasing == 0) {
        stopAsked = 1;
        say("\nmq418: stopping: nothing has been erased.\n");
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long nowMs = static_cast<long>(now.tv_sec % 100000) * 1000 + now.tv_nsec / 1000000;
    const long lastMs = static_cast<long>(lastWarningSecond) * 1000 + lastWarningMilli;
    if (nowMs - lastMs >= 0 && nowMs - lastMs <= kSecondPressMs) {
        say("\nmq418: stopped in the middle of the update: the unit holds no whole firmware. "
            "Run the update again.\n");
        _exit(code(ExitCode::Failed));
    }
    lastWarningSecond = static_cast<sig_atomic_t>(now.tv_sec % 100000);
    lastWarningMilli = static_cast<sig_atomic_t>(now.tv_nsec / 1000000);
    say("\nmq418: the unit is being erased and written: stopping now leaves it without "
        "firmware, so the update goes on. Press Ctrl-C again within 2 s to stop anyway.\n");
}

class GatedConnection : public HidConnection {
  public:
    GatedConnection(std::unique_ptr<HidConnection> inner, const Interrupts& interrupts)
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
    const Interrupts& interrupts_;
};

}  // namespace

Interrupts::Interrupts() {
    erasing = 0;
    stopAsked = 0;
    lastWarningSecond = -1000;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a confirmation waiting on the terminal returns, and counts as "no".
    action.sa_flags = 0;
    sigaction(SIGINT, &action, &previous);
}

Interrupts::~Interrupts() {
    sigaction(SIGINT, &previous, nullptr);
}

void Interrupts::erasingBegins() {
    // A stop asked for before this point has already closed the gate; the erase never goes.
    erasing = 1;
}

bool Interrupts::stopRequested() const {
    return stopAsked != 0;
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
