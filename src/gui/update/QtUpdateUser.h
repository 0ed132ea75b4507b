// The update procedures' user for real: the main window's open-file dialog, the confirmation
// dialog ConfUpgr shown modally, the progress window UpdatingFORM and the application's busy
// cursor.
#pragma once

#include "update/UpdateUser.h"

class OpenFileDialog;

namespace mq {

class QtUpdateUser : public UpdateUser {
  public:
    explicit QtUpdateUser(OpenFileDialog& dialog) : dialog_(dialog) {}
    ~QtUpdateUser() override;

    void SetDialogFolder(const std::string& folder) override;
    std::string ChooseFile() override;
    std::string DialogFileName() const override;
    int Confirm() override;
    void SetConfirmNote(const std::string& note) override;
    void SetStatus(const std::string& text) override;
    void SetDoNotDisconnect(const std::string& text) override;
    void SetOkEnabled(bool enabled) override;
    void SetBarVisible(bool visible) override;
    void SetBarRange(int minimum, int maximum) override;
    void SetBarMaximum(int maximum) override;
    void SetBarPosition(int position) override;
    void StepBar(int step) override;
    void ShowProgress() override;
    void ShowVersion(const std::string& version) override;
    void SetBusy(bool busy) override;

  private:
    OpenFileDialog& dialog_;
    bool busy_ = false;  // one override cursor at most, however often SetBusy(true) comes
};

}  // namespace mq
