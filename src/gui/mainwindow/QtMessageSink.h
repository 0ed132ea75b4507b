// Message boxes for real: application-modal, no owner window, OK button; kept on top while a
// window of the program that stays on top is shown. Also the real event pump, which hands
// Qt's pending events to their handlers while a procedure waits.
#pragma once

#include "ports/Clock.h"
#include "shell/Messages.h"

namespace mq {

class QtMessageSink : public MessageSink {
  public:
    void show(MessageIcon icon, const std::string& caption, const std::string& text) override;
};

// Pumps the Qt event queue once.
class QtEventPump : public EventPump {
  public:
    void pump() override;
};

}  // namespace mq
