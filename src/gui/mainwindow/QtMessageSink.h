// Message boxes for real: application-modal, no owner window, OK button; kept on top while a
// window of the program that stays on top is shown. A box asked for by a device job is shown on
// the GUI thread while the job waits for its OK.
#pragma once

#include "texts/Messages.h"

namespace mq {

class QtMessageSink : public MessageSink {
  public:
    void show(MessageIcon icon, const std::string& caption, const std::string& text) override;
    // A modeless box, made on the GUI thread when its event loop comes to it; the caller goes
    // on at once. The box deletes itself when closed.
    void notify(MessageIcon icon, const std::string& caption, const std::string& text) override;
};

}  // namespace mq
