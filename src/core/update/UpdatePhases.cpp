// The names and lines of the updates' phases.
#include "update/UpdatePhases.h"

#include <algorithm>

#include "texts/ComposedTexts.h"
#include "texts/TranslatableText.h"

namespace mq {

namespace {

// Whole seconds still to go, rounded up, so a countdown reaches 0 only when the wait has ended.
int64_t secondsToGo(const PhaseProgress& progress) {
    // An overrun wait shows 0. Adding 999 rounds up: 1 ms left shows 1 s, 1000 ms shows 1 s, and
    // 1001 ms shows 2 s.
    const int64_t left = std::max<int64_t>(0, progress.total - progress.done);
    return (left + 999) / 1000;
}

std::string doneOf(const PhaseProgress& progress) {
    // The count shown stays between zero and the total: 130 done of 123 reads 123, and a negative
    // total reads 0.
    return std::to_string(
        std::clamp<int64_t>(progress.done, 0, std::max<int64_t>(0, progress.total)));
}

// The phases' texts; those with parts are filled in (texts/ComposedTexts.h).
constexpr const char* kLoaderWait = MQ_TRANSLATABLE("Core", "Waiting for the interface's loader");
// The patterns holding %1 or %2 are filled in by fillPattern; the others are returned as they
// stand.
constexpr const char* kUpdateModeWait = MQ_TRANSLATABLE("Core", "Waiting for the update mode");
constexpr const char* kErasingPages = MQ_TRANSLATABLE("Core", "Erasing %1 pages");
constexpr const char* kErasingSectors = MQ_TRANSLATABLE("Core", "Erasing %1 sectors");
constexpr const char* kWritingBytes = MQ_TRANSLATABLE("Core", "Writing %1 bytes");
constexpr const char* kInterfaceRestartWait =
    MQ_TRANSLATABLE("Core", "Waiting for the interface to restart");
constexpr const char* kAnalyserRestartWait =
    MQ_TRANSLATABLE("Core", "Waiting for the analyser to restart");
constexpr const char* kSwitchingInterface =
    MQ_TRANSLATABLE("Core", "Switching the interface to its loader");
constexpr const char* kSwitchingAnalyser =
    MQ_TRANSLATABLE("Core", "Switching the analyser to its update mode");
constexpr const char* kLoaderWaitLeft =
    MQ_TRANSLATABLE("Core", "Waiting for the interface's loader (%1 s)");
constexpr const char* kUpdateModeWaitLeft =
    MQ_TRANSLATABLE("Core", "Waiting for the update mode (%1 s)");
constexpr const char* kErasingPagesCount = MQ_TRANSLATABLE("Core", "Erasing: %1 of %2 pages");
constexpr const char* kErasingSectorsCount = MQ_TRANSLATABLE("Core", "Erasing: %1 of %2 sectors");
constexpr const char* kWritingBytesCount = MQ_TRANSLATABLE("Core", "Writing: %1 of %2 bytes");
constexpr const char* kStartingInterface =
    MQ_TRANSLATABLE("Core", "Starting the interface's new firmware");
constexpr const char* kRestartingAnalyser = MQ_TRANSLATABLE("Core", "Restarting the analyser");
constexpr const char* kInterfaceRestartWaitLeft =
    MQ_TRANSLATABLE("Core", "Waiting for the interface to restart (up to %1 s)");
constexpr const char* kAnalyserRestartWaitLeft =
    MQ_TRANSLATABLE("Core", "Waiting for the analyser to restart (up to %1 s)");
constexpr const char* kCheckingVersion =
    MQ_TRANSLATABLE("Core", "Checking the interface's version");
constexpr const char* kSecondsLeft = MQ_TRANSLATABLE("Core", "about %1 s left");
constexpr const char* kMinutesLeft = MQ_TRANSLATABLE("Core", "about %1 min left");
constexpr const char* kCheckingCorrection =
    MQ_TRANSLATABLE("Core", "Checking the analyser's correction");

}  // namespace

bool isWait(UpdatePhase phase) {
    // These are the only two waiting phases. Their done and total are milliseconds, which
    // PhaseReporter fills in from the clock.
    return phase == UpdatePhase::WaitingForLoader || phase == UpdatePhase::WaitingForRestart;
}

bool pastPointOfNoReturn(UpdateKind kind, UpdatePhase phase) {
    // This relies on the declared order of UpdatePhase: every phase from `first` on counts. The
    // interface passes the point on Erasing, and the analyser already on WaitingForLoader.
    const UpdatePhase first =
        kind == UpdateKind::Interface ? UpdatePhase::Erasing : UpdatePhase::WaitingForLoader;
    return static_cast<int>(phase) >= static_cast<int>(first);
}

std::string phaseKey(UpdateKind kind, UpdatePhase phase) {
    const bool interface = kind == UpdateKind::Interface;
    // Erasing, Writing and WaitingForRestart share one key for both kinds; the other phases have a
    // key for each kind.
    switch (phase) {
        case UpdatePhase::Switching:
            return interface ? "switching-to-loader" : "switching-to-update-mode";
        case UpdatePhase::WaitingForLoader:
            return interface ? "waiting-for-loader" : "waiting-for-update-mode";
        case UpdatePhase::Erasing:
            return "erasing";
        case UpdatePhase::Writing:
            return "writing";
        case UpdatePhase::Closing:
            return interface ? "closing" : "restarting";
        case UpdatePhase::WaitingForRestart:
            return "waiting-for-restart";
        case UpdatePhase::Checking:
            return interface ? "checking-version" : "checking-correction";
    }
    // Reached only for a value outside the named phases.
    return "unknown";
}

std::vector<const char*> updatePhasePatterns() {
    // Lists the twelve patterns that take a %1, and no fixed text.
    return {kErasingPages,
            kErasingSectors,
            kWritingBytes,
            kLoaderWaitLeft,
            kUpdateModeWaitLeft,
            kErasingPagesCount,
            kErasingSectorsCount,
            kWritingBytesCount,
            kInterfaceRestartWaitLeft,
            kAnalyserRestartWaitLeft,
            kSecondsLeft,
            kMinutesLeft};
}

std::string timeLeftText(int64_t seconds) {
    // Under a minute, the seconds are shown as given. From 60 on, minutes are rounded up: 60 s is
    // 1 min, 61 s is 2 min, and 150 s is 3 min.
    if (seconds < 60) {
        return fillPattern(kSecondsLeft, {std::to_string(seconds)});
    }
    return fillPattern(kMinutesLeft, {std::to_string((seconds + 59) / 60)});
}

std::string phaseTitle(UpdateKind kind, const PhaseProgress& progress) {
    const bool interface = kind == UpdateKind::Interface;
    // A title shows only the total, and a wait's title has no countdown.
    const std::string total = std::to_string(progress.total);
    switch (progress.phase) {
        case UpdatePhase::WaitingForLoader:
            return interface ? kLoaderWait : kUpdateModeWait;
        case UpdatePhase::Erasing:
            return fillPattern(interface ? kErasingPages : kErasingSectors, {total});
        case UpdatePhase::Writing:
            return fillPattern(kWritingBytes, {total});
        case UpdatePhase::WaitingForRestart:
            return interface ? kInterfaceRestartWait : kAnalyserRestartWait;
        // Switching, Closing and Checking have no title of their own. Their line holds no numbers,
        // so it serves as the title.
        default:
            return phaseLine(kind, progress);
    }
}

std::string phaseLine(UpdateKind kind, const PhaseProgress& progress) {
    const bool interface = kind == UpdateKind::Interface;
    // All three strings are built for every phase, though each case uses at most two of them.
    const std::string seconds = std::to_string(secondsToGo(progress));
    const std::string done = doneOf(progress);
    const std::string total = std::to_string(progress.total);
    switch (progress.phase) {
        case UpdatePhase::Switching:
            return interface ? kSwitchingInterface : kSwitchingAnalyser;
        case UpdatePhase::WaitingForLoader:
            // A wait with a 4000 ms limit and 1500 ms done reads 3 s, since 2500 ms rounds up.
            return fillPattern(interface ? kLoaderWaitLeft : kUpdateModeWaitLeft, {seconds});
        case UpdatePhase::Erasing:
            return fillPattern(interface ? kErasingPagesCount : kErasingSectorsCount,
                               {done, total});
        case UpdatePhase::Writing:
            return fillPattern(kWritingBytesCount, {done, total});
        case UpdatePhase::Closing:
            return interface ? kStartingInterface : kRestartingAnalyser;
        case UpdatePhase::WaitingForRestart:
            return fillPattern(interface ? kInterfaceRestartWaitLeft : kAnalyserRestartWaitLeft,
                               {seconds});
        case UpdatePhase::Checking:
            return interface ? kCheckingVersion : kCheckingCorrection;
    }
    // Empty for a phase value outside the named ones.
    return {};
}

}  // namespace mq
