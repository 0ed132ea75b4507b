// One wording per link fault, so both updates explain a failure the same way.
#include "update/LinkFaultText.h"

#include "protocol/DeviceLink.h"
#include "protocol/HidReport.h"

namespace mq {

std::string linkFaultText(const DeviceLink& link, const std::string& refusal) {
    switch (link.lastFault()) {
        case LinkFault::None:
            return refusal;
        case LinkFault::NotFound:
        case LinkFault::NoHandle:
            return "the MQ-418 was not found on the USB bus";
        case LinkFault::WriteFailed:
            return "the MQ-418 did not take the report: it has left the USB bus";
        case LinkFault::ShortWrite:
            return "the MQ-418 took only " + std::to_string(link.lastTaken()) + " of " +
                   std::to_string(kReportSize) + " bytes of the report";
        case LinkFault::NoReply:
            return "the MQ-418 did not answer within " +
                   std::to_string(DeviceLink::kReplyTimeoutMs / 1000) + " s";
        case LinkFault::ReadFailed:
            return "the MQ-418's answer could not be read: it has left the USB bus";
        case LinkFault::PermissionDenied:
            return "this user may not open the MQ-418's node " + link.deniedPath() +
                   " (the udev rule " + kUdevRuleName + " is not installed)";
        case LinkFault::Busy:
            return "the MQ-418 is in use by another program" + holderClause(link.busyHolder());
    }
    return refusal;
}

std::string holderName(const LockHolder& holder) {
    std::string named = holder.program;
    if (holder.pid != 0) {
        named += (named.empty() ? "process " : ", process ") + std::to_string(holder.pid);
    }
    return named;
}

std::string holderClause(const LockHolder& holder) {
    const std::string named = holderName(holder);
    return named.empty() ? std::string() : " (" + named + ")";
}

std::string inUseReason(const LockHolder& holder) {
    return "The MQ-418 is in use by another program" + holderClause(holder) +
           ": nothing was sent to it";
}

std::string inUseText(const LockHolder& holder) {
    return inUseReason(holder) + ". Try again once that program has finished with it.";
}

std::string permissionDeniedText(const std::string& path) {
    return "An MQ-418 is connected, but this user may not open its node " + path +
           " (permission denied). Install the udev rule " + kUdevRuleName +
           " (sudo cmake --install build --component udev, or copy packaging/udev/" +
           kUdevRuleName +
           " into /etc/udev/rules.d), then run \"sudo udevadm control --reload-rules\" and "
           "\"sudo udevadm trigger --subsystem-match=hidraw\" and plug the MQ-418 in again.";
}

}  // namespace mq
