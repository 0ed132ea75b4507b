// Each question crosses to the GUI thread and back; each event crosses once, in order. Events
// carry the GUI-side observer, not this object, which ends with its job.
#include "device/DeviceSideUser.h"

#include "device/DeviceThread.h"
#include "device/OnGuiThread.h"

namespace mq {

DeviceSideUser::DeviceSideUser(UpdateQuestions& questions, UpdateObserver& observer,
                               DeviceThread& device)
    : questions_(questions), observer_(observer), device_(device) {}

void DeviceSideUser::setFileFolder(const std::string& folder) {
    askGuiThread([this, folder] { questions_.setFileFolder(folder); });
}

std::string DeviceSideUser::chooseFile() {
    return askGuiThread([this]() -> std::string {
        return device_.stopping() ? std::string() : questions_.chooseFile();
    });
}

bool DeviceSideUser::confirm(const ConfirmRequest& request) {
    return askGuiThread(
        [this, request] { return !device_.stopping() && questions_.confirm(request); });
}

void DeviceSideUser::started(UpdateKind kind) {
    tellGuiThread([observer = &observer_, kind] { observer->started(kind); });
}

void DeviceSideUser::phase(UpdatePhase phase) {
    tellGuiThread([observer = &observer_, phase] { observer->phase(phase); });
}

void DeviceSideUser::progress(int64_t done, int64_t total) {
    {
        const std::lock_guard<std::mutex> lock(pending_->mutex);
        pending_->done = done;
        pending_->total = total;
        if (pending_->queued) {
            return;  // the call on its way shows this position too
        }
        pending_->queued = true;
    }
    tellGuiThread([observer = &observer_, pending = pending_] {
        int64_t shownDone = 0;
        int64_t shownTotal = 0;
        {
            const std::lock_guard<std::mutex> lock(pending->mutex);
            pending->queued = false;
            shownDone = pending->done;
            shownTotal = pending->total;
        }
        observer->progress(shownDone, shownTotal);
    });
}

void DeviceSideUser::finished(const UpdateResult& result) {
    tellGuiThread([observer = &observer_, result] { observer->finished(result); });
}

void DeviceSideUser::busy(bool on) {
    tellGuiThread([observer = &observer_, on] { observer->busy(on); });
}

}  // namespace mq
