// What the update benchmarks share: a virtual clock, a message sink that shows nothing, the
// program's own update user answering Yes without the modal dialog, and one program (simulated
// bus, link, all windows) on a clock of the caller's.
#pragma once

#include <string>

#include "SimInstrument.h"
#include "SimTransport.h"
#include "WindowAccess.h"
#include "mainwindow/QtMessageSink.h"
#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"
#include "program/AppContext.h"
#include "protocol/DeviceLink.h"
#include "updatewindows/QtUpdateUser.h"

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
class AnsweringYes : public UpdateQuestions, public UpdateObserver {
  public:
    explicit AnsweringYes(QtUpdateUser& real) : real_(real) {}
    void setFileFolder(const std::string& folder) override { real_.setFileFolder(folder); }
    std::string chooseFile() override { return {}; }
    bool confirm(const ConfirmRequest&) override { return true; }
    void started(const TransferPlan& plan) override { real_.started(plan); }
    void progress(const PhaseProgress& progress) override { real_.progress(progress); }
    void finished(const UpdateResult& result) override { real_.finished(result); }
    void busy(bool on) override { real_.busy(on); }

  private:
    QtUpdateUser& real_;
};

// One program: the simulated bus, the device link, the windows and a clock of the caller's.
struct Program {
    explicit Program(Clock& clock)
        : bus(sim::SimTransport::withInstrument(instrument)),
          context{link, messages, clock, state} {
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
    AppContext context;
};

}  // namespace mq::bench
