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
    }
    return refusal;
}

}  // namespace mq
