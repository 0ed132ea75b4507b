// The update procedures' user for real: the main window's open-file dialog, the confirmation
// dialog ConfUpgr shown modally, the progress window UpdatingFORM and the application's busy
// cursor.
#pragma once

#include <QString>
#include <functional>

#include "update/UpdateUser.h"

class OpenFileDialog;
class UpdateProgressDialog;
class ConfirmUpdateDialog;

namespace mq {

class QtUpdateUser : public UpdateUser {
  public:
    explicit QtUpdateUser(OpenFileDialog& dialog) : dialog_(dialog) {}
    ~QtUpdateUser() override;

    void setDialogFolder(const std::string& folder) override;
    std::string chooseFile() override;
    std::string dialogFileName() const override;
    int confirm(const ConfirmRequest& request) override;
    // Where the interface version the confirmation names comes from: the connection panel.
    // The progress window and the confirmation; either may be null (nothing shown, No).
    void setDialogs(UpdateProgressDialog* progress, ConfirmUpdateDialog* confirmation) {
        progress_ = progress;
        confirmation_ = confirmation;
    }
    void setCurrentVersion(std::function<QString()> version) {
        currentVersion_ = std::move(version);
    }
    void setStatus(const std::string& text) override;
    void setDoNotDisconnect(const std::string& text) override;
    void setOkEnabled(bool enabled) override;
    void setBarVisible(bool visible) override;
    void setBarRange(int minimum, int maximum) override;
    void setBarMaximum(int maximum) override;
    void setBarPosition(int position) override;
    void stepBar(int step) override;
    void showProgress() override;
    void showVersion(const std::string& version) override;
    void setBusy(bool busy) override;

  private:
    OpenFileDialog& dialog_;
    std::function<QString()> currentVersion_;
    UpdateProgressDialog* progress_ = nullptr;
    ConfirmUpdateDialog* confirmation_ = nullptr;
    bool busy_ = false;  // one override cursor at most, however often setBusy(true) comes
};

}  // namespace mq
