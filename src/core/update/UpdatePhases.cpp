// The names and lines of the updates' phases.
#include "update/UpdatePhases.h"

#include <algorithm>

namespace mq {

namespace {

// Whole seconds still to go, rounded up, so a countdown reaches 0 only when the wait has ended.
int64_t secondsToGo(const PhaseProgress& progress) {
    const int64_t left = std::max<int64_t>(0, progress.total - progress.done);
    return (left + 999) / 1000;
}

std::string countOf(const PhaseProgress& progress, const char* unit) {
    const int64_t done =
        std::clamp<int64_t>(progress.done, 0, std::max<int64_t>(0, progress.total));
    return std::to_string(done) + " of " + std::to_string(progress.total) + " " + unit;
}

}  // namespace

bool isWait(UpdatePhase phase) {
    return phase == UpdatePhase::WaitingForLoader || phase == UpdatePhase::WaitingForRestart;
}

bool pastPointOfNoReturn(UpdateKind kind, UpdatePhase phase) {
    const UpdatePhase first =
        kind == UpdateKind::Interface ? UpdatePhase::Erasing : UpdatePhase::WaitingForLoader;
    return static_cast<int>(phase) >= static_cast<int>(first);
}

std::string phaseKey(UpdateKind kind, UpdatePhase phase) {
    const bool interface = kind == UpdateKind::Interface;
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
    return "unknown";
}

std::string phaseTitle(UpdateKind kind, const PhaseProgress& progress) {
    const bool interface = kind == UpdateKind::Interface;
    switch (progress.phase) {
        case UpdatePhase::WaitingForLoader:
            return interface ? "Waiting for the interface's loader" : "Waiting for the update mode";
        case UpdatePhase::Erasing:
            return "Erasing " + std::to_string(progress.total) +
                   (interface ? " pages" : " sectors");
        case UpdatePhase::Writing:
            return "Writing " + std::to_string(progress.total) + " bytes";
        case UpdatePhase::WaitingForRestart:
            return interface ? "Waiting for the interface to restart"
                             : "Waiting for the analyser to restart";
        default:
            return phaseLine(kind, progress);
    }
}

std::string phaseLine(UpdateKind kind, const PhaseProgress& progress) {
    const bool interface = kind == UpdateKind::Interface;
    const std::string seconds = std::to_string(secondsToGo(progress)) + " s";
    switch (progress.phase) {
        case UpdatePhase::Switching:
            return interface ? "Switching the interface to its loader"
                             : "Switching the analyser to its update mode";
        case UpdatePhase::WaitingForLoader:
            return (interface ? "Waiting for the interface's loader ("
                              : "Waiting for the update mode (") +
                   seconds + ")";
        case UpdatePhase::Erasing:
            return "Erasing: " + countOf(progress, interface ? "pages" : "sectors");
        case UpdatePhase::Writing:
            return "Writing: " + countOf(progress, "bytes");
        case UpdatePhase::Closing:
            return interface ? "Starting the interface's new firmware" : "Restarting the analyser";
        case UpdatePhase::WaitingForRestart:
            return std::string(interface ? "Waiting for the interface to restart (up to "
                                         : "Waiting for the analyser to restart (up to ") +
                   seconds + ")";
        case UpdatePhase::Checking:
            return interface ? "Checking the interface's version"
                             : "Checking the analyser's correction";
    }
    return {};
}

}  // namespace mq
