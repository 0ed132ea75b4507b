// What the update benchmarks share: a virtual clock, a message sink that shows nothing, the
// program's own update user answering Yes without the modal dialog, and one program (simulated
// bus, link, all windows, the real Qt pump) on a clock of the caller's.
#pragma once

#include <string>

#include "SimInstrument.h"
#include "SimTransport.h"
#include "WindowAccess.h"
#include "mainwindow/QtMessageSink.h"
#include "protocol/DeviceLink.h"
#include "shell/AppContext.h"
#include "update/UpdateUser.h"

namespace mq::bench {

class VirtualClock : public Clock {
  public:
    void sleepMs(int ms) override { now_ += ms; }
    LocalDateTime now() override { return {2024, 3, 5, 14, 7, 9}; }
    int64_t monotonicMs() override { return now_; }

  private:
    int64_t now_ = 0;
};

class NullSink : public MessageSink {
  public:
    void show(MessageIcon, const std::string&, const std::string&) override {}
};

// The program's own user (progress window, busy cursor) that answers Yes without showing the
// modal confirmation dialog.
class AnsweringYes : public UpdateUser {
  public:
    explicit AnsweringYes(UpdateUser& real) : real_(real) {}
    void setDialogFolder(const std::string& folder) override { real_.setDialogFolder(folder); }
    std::string chooseFile() override { return {}; }
    std::string dialogFileName() const override { return real_.dialogFileName(); }
    int confirm(const ConfirmRequest&) override { return 1; }
    void showVersion(const std::string& version) override { real_.showVersion(version); }
    void setStatus(const std::string& text) override { real_.setStatus(text); }
    void setDoNotDisconnect(const std::string& text) override { real_.setDoNotDisconnect(text); }
    void setOkEnabled(bool enabled) override { real_.setOkEnabled(enabled); }
    void setBarVisible(bool visible) override { real_.setBarVisible(visible); }
    void setBarRange(int minimum, int maximum) override { real_.setBarRange(minimum, maximum); }
    void setBarMaximum(int maximum) override { real_.setBarMaximum(maximum); }
    void setBarPosition(int position) override { real_.setBarPosition(position); }
    void stepBar(int step) override { real_.stepBar(step); }
    void showProgress() override { real_.showProgress(); }
    void setBusy(bool busy) override { real_.setBusy(busy); }

  private:
    UpdateUser& real_;
};

// One program: the simulated bus, the device link, the windows and a clock of the caller's.
struct Program {
    explicit Program(Clock& clock)
        : bus(sim::SimTransport::withInstrument(instrument)),
          context{link, messages, clock, pump, state} {
        instrument.setClock(&clock);
        createWindows(context);
    }
    ~Program() { destroyWindows(); }

    sim::SimInstrument instrument;
    sim::SimTransport bus;
    DeviceLink link{&bus};
    NullSink sink;
    AppState state;
    Messages messages{sink, state.texts};
    QtEventPump pump;
    AppContext context;
};

}  // namespace mq::bench
