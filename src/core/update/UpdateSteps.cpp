// The refusal boxes both updates show for a file, and the wait they ask of the user.
#include "update/UpdateSteps.h"

#include "formats/TextFile.h"
#include "ports/UpdateObserver.h"
#include "protocol/DeviceLink.h"
#include "shell/Messages.h"
#include "update/LinkFaultText.h"

namespace mq {

void showNotFound(Messages& messages, const DeviceLink& link) {
    if (link.lastFault() == LinkFault::PermissionDenied) {
        messages.show(MessageIcon::Warning, Messages::kWarning,
                      permissionDeniedText(link.deniedPath()));
        return;
    }
    if (link.lastFault() == LinkFault::Busy) {
        messages.show(MessageIcon::Warning, Messages::kWarning, inUseText(link.busyHolder()));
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

BusyCursor::BusyCursor(UpdateObserver& observer) : observer_(observer) {
    observer_.busy(true);
}

BusyCursor::~BusyCursor() {
    observer_.busy(false);
}

}  // namespace mq
