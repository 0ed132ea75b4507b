// A scripted user for the update procedures: answers the file question and the confirmation from
// a script, and records what the progress window would show at each event (through the window's
// own model) and whether the user was asked to wait.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"
#include "update/ProgressBar.h"
#include "updatewindows/ProgressWindowModel.h"

namespace mq::test {

class ScriptedUser : public UpdateQuestions, public UpdateObserver {
  public:
    // Script: files the dialog returns in turn ("" = cancel) and answers to the confirmation.
    std::deque<std::string> files;
    std::deque<bool> answers;

    // What was asked.
    std::string dialogFolder;
    int dialogShown = 0;
    int confirmations = 0;
    UpdateKind confirmKind = UpdateKind::Interface;
    std::string confirmFile;
    std::string confirmNote;

    // What the progress window showed, copied from its model after every event.
    std::string status;
    std::string doNotDisconnect;
    bool okEnabled = true;
    bool barVisible = true;
    ProgressBar bar;        // the window's bar: the whole step in thousandths
    std::string phaseLine;  // the line under the bar
    std::string version;    // shown beside "Updated successfully"
    bool progressShown = false;
    std::vector<std::string> statusHistory;
    // The Writing phase's count as it stood last: bytes sent of the total.
    ProgressBar written;
    // How far each Writing report moved on from the one before.
    std::vector<int> steps;
    // Each phase in the order it opened, and every report.
    std::vector<UpdatePhase> phases;
    std::vector<PhaseProgress> reports;
    // The bar was full while a report still came (work remained).
    bool fullBeforeTheEnd = false;
    bool waiting = false;  // the user was asked to wait (the busy cursor)

    void setFileFolder(const std::string& folder) override { dialogFolder = folder; }
    std::string chooseFile() override {
        ++dialogShown;
        if (files.empty()) {
            return {};
        }
        std::string file = files.front();
        files.pop_front();
        return file;
    }
    bool confirm(const ConfirmRequest& request) override {
        ++confirmations;
        confirmKind = request.kind;
        confirmFile = request.file;
        confirmNote = request.note;
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void started(const TransferPlan& plan) override {
        model_.started(plan);
        progressShown = true;
        lastDone_ = 0;
        copyModel();
    }
    void progress(const PhaseProgress& progress) override {
        if (phases.empty() || phases.back() != progress.phase) {
            phases.push_back(progress.phase);
        }
        reports.push_back(progress);
        if (progress.phase == UpdatePhase::Writing) {
            if (progress.done > lastDone_) {
                steps.push_back(static_cast<int>(progress.done - lastDone_));
            }
            lastDone_ = progress.done;
            written.setRange(0, static_cast<int>(progress.total));
            written.setPosition(static_cast<int>(progress.done));
        }
        model_.progress(progress);
        fullBeforeTheEnd = fullBeforeTheEnd || model_.bar().position() >= model_.bar().maximum();
        copyModel();
    }
    void finished(const UpdateResult& result) override {
        model_.finished(result);
        copyModel();
    }
    void busy(bool on) override { waiting = on; }

  private:
    void copyModel() {
        if (model_.status() != status || statusHistory.empty()) {
            statusHistory.push_back(model_.status());
        }
        status = model_.status();
        doNotDisconnect = model_.largeLine();
        okEnabled = model_.okEnabled();
        barVisible = model_.barVisible();
        bar = model_.bar();
        phaseLine = model_.phaseLine();
        version = model_.version();
    }

    ProgressWindowModel model_;
    int64_t lastDone_ = 0;
};

}  // namespace mq::test
