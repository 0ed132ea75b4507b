// One wording per link fault, so both updates explain a failure the same way.
#include "update/LinkFaultText.h"

#include "protocol/DeviceLink.h"
#include "protocol/HidReport.h"
#include "texts/ComposedTexts.h"
#include "texts/TranslatableText.h"

namespace mq {

namespace {
constexpr const char* kNotFound =
    MQ_TRANSLATABLE("Core", "the MQ-418 was not found on the USB bus");
constexpr const char* kNotTaken =
    MQ_TRANSLATABLE("Core", "the MQ-418 did not take the report: it has left the USB bus");
constexpr const char* kTookOnly =
    MQ_TRANSLATABLE("Core", "the MQ-418 took only %1 of %2 bytes of the report");
constexpr const char* kNoAnswer = MQ_TRANSLATABLE("Core", "the MQ-418 did not answer within %1 s");
constexpr const char* kUnreadable =
    MQ_TRANSLATABLE("Core", "the MQ-418's answer could not be read: it has left the USB bus");
constexpr const char* kNodeDenied = MQ_TRANSLATABLE(
    "Core", "this user may not open the MQ-418's node %1 (the udev rule %2 is not installed)");
constexpr const char* kBusy = MQ_TRANSLATABLE("Core", "the MQ-418 is in use by another program");
constexpr const char* kBusyBy =
    MQ_TRANSLATABLE("Core", "the MQ-418 is in use by another program (%1)");
constexpr const char* kProcess = MQ_TRANSLATABLE("Core", "process %1");
constexpr const char* kProgramProcess = MQ_TRANSLATABLE("Core", "%1, process %2");
constexpr const char* kInUse =
    MQ_TRANSLATABLE("Core", "The MQ-418 is in use by another program: nothing was sent to it");
constexpr const char* kInUseBy =
    MQ_TRANSLATABLE("Core", "The MQ-418 is in use by another program (%1): nothing was sent to it");
constexpr const char* kTryAgain =
    MQ_TRANSLATABLE("Core", "%1. Try again once that program has finished with it.");
}  // namespace

// Only the texts with %1 or %2 slots are listed; the plain clauses are returned as they stand and
// need no filling.
std::vector<const char*> linkFaultPatterns() {
    return {kTookOnly, kNoAnswer,       kNodeDenied, kBusyBy,
            kProcess,  kProgramProcess, kInUseBy,    kTryAgain};
}

// Each fault maps to one clause. LinkFault::None means the exchange itself went through, so the
// caller's `refusal` is returned, and it may be empty. The return after the switch is reached only
// for a fault value no case names.
std::string linkFaultText(const DeviceLink& link, const std::string& refusal) {
    switch (link.lastFault()) {
        case LinkFault::None:
            return refusal;
        case LinkFault::NotFound:
        // A missing handle reads the same as a missing unit.
        case LinkFault::NoHandle:
            return kNotFound;
        case LinkFault::WriteFailed:
            return kNotTaken;
        case LinkFault::ShortWrite:
            // For example, 40 bytes taken of a 65-byte report gives "the MQ-418 took only 40 of 65
            // bytes of the report".
            return fillPattern(kTookOnly,
                               {std::to_string(link.lastTaken()), std::to_string(kReportSize)});
        case LinkFault::NoReply:
            // Whole seconds by integer division: 6000 ms shows as 6, and 1500 ms would show as 1.
            return fillPattern(kNoAnswer, {std::to_string(DeviceLink::kReplyTimeoutMs / 1000)});
        case LinkFault::ReadFailed:
            return kUnreadable;
        case LinkFault::PermissionDenied:
            return fillPattern(kNodeDenied, {link.deniedPath(), kUdevRuleName});
        // The braces scope `named` to this case.
        case LinkFault::Busy: {
            const std::string named = holderName(link.busyHolder());
            // With no holder known, the clause carries no parentheses.
            return named.empty() ? std::string(kBusy) : fillPattern(kBusyBy, {named});
        }
    }
    return refusal;
}

// A pid of 0 means no process is known, so the program name alone is returned, and it may be
// empty. With pid 1234, "mq418" gives "mq418, process 1234" and an empty program gives "process
// 1234".
std::string holderName(const LockHolder& holder) {
    if (holder.pid == 0) {
        return holder.program;
    }
    const std::string pid = std::to_string(holder.pid);
    return holder.program.empty() ? fillPattern(kProcess, {pid})
                                  : fillPattern(kProgramProcess, {holder.program, pid});
}

std::string inUseReason(const LockHolder& holder) {
    const std::string named = holderName(holder);
    return named.empty() ? std::string(kInUse) : fillPattern(kInUseBy, {named});
}

// The reason from inUseReason has no full stop; kTryAgain adds ". " and the advice after it.
std::string inUseText(const LockHolder& holder) {
    return fillPattern(kTryAgain, {inUseReason(holder)});
}

// Built by concatenation rather than a pattern, so it is not among linkFaultPatterns. The rule
// name appears twice, as the rule to install and as the file under packaging/udev.
std::string permissionDeniedText(const std::string& path) {
    return "An MQ-418 is connected, but this user may not open its node " + path +
           " (permission denied). Install the udev rule " + kUdevRuleName +
           " (sudo cmake --install build --component udev, or copy packaging/udev/" +
           kUdevRuleName +
           " into /etc/udev/rules.d), then run \"sudo udevadm control --reload-rules\" and "
           "\"sudo udevadm trigger --subsystem-match=hidraw\" and plug the MQ-418 in again.";
}

}  // namespace mq
