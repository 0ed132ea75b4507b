// A scripted user for the update procedures: answers the file dialog and the confirmation from
// a script, and records every state the progress window and the cursor were put in, so a test
// can check what the user would have seen at each step.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "update/ProgressBar.h"
#include "update/UpdateUser.h"

namespace mq::test {

class ScriptedUser : public UpdateUser {
  public:
    // Script: files the dialog returns in turn ("" = cancel) and answers to the confirmation.
    std::deque<std::string> files;
    std::deque<int> answers;

    // What was seen.
    std::string dialogFolder;
    std::string chosenFileName;
    int dialogShown = 0;
    int confirmations = 0;
    std::string status;
    std::string doNotDisconnect;
    bool okEnabled = true;
    bool barVisible = true;
    // The bar by the progress window's own rules.
    ProgressBar bar;
    std::vector<int> steps;
    bool progressShown = false;
    bool busy = false;
    std::vector<std::string> statusHistory;
    // What the last confirmation asked about.
    UpdateKind confirmKind = UpdateKind::Interface;
    std::string confirmFile;
    std::string confirmNote;
    std::string version;  // shown beside "Updated successfully"

    void setDialogFolder(const std::string& folder) override { dialogFolder = folder; }
    std::string chooseFile() override {
        ++dialogShown;
        if (files.empty()) {
            return {};
        }
        std::string file = files.front();
        files.pop_front();
        if (!file.empty()) {
            chosenFileName = file;
        }
        return file;
    }
    std::string dialogFileName() const override { return chosenFileName; }
    int confirm(const ConfirmRequest& request) override {
        ++confirmations;
        confirmKind = request.kind;
        confirmFile = request.file;
        confirmNote = request.note;
        if (answers.empty()) {
            return kNo;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void setStatus(const std::string& text) override {
        status = text;
        statusHistory.push_back(text);
    }
    void setDoNotDisconnect(const std::string& text) override { doNotDisconnect = text; }
    void setOkEnabled(bool enabled) override { okEnabled = enabled; }
    void setBarVisible(bool visible) override { barVisible = visible; }
    void setBarRange(int minimum, int maximum) override { bar.setRange(minimum, maximum); }
    void setBarMaximum(int maximum) override { bar.setRange(bar.minimum(), maximum); }
    void setBarPosition(int position) override { bar.setPosition(position); }
    void stepBar(int step) override {
        steps.push_back(step);
        bar.step(step);
    }
    void showProgress() override { progressShown = true; }
    void showVersion(const std::string& text) override { version = text; }
    void setBusy(bool on) override { busy = on; }
};

}  // namespace mq::test
