// The progress window's opening and closing states and the busy cursor, as both updates show
// them.
#include "update/UpdateSteps.h"

#include "formats/TextFile.h"
#include "ports/Clock.h"
#include "protocol/DeviceLink.h"
#include "shell/Messages.h"
#include "update/LinkFaultText.h"
#include "update/UpdateUser.h"

namespace mq {

void openProgress(UpdateUser& user, EventPump& pump, std::optional<int> barMaximum) {
    user.setBarPosition(0);
    if (barMaximum) {
        user.setBarMaximum(*barMaximum);
    }
    user.setBarVisible(true);
    user.setOkEnabled(false);
    user.setStatus("Please wait");
    user.setDoNotDisconnect("Do not disconnect");
    user.showVersion("");
    user.showProgress();
    pump.pump();
}

void showUpdated(UpdateUser& user) {
    user.setStatus("Updated successfully");
    user.setDoNotDisconnect("You can disconnect MQ-418 now");
}

void showUpdateFailed(UpdateUser& user, const std::string& reason) {
    user.setStatus("Updating failed");
    user.setDoNotDisconnect(reason);
    user.setBarVisible(false);
    user.setOkEnabled(true);
}

void showNotFound(Messages& messages, const DeviceLink& link) {
    if (link.lastFault() == LinkFault::PermissionDenied) {
        messages.show(MessageIcon::Warning, Messages::kWarning,
                      permissionDeniedText(link.deniedPath()));
        return;
    }
    messages.showMessage(207);
}

void refuseFileFormat(Messages& messages) {
    messages.show(MessageIcon::Information, Messages::kWarning, "Unrecognizable file format.");
}

void refuseFile(Messages& messages, const std::string& path, const std::string& reason) {
    messages.show(MessageIcon::Warning, Messages::kWarning,
                  path + " " + reason + ". Nothing was sent to the MQ-418.");
}

void refuseUnreadable(Messages& messages, const std::string& path, const std::string& reason) {
    messages.show(MessageIcon::Warning, Messages::kWarning,
                  path + " cannot be opened: " + reason + ". Nothing was sent to the MQ-418.");
}

void refuseTooLarge(Messages& messages, const std::string& path) {
    messages.show(MessageIcon::Warning, Messages::kWarning,
                  path + " is larger than " + std::to_string(TextFile::kMaxSize >> 20) +
                      " MB: it is not a firmware file. Nothing was sent to the MQ-418.");
}

BusyCursor::BusyCursor(UpdateUser& user) : user_(user) {
    user_.setBusy(true);
}

BusyCursor::~BusyCursor() {
    user_.setBusy(false);
}

}  // namespace mq
