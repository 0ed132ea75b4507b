// What the update benchmarks share: a virtual clock, a message sink that shows nothing, the
// program's own update user answering Yes without the modal dialog, and one program (simulated
// bus, link, all windows, the real Qt pump) on a clock of the caller's.
#pragma once

#include <string>

#include "SimInstrument.h"
#include "SimTransport.h"
#include "protocol/DeviceLink.h"
#include "shell/AppContext.h"
#include "shell/QtMessageSink.h"
#include "shell/Windows.h"
#include "update/UpdateUser.h"

namespace mq::bench {

class VirtualClock : public Clock {
  public:
    void SleepMs(int ms) override { now_ += ms; }
    LocalDateTime Now() override { return {2024, 3, 5, 14, 7, 9}; }
    int64_t MonotonicMs() override { return now_; }

  private:
    int64_t now_ = 0;
};

class NullSink : public MessageSink {
  public:
    void Show(MessageIcon, const std::string&, const std::string&) override {}
};

// The program's own user (progress window, busy cursor) that answers Yes without showing the
// modal confirmation dialog.
class AnsweringYes : public UpdateUser {
  public:
    explicit AnsweringYes(UpdateUser& real) : real_(real) {}
    void SetDialogFolder(const std::string& folder) override { real_.SetDialogFolder(folder); }
    std::string ChooseFile() override { return {}; }
    std::string DialogFileName() const override { return real_.DialogFileName(); }
    int Confirm() override { return 1; }
    void SetConfirmNote(const std::string&) override {}
    void ShowVersion(const std::string& version) override { real_.ShowVersion(version); }
    void SetStatus(const std::string& text) override { real_.SetStatus(text); }
    void SetDoNotDisconnect(const std::string& text) override { real_.SetDoNotDisconnect(text); }
    void SetOkEnabled(bool enabled) override { real_.SetOkEnabled(enabled); }
    void SetBarVisible(bool visible) override { real_.SetBarVisible(visible); }
    void SetBarRange(int minimum, int maximum) override { real_.SetBarRange(minimum, maximum); }
    void SetBarMaximum(int maximum) override { real_.SetBarMaximum(maximum); }
    void SetBarPosition(int position) override { real_.SetBarPosition(position); }
    void StepBar(int step) override { real_.StepBar(step); }
    void ShowProgress() override { real_.ShowProgress(); }
    void SetBusy(bool busy) override { real_.SetBusy(busy); }

  private:
    UpdateUser& real_;
};

// One program: the simulated bus, the device link, the windows and a clock of the caller's.
struct Program {
    explicit Program(Clock& clock)
        : bus(sim::SimTransport::WithInstrument(instrument)),
          context{link, messages, clock, pump, state} {
        instrument.SetClock(&clock);
        CreateWindows(context);
    }
    ~Program() { DestroyWindows(); }

    sim::SimInstrument instrument;
    sim::SimTransport bus;
    DeviceLink link{&bus};
    NullSink sink;
    AppState state;
    Messages messages{sink, state.Texts};
    QtEventPump pump;
    AppContext context;
};

}  // namespace mq::bench
