// The two questions an update asks its user before anything is erased: which file to send, and
// whether to go ahead. The windows ask with the open-file dialog and the confirmation; the command
// line takes its argument and --yes or a terminal prompt; tests answer from a script.
#pragma once

#include <string>

#include "ports/UpdateObserver.h"

namespace mq {

// What the confirmation shows: the update, the file that will be sent and, where the file holds
// something that will not be written, a line that says so.
struct ConfirmRequest {
    UpdateKind kind = UpdateKind::Interface;
    std::string file;
    std::string note;
};

class UpdateQuestions {
  public:
    virtual ~UpdateQuestions() = default;

    // The folder the file question starts in, where the front end has one.
    virtual void setFileFolder(const std::string& folder) = 0;
    // The file to send; the empty text when the user cancelled.
    virtual std::string chooseFile() = 0;
    // True to go ahead; false for No, a closed dialog or no answer.
    virtual bool confirm(const ConfirmRequest& request) = 0;
};

}  // namespace mq
