// Each question crosses to the GUI thread and back; each event crosses once, in order. Events
// carry the GUI-side observer, not this object, which ends with its job.
#include "device/DeviceSideUser.h"

#include "device/JobRunner.h"
#include "device/OnGuiThread.h"

namespace mq {

DeviceSideUser::DeviceSideUser(UpdateQuestions& questions, UpdateObserver& observer,
                               JobRunner& jobs)
    : questions_(questions), observer_(observer), jobs_(jobs) {}

void DeviceSideUser::setFileFolder(const std::string& folder) {
    askGuiThread([this, folder] { questions_.setFileFolder(folder); });
}

std::string DeviceSideUser::chooseFile() {
    return askGuiThread([this]() -> std::string {
        return jobs_.stopping() ? std::string() : questions_.chooseFile();
    });
}

bool DeviceSideUser::confirm(const ConfirmRequest& request) {
    return askGuiThread(
        [this, request] { return !jobs_.stopping() && questions_.confirm(request); });
}

void DeviceSideUser::started(const TransferPlan& plan) {
    anyPhase_ = false;
    tellGuiThread([observer = &observer_, plan] { observer->started(plan); });
}

void DeviceSideUser::progress(const PhaseProgress& progress) {
    if (!anyPhase_ || progress.phase != lastPhase_) {
        // A phase's opening report: in order after whatever of the last phase is on its way,
        // which keeps its own pending report; the new phase's reports merge into a fresh one.
        anyPhase_ = true;
        lastPhase_ = progress.phase;
        pending_ = std::make_shared<PendingProgress>();
        tellGuiThread([observer = &observer_, progress] { observer->progress(progress); });
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(pending_->mutex);
        pending_->progress = progress;
        if (pending_->queued) {
            return;  // the call on its way shows this report too
        }
        pending_->queued = true;
    }
    tellGuiThread([observer = &observer_, pending = pending_] {
        PhaseProgress shown;
        {
            const std::lock_guard<std::mutex> lock(pending->mutex);
            pending->queued = false;
            shown = pending->progress;
        }
        observer->progress(shown);
    });
}

void DeviceSideUser::finished(const UpdateResult& result) {
    tellGuiThread([observer = &observer_, result] { observer->finished(result); });
}

void DeviceSideUser::busy(bool on) {
    tellGuiThread([observer = &observer_, on] { observer->busy(on); });
}

}  // namespace mq
