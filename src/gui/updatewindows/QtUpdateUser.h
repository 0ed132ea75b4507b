// The update procedures' user in the window program: the main window's open-file dialog and the
// modal confirmation ask the questions; the progress window follows the update's events; the
// application's busy cursor shows while the user should wait.
#pragma once

#include <QString>
#include <functional>

#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"
#include "update/ConfirmFacts.h"

class OpenFileDialog;
class UpdateProgressDialog;
class ConfirmUpdateDialog;

namespace mq {

class QtUpdateUser : public UpdateQuestions, public UpdateObserver {
  public:
    explicit QtUpdateUser(OpenFileDialog& dialog) : dialog_(dialog) {}
    ~QtUpdateUser() override;

    // The progress window and the confirmation; either may be null (nothing shown, No).
    void setDialogs(UpdateProgressDialog* progress, ConfirmUpdateDialog* confirmation) {
        progress_ = progress;
        confirmation_ = confirmation;
    }
    // Where the unit the confirmation names comes from (serial number, interface version): the
    // connection panel, which read them before; the update sends nothing to ask again.
    void setShownUnit(std::function<UnitSide()> unit) { shownUnit_ = std::move(unit); }

    void setFileFolder(const std::string& folder) override;
    std::string chooseFile() override;
    bool confirm(const ConfirmRequest& request) override;

    void started(const TransferPlan& plan) override;
    void progress(const PhaseProgress& progress) override;
    void finished(const UpdateResult& result) override;
    void busy(bool on) override;

  private:
    OpenFileDialog& dialog_;
    std::function<UnitSide()> shownUnit_;
    UpdateProgressDialog* progress_ = nullptr;
    ConfirmUpdateDialog* confirmation_ = nullptr;
    bool busy_ = false;  // one override cursor at most, however often busy(true) comes
};

}  // namespace mq
