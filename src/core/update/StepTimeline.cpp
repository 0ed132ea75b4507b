// The step's expected time: the guesses before anything was timed, the rates measured as the
// reports go out, and the bar and the time left drawn from them.
#include "update/StepTimeline.h"

#include <algorithm>
#include <cmath>

#include "update/UpdatePhases.h"

namespace mq {

namespace {

// Guesses used until a phase has been timed. Each errs long, so the bar is not seen to stall.
constexpr double kGuessLoaderReportMs = 2.0;  // a 65-byte report to the loader
constexpr double kGuessSectorMs = 1000.0;     // an analyser flash sector erased
constexpr double kGuessRecordByteMs = 0.2;    // a record's byte, sent and acknowledged
constexpr double kCommandMs = 100.0;          // a single command and its answer
// How long a restart usually takes once asked for; the countdown shows the limit instead.
constexpr double kInterfaceRestartMs = 3000.0;
constexpr double kAnalyserRestartMs = 12000.0;
constexpr double kLoaderWaitMs = 4000.0;
constexpr double kUpdateModeWaitMs = 2000.0;
constexpr int kErasePages = 123;
constexpr int kSectors = 6;
constexpr int kBlockSize = 64;
// Never full while anything remains: the last thousandths wait for the result.
constexpr int kMostBeforeTheEnd = 990;

}  // namespace

void StepTimeline::start(const TransferPlan& plan) {
    *this = StepTimeline();
    plan_ = plan;
}

double StepTimeline::unitMs(UpdatePhase phase) const {
    if (plan_.kind == UpdateKind::Interface) {
        return interfaceReportMs_ >= 0 ? interfaceReportMs_ : kGuessLoaderReportMs;
    }
    if (phase == UpdatePhase::Erasing) {
        return sectorMs_ >= 0 ? sectorMs_ : kGuessSectorMs;
    }
    return recordByteMs_ >= 0 ? recordByteMs_ : kGuessRecordByteMs;
}

bool StepTimeline::rateKnown(UpdatePhase phase) const {
    if (plan_.kind == UpdateKind::Interface) {
        return interfaceReportMs_ >= 0;
    }
    return phase == UpdatePhase::Erasing ? sectorMs_ >= 0 : recordByteMs_ >= 0;
}

double StepTimeline::expectedMs(UpdatePhase phase) const {
    const bool interface = plan_.kind == UpdateKind::Interface;
    switch (phase) {
        case UpdatePhase::Switching:
        case UpdatePhase::Closing:
        case UpdatePhase::Checking:
            return kCommandMs;
        case UpdatePhase::WaitingForLoader:
            return interface ? kLoaderWaitMs : kUpdateModeWaitMs;
        case UpdatePhase::Erasing:
            return (interface ? kErasePages : kSectors) * unitMs(phase);
        case UpdatePhase::Writing: {
            // The interface's loader takes the bytes 64 to a report.
            const double units =
                interface ? std::ceil(static_cast<double>(plan_.bytes) / kBlockSize) : plan_.bytes;
            return units * unitMs(phase);
        }
        case UpdatePhase::WaitingForRestart:
            return interface ? kInterfaceRestartMs : kAnalyserRestartMs;
    }
    return 0;
}

double StepTimeline::remainingOfCurrent() const {
    const PhaseProgress& p = current_;
    const double left = static_cast<double>(std::max<int64_t>(0, p.total - p.done));
    if (isWait(p.phase)) {
        return left;  // its countdown, up to the limit
    }
    if (p.phase == UpdatePhase::Erasing || p.phase == UpdatePhase::Writing) {
        const bool blocks = plan_.kind == UpdateKind::Interface && p.phase == UpdatePhase::Writing;
        return (blocks ? std::ceil(left / kBlockSize) : left) * unitMs(p.phase);
    }
    return p.done >= p.total ? 0.0 : kCommandMs;
}

void StepTimeline::report(const PhaseProgress& progress) {
    if (firstAtMs_ < 0 || progress.phase != current_.phase) {
        phaseAtMs_ = progress.atMs;
    }
    if (firstAtMs_ < 0) {
        firstAtMs_ = progress.atMs;
    }
    current_ = progress;
    elapsedMs_ = std::max<int64_t>(0, progress.atMs - firstAtMs_);

    // The counted phases time themselves: what they took so far over what they counted.
    const double phaseMs = static_cast<double>(progress.atMs - phaseAtMs_);
    if (progress.done > 0 && phaseMs >= 0) {
        const double done = static_cast<double>(progress.done);
        if (plan_.kind == UpdateKind::Interface) {
            if (progress.phase == UpdatePhase::Erasing) {
                interfaceReportMs_ = phaseMs / done;
            } else if (progress.phase == UpdatePhase::Writing) {
                interfaceReportMs_ = phaseMs / std::ceil(done / kBlockSize);
            }
        } else if (progress.phase == UpdatePhase::Erasing) {
            sectorMs_ = phaseMs / done;
        } else if (progress.phase == UpdatePhase::Writing) {
            recordByteMs_ = phaseMs / done;
        }
    }

    double remaining = remainingOfCurrent();
    bool known = isWait(progress.phase) || progress.phase == UpdatePhase::Closing ||
                 progress.phase == UpdatePhase::Checking || rateKnown(progress.phase);
    for (int later = static_cast<int>(progress.phase) + 1;
         later <= static_cast<int>(UpdatePhase::Checking); ++later) {
        const auto phase = static_cast<UpdatePhase>(later);
        remaining += expectedMs(phase);
        if ((phase == UpdatePhase::Erasing || phase == UpdatePhase::Writing) && !rateKnown(phase)) {
            known = false;
        }
    }
    const double total = static_cast<double>(elapsedMs_) + remaining;
    const int now =
        total > 0 ? static_cast<int>(1000.0 * static_cast<double>(elapsedMs_) / total) : 0;
    permille_ = std::max(permille_, std::min(now, kMostBeforeTheEnd));
    secondsLeft_ = known ? static_cast<int64_t>(std::ceil(remaining / 1000.0)) : -1;
}

void StepTimeline::finish(bool succeeded) {
    if (succeeded) {
        permille_ = 1000;
        secondsLeft_ = 0;
    } else {
        secondsLeft_ = -1;
    }
}

}  // namespace mq
