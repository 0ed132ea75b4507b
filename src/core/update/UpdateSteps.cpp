// The progress window's opening and closing states and the busy cursor, as both updates show
// them.
#include "update/UpdateSteps.h"

#include "formats/TextFile.h"
#include "ports/Clock.h"
#include "shell/Messages.h"
#include "update/UpdateUser.h"

namespace mq {

void OpenProgress(UpdateUser& user, EventPump& pump, std::optional<int> barMaximum) {
    user.SetBarPosition(0);
    if (barMaximum) {
        user.SetBarMaximum(*barMaximum);
    }
    user.SetBarVisible(true);
    user.SetOkEnabled(false);
    user.SetStatus("Please wait");
    user.SetDoNotDisconnect("Do not disconnect");
    user.ShowVersion("");
    user.ShowProgress();
    pump.Pump();
}

void ShowUpdated(UpdateUser& user) {
    user.SetStatus("Updated successfully");
    user.SetDoNotDisconnect("You can disconnect MQ-418 now");
}

void ShowUpdateFailed(UpdateUser& user, const std::string& reason) {
    user.SetStatus("Updating failed");
    user.SetDoNotDisconnect(reason);
    user.SetBarVisible(false);
    user.SetOkEnabled(true);
}

void RefuseFileFormat(Messages& messages) {
    messages.Show(MessageIcon::Information, Messages::kWarning, "Unrecognizable file format.");
}

void RefuseFile(Messages& messages, const std::string& path, const std::string& reason) {
    messages.Show(MessageIcon::Warning, Messages::kWarning,
                  path + " " + reason + ". Nothing was sent to the MQ-418.");
}

void RefuseUnreadable(Messages& messages, const std::string& path, const std::string& reason) {
    messages.Show(MessageIcon::Warning, Messages::kWarning,
                  path + " cannot be opened: " + reason + ". Nothing was sent to the MQ-418.");
}

void RefuseTooLarge(Messages& messages, const std::string& path) {
    messages.Show(MessageIcon::Warning, Messages::kWarning,
                  path + " is larger than " + std::to_string(TextFile::kMaxSize >> 20) +
                      " MB: it is not a firmware file. Nothing was sent to the MQ-418.");
}

BusyCursor::BusyCursor(UpdateUser& user) : user_(user) {
    user_.SetBusy(true);
}

BusyCursor::~BusyCursor() {
    user_.SetBusy(false);
}

}  // namespace mq
