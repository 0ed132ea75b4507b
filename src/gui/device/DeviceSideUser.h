// The update user as a device job sees it: questions are asked on the GUI thread
// while the job waits for the answer; events are handed to the GUI thread without waiting. A
// phase's reports are merged while the windows are behind, so a fast transfer cannot flood them;
// each phase's first report always goes through.
#pragma once

#include <memory>
#include <mutex>

#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"

namespace mq {

class JobRunner;

class DeviceSideUser : public UpdateQuestions, public UpdateObserver {
  public:
    // `questions` and `observer` live on the GUI thread and outlive the job.
    DeviceSideUser(UpdateQuestions& questions, UpdateObserver& observer, JobRunner& jobs);

    void setFileFolder(const std::string& folder) override;
    std::string chooseFile() override;
    bool confirm(const ConfirmRequest& request) override;

    void started(const TransferPlan& plan) override;
    void progress(const PhaseProgress& progress) override;
    void finished(const UpdateResult& result) override;
    void busy(bool on) override;

  private:
    // The newest report of the running phase not yet shown, and whether a call to show it is on
    // its way. The first report of each phase goes on its own, so no phase is merged away.
    struct PendingProgress {
        std::mutex mutex;
        PhaseProgress progress;
        bool queued = false;
    };

    UpdateQuestions& questions_;
    UpdateObserver& observer_;
    JobRunner& jobs_;
    std::shared_ptr<PendingProgress> pending_ = std::make_shared<PendingProgress>();
    bool anyPhase_ = false;  // on the device thread: a phase was reported in this job
    UpdatePhase lastPhase_ = UpdatePhase::Switching;
};

}  // namespace mq
