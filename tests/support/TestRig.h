// What a test needs to drive the core against the simulated instrument: the instrument on a
// simulated bus, the device link, message boxes that are recorded instead of shown, a virtual
// clock and the program-wide state, bundled into an AppContext.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SimInstrument.h"
#include "SimTransport.h"
#include "program/AppContext.h"

namespace mq::test {

struct ShownMessage {
    MessageIcon icon;
    std::string caption;
    std::string text;
};

class RecordingMessages : public MessageSink {
  public:
    void show(MessageIcon icon, const std::string& caption, const std::string& text) override {
        shown.push_back({icon, caption, text});
    }
    std::vector<ShownMessage> shown;
};

// Time moves only when the program sleeps. A hook may run at given virtual times, so a test
// can unplug or re-plug the instrument in the middle of a wait.
class VirtualClock : public Clock {
  public:
    void sleepMs(int ms) override {
        nowMs += ms;
        slept += ms;
        if (onSleep) {
            onSleep(nowMs);
        }
    }
    LocalDateTime now() override { return localNow; }
    int64_t monotonicMs() override { return nowMs; }

    int64_t nowMs = 0;
    int64_t slept = 0;
    LocalDateTime localNow{2024, 3, 5, 14, 7, 9};
    std::function<void(int64_t)> onSleep;
};

struct TestRig {
    TestRig() : bus(sim::SimTransport::withInstrument(instrument)) {}

    sim::SimInstrument instrument;
    sim::SimTransport bus;
    DeviceLink link{&bus};
    RecordingMessages sink;
    AppState state;
    Messages messages{sink, state.texts};
    VirtualClock clock;
    AppContext context{link, messages, clock, state};
};

}  // namespace mq::test
