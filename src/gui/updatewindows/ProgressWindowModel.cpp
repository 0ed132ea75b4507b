// The progress window's texts for each moment of the two updates.
#include "updatewindows/ProgressWindowModel.h"

#include "texts/TranslatableText.h"
#include "update/UpdatePhases.h"

namespace mq {

namespace {

// The window's texts, said in the user's language as the core's are (language/CoreTexts.h).
constexpr const char* kPleaseWait = MQ_TRANSLATABLE("Core", "Please wait");
constexpr const char* kDoNotDisconnect = MQ_TRANSLATABLE("Core", "Do not disconnect");
constexpr const char* kErasingMemory = MQ_TRANSLATABLE("Core", "Erasing memory...");
constexpr const char* kUpdating = MQ_TRANSLATABLE("Core", "Updating");
constexpr const char* kUpdatingPleaseWait = MQ_TRANSLATABLE("Core", "Updating. Please wait.");
constexpr const char* kUpdated = MQ_TRANSLATABLE("Core", "Updated successfully");
constexpr const char* kFailed = MQ_TRANSLATABLE("Core", "Updating failed");

// Puts kPartSeparator between parts and none before the first, so {"Writing", "40%"} becomes
// "Writing  ·  40%"; no parts give an empty line, and an empty first part lets the second follow
// without a separator.
std::string joined(const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& part : parts) {
        line += (line.empty() ? "" : ProgressWindowModel::kPartSeparator) + part;
    }
    return line;
}

}  // namespace

// Resets every text and the version so nothing from an earlier update remains; the bar starts at 0
// of 1000 and OK stays off until finished.
void ProgressWindowModel::started(const TransferPlan& plan) {
    kind_ = plan.kind;
    timeline_.start(plan);
    bar_.setRange(0, kBarRange);
    bar_.setPosition(0);
    barVisible_ = true;
    okEnabled_ = false;
    status_ = kPleaseWait;
    largeLine_ = kDoNotDisconnect;
    phaseLine_.clear();
    phaseParts_.clear();
    version_.clear();
}

void ProgressWindowModel::progress(const PhaseProgress& progress) {
    timeline_.report(progress);
    // kind_ comes from started; before any started it is Interface.
    const bool interface = kind_ == UpdateKind::Interface;
    switch (progress.phase) {
        case UpdatePhase::Erasing:
            // The interface erases while the window still asks the user to wait.
            if (!interface) {
                status_ = kErasingMemory;
            }
            break;
        case UpdatePhase::Writing:
            status_ = interface ? kUpdating : kUpdatingPleaseWait;
            break;
        default:
            break;
    }
    // A negative secondsLeft leaves the time-left part out, so the line then has two parts.
    phaseParts_ = {mq::phaseLine(kind_, progress), std::to_string(timeline_.percent()) + "%"};
    if (timeline_.secondsLeft() >= 0) {
        phaseParts_.push_back(timeLeftText(timeline_.secondsLeft()));
    }
    // phaseLine_ is built from the same parts the window translates one by one, so both joins give
    // the same layout.
    phaseLine_ = joined(phaseParts_);
    // permille matches kBarRange, so 500 puts the bar half full.
    bar_.setPosition(timeline_.permille());
}

void ProgressWindowModel::finished(const UpdateResult& result) {
    // OK is enabled on success and on failure alike, which lets the window close either way.
    okEnabled_ = true;
    timeline_.finish(result.succeeded);
    if (result.succeeded) {
        status_ = kUpdated;
        largeLine_ = result.next;
        phaseLine_ = result.state;
        phaseParts_ = {result.state};
        version_ = result.version;
        bar_.setPosition(timeline_.permille());
        return;
    }
    // On failure the large line carries the reason, the phase line empties and the bar hides; the
    // version stays as started cleared it.
    status_ = kFailed;
    largeLine_ = result.reason;
    phaseLine_.clear();
    phaseParts_.clear();
    barVisible_ = false;
}

}  // namespace mq
