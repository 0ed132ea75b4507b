// The refusal boxes both updates show for a file, and the wait they ask of the user.
#include "update/UpdateSteps.h"

#include "formats/TextFile.h"
#include "ports/UpdateObserver.h"
#include "protocol/DeviceLink.h"
#include "texts/Messages.h"
#include "update/LinkFaultText.h"

namespace mq {

// Only Interface gets the HEX wording; any other kind gets the .mq418 wording. The text has no
// full stop, so callers such as refuseFileFormat add ". " and follow it with more.
std::string wrongExtensionReason(UpdateKind kind) {
    return kind == UpdateKind::Interface
               ? "Step 1 takes an Intel HEX file, its name ending in \".hex\" in lower case"
               : "Step 2 takes a .mq418 file, its name ending in \".mq418\" in lower case";
}

std::string unopenedFileReason(const std::string& path, const TextFile& file) {
    // The size check comes before problem(), so a file that is too large is reported by its size
    // rather than by whatever open error it also carries.
    if (file.tooLarge()) {
        // Shifting by 20 turns bytes into whole megabytes, rounding down: a limit of 67108864
        // bytes reads as 64.
        return path + " is larger than " + std::to_string(TextFile::kMaxSize >> 20) +
               " MB: it is not a firmware file";
    }
    return path + " cannot be opened: " + file.problem();
}

std::string notFoundReason() {
    return "No MQ-418 found on the USB bus: connect it with its USB cable, switch it on and "
           "try again";
}

void showNotFound(Messages& messages, const DeviceLink& link) {
    // A denied node and a held lock each get their own warning text and return early. Any other
    // fault falls through to the plain not-connected box.
    if (link.lastFault() == LinkFault::PermissionDenied) {
        messages.show(MessageIcon::Warning, Messages::kWarning,
                      permissionDeniedText(link.deniedPath()));
        return;
    }
    if (link.lastFault() == LinkFault::Busy) {
        messages.show(MessageIcon::Warning, Messages::kWarning, inUseText(link.busyHolder()));
        return;
    }
    // Message 207's box, its text first, then why and what to do.
    messages.show(MessageIcon::Information, Messages::kWarning,
                  std::string(Messages::kNotConnected) + "\n" + notFoundReason() + ".");
}

void refuseFileFormat(Messages& messages, const std::string& path, UpdateKind kind) {
    messages.show(MessageIcon::Information, Messages::kWarning,
                  "Unrecognizable file format.\n" + path + ": " + wrongExtensionReason(kind) +
                      ". " + kNothingSent);
}

UpdateCause notFoundCause(const DeviceLink& link) {
    // This maps the same faults, in the same way, that showNotFound tells apart, so the cause that
    // is recorded matches the box the user saw.
    switch (link.lastFault()) {
        case LinkFault::PermissionDenied:
            return UpdateCause::NotPermitted;
        case LinkFault::Busy:
            return UpdateCause::InUse;
        default:
            return UpdateCause::NotFound;
    }
}

UpdateCause brokeOffCause(const DeviceLink& link) {
    switch (link.lastFault()) {
        // No fault means the link itself worked and the unit answered with a refusal.
        case LinkFault::None:
            return UpdateCause::UnitRefused;
        case LinkFault::PermissionDenied:
            return UpdateCause::NodeDenied;
        case LinkFault::Busy:
            return UpdateCause::UnitTaken;
        // Any other fault, such as a timeout or a lost device, counts as the unit going silent.
        default:
            return UpdateCause::UnitSilent;
    }
}

UpdateOutcome outcomeOf(UpdateCause brokeOff, const UpdateResult& result) {
    if (result.succeeded) {
        return {UpdateCause::Succeeded, result.state, result.version, result.next};
    }
    // On failure the result's reason is kept, while the version and next fields are left empty.
    return {brokeOff, result.reason, {}, {}};
}

// busy(true) here pairs with busy(false) in the destructor, so early returns and exceptions still
// clear the busy state.
BusyCursor::BusyCursor(UpdateObserver& observer) : observer_(observer) {
    observer_.busy(true);
}

BusyCursor::~BusyCursor() {
    observer_.busy(false);
}

}  // namespace mq
