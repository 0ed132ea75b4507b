// The update user as a job on the device thread sees it: questions are asked on the GUI thread
// while the job waits for the answer; events are handed to the GUI thread without waiting. Bar
// movements are merged while the windows are behind, so a fast transfer cannot flood them.
#pragma once

#include <memory>
#include <mutex>

#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"

namespace mq {

class DeviceThread;

class DeviceSideUser : public UpdateQuestions, public UpdateObserver {
  public:
    // `questions` and `observer` live on the GUI thread and outlive the job.
    DeviceSideUser(UpdateQuestions& questions, UpdateObserver& observer, DeviceThread& device);

    void setFileFolder(const std::string& folder) override;
    std::string chooseFile() override;
    bool confirm(const ConfirmRequest& request) override;

    void started(UpdateKind kind) override;
    void phase(UpdatePhase phase) override;
    void progress(int64_t done, int64_t total) override;
    void finished(const UpdateResult& result) override;
    void busy(bool on) override;

  private:
    // The newest bar position not yet shown, and whether a call to show it is on its way.
    // The last position reported, and whether a call to show it is on its way. One lock keeps
    // the position and its total together.
    struct PendingProgress {
        std::mutex mutex;
        int64_t done = 0;
        int64_t total = 0;
        bool queued = false;
    };

    UpdateQuestions& questions_;
    UpdateObserver& observer_;
    DeviceThread& device_;
    std::shared_ptr<PendingProgress> pending_ = std::make_shared<PendingProgress>();
};

}  // namespace mq
