// Finding the unit's last attempt in the history and wording the loader hint.
#include "diagnosis/LoaderHint.h"

#include "protocol/UnitIdentity.h"
#include "texts/ComposedTexts.h"
#include "texts/TranslatableText.h"

namespace mq {

namespace {
// Each %n is filled by fillPattern. The filled kTakesStep1 becomes part of the other texts.
// loaderHintPatterns hands these patterns to the windows for translation.
constexpr const char* kTakesStep1 = MQ_TRANSLATABLE(
    "Core", "its loader answers no command, yet takes Step 1 again: %1 brings the unit back.");
constexpr const char* kMayBeInLoader =
    MQ_TRANSLATABLE("Core",
                    "It may be an interface left in its loader by an interrupted Step 1 (a "
                    "closed laptop, a pulled cable): %1");
constexpr const char* kLikelyInLoader =
    MQ_TRANSLATABLE("Core",
                    "The update history's last attempt for this unit, a Step 1 started %1 by "
                    "%2, %3: its interface is most likely left in its loader, and %4");
constexpr const char* kWasInterrupted = MQ_TRANSLATABLE("Core", "was interrupted");
constexpr const char* kFailed = MQ_TRANSLATABLE("Core", "failed");
constexpr const char* kFailedBecause = MQ_TRANSLATABLE("Core", "failed (%1)");
constexpr const char* kUnknownTime = MQ_TRANSLATABLE("Core", "at an unknown time");
constexpr const char* kAnswersNothing =
    MQ_TRANSLATABLE("Core", "The MQ-418 at %1 answers nothing. %2");
}  // namespace

// Builds an identity from the record's USB port and USB serial alone. When the record has a port
// but the device lists none, the record's port field holds a node path and is compared with the
// device's path. Otherwise compareUnits decides.
bool attemptOfUnit(const UpdateRecord& record, const HidDeviceInfo& device) {
    HidDeviceInfo recorded;
    recorded.port = record.port;
    recorded.serial = record.usbSerial;
    if (!record.port.empty() && device.port.empty()) {
        // The history keeps the node where the port was not known.
        return record.port == device.path;
    }
    return compareUnits(identityOf(recorded), identityOf(device)) == UnitMatch::Same;
}

LoaderHint loaderHint(const HidDeviceInfo& device, const std::vector<UpdateRecord>& attempts) {
    LoaderHint hint;
    // Walks the history newest first and stops at the first attempt of this unit. For example, a
    // failed Step 1 followed by a successful one leaves no hint.
    for (auto attempt = attempts.rbegin(); attempt != attempts.rend(); ++attempt) {
        if (!attemptOfUnit(*attempt, device)) {
            continue;
        }
        // Only the unit's last attempt counts: one after it found the interface running.
        const bool brokenStep1 =
            attempt->step == "interface" && (attempt->outcome == AttemptOutcome::Interrupted ||
                                             attempt->outcome == AttemptOutcome::Failed);
        if (brokenStep1) {
            hint.lastStep1 = *attempt;
        }
        break;
    }
    return hint;
}

namespace {
// "2026-12-13 20:24 UTC" from the history's "2026-12-13T20:24:09.123Z".
std::string whenText(const std::string& stamp) {
    // A stamp shorter than 16 characters, or without 'T' at index 10, is shown as it is. An empty
    // stamp becomes the unknown-time words.
    if (stamp.size() < 16 || stamp[10] != 'T') {
        return stamp.empty() ? std::string(kUnknownTime) : stamp;
    }
    // Keeps the first 10 characters and the 5 after the 'T' (hours and minutes), dropping seconds
    // and the fraction.
    return stamp.substr(0, 10) + " " + stamp.substr(11, 5) + " UTC";
}
}  // namespace

// The recovery sentence is always part of the text. Without a likely cause it is wrapped in the
// "may be" sentence. Otherwise the history's attempt supplies when, which program and how it
// ended.
std::string loaderHintText(const LoaderHint& hint, const std::string& recovery) {
    const std::string takesStep1 = fillPattern(kTakesStep1, {recovery});
    if (!hint.likely()) {
        return fillPattern(kMayBeInLoader, {takesStep1});
    }
    const UpdateRecord& record = *hint.lastStep1;
    std::string reason = record.reason;
    // Trailing dots and spaces go, so the reason sits inside "failed (...)" cleanly. For example,
    // "timeout. " becomes "timeout".
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) {
        reason.pop_back();
    }
    // An interruption is named as such even where a reason was recorded. A failure without a
    // reason reads just "failed".
    const std::string how = record.outcome == AttemptOutcome::Interrupted ? kWasInterrupted
                            : reason.empty()                              ? kFailed
                                             : fillPattern(kFailedBecause, {reason});
    return fillPattern(kLikelyInLoader,
                       {whenText(record.started), record.program, how, takesStep1});
}

std::string silentUnitText(const std::string& node, const std::string& hintText) {
    return fillPattern(kAnswersNothing, {node, hintText});
}

std::vector<const char*> loaderHintPatterns() {
    return {kTakesStep1, kMayBeInLoader, kLikelyInLoader, kFailedBecause, kAnswersNothing};
}

}  // namespace mq
