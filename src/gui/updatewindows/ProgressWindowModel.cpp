// The progress window's texts for each moment of the two updates.
#include "updatewindows/ProgressWindowModel.h"

#include "update/UpdatePhases.h"

namespace mq {

namespace {

std::string timeLeftText(int64_t seconds) {
    if (seconds < 60) {
        return "about " + std::to_string(seconds) + " s left";
    }
    return "about " + std::to_string((seconds + 59) / 60) + " min left";
}

}  // namespace

void ProgressWindowModel::started(const TransferPlan& plan) {
    kind_ = plan.kind;
    timeline_.start(plan);
    bar_.setRange(0, kBarRange);
    bar_.setPosition(0);
    barVisible_ = true;
    okEnabled_ = false;
    status_ = "Please wait";
    largeLine_ = "Do not disconnect";
    phaseLine_.clear();
    version_.clear();
}

void ProgressWindowModel::progress(const PhaseProgress& progress) {
    timeline_.report(progress);
    const bool interface = kind_ == UpdateKind::Interface;
    switch (progress.phase) {
        case UpdatePhase::Erasing:
            // The interface erases while the window still asks the user to wait.
            if (!interface) {
                status_ = "Erasing memory...";
            }
            break;
        case UpdatePhase::Writing:
            status_ = interface ? "Updating" : "Updating. Please wait.";
            break;
        default:
            break;
    }
    phaseLine_ =
        mq::phaseLine(kind_, progress) + "  ·  " + std::to_string(timeline_.percent()) + "%";
    if (timeline_.secondsLeft() >= 0) {
        phaseLine_ += "  ·  " + timeLeftText(timeline_.secondsLeft());
    }
    bar_.setPosition(timeline_.permille());
}

void ProgressWindowModel::finished(const UpdateResult& result) {
    okEnabled_ = true;
    timeline_.finish(result.succeeded);
    if (result.succeeded) {
        status_ = "Updated successfully";
        largeLine_ = result.next;
        phaseLine_ = result.state;
        version_ = result.version;
        bar_.setPosition(timeline_.permille());
        return;
    }
    status_ = "Updating failed";
    largeLine_ = result.reason;
    phaseLine_.clear();
    barVisible_ = false;
}

}  // namespace mq
