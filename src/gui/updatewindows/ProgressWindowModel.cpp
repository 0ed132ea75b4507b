// The progress window's texts for each moment of the two updates.
#include "updatewindows/ProgressWindowModel.h"

#include <algorithm>
#include <climits>

namespace mq {

void ProgressWindowModel::started(UpdateKind kind) {
    kind_ = kind;
    bar_.setPosition(0);
    barVisible_ = true;
    okEnabled_ = false;
    status_ = "Please wait";
    largeLine_ = "Do not disconnect";
    version_.clear();
}

void ProgressWindowModel::phase(UpdatePhase phase) {
    const bool interface = kind_ == UpdateKind::Interface;
    switch (phase) {
        case UpdatePhase::Erasing:
            // The interface erases while the window still asks the user to wait.
            if (!interface) {
                status_ = "Erasing memory...";
            }
            break;
        case UpdatePhase::Writing:
            status_ = interface ? "Updating" : "Updating. Please wait.";
            break;
    }
}

void ProgressWindowModel::progress(int64_t done, int64_t total) {
    auto toInt = [](int64_t value) {
        return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX));
    };
    bar_.setRange(0, toInt(total));
    bar_.setPosition(toInt(done));
}

void ProgressWindowModel::finished(const UpdateResult& result) {
    okEnabled_ = true;
    if (result.succeeded) {
        status_ = "Updated successfully";
        largeLine_ = "You can disconnect MQ-418 now";
        version_ = result.version;
        bar_.setPosition(bar_.maximum());
        return;
    }
    status_ = "Updating failed";
    largeLine_ = result.reason;
    barVisible_ = false;
}

}  // namespace mq
