// Bridges the update procedures' present user interface (UpdateUser: a file dialog, the
// confirmation and a progress window) to the command line: the file comes from the command
// line, the confirmation from CliQuestions, and the window's states become the reporter's
// started, phase, progress and finished.
#pragma once

#include <string>

#include "TerminalReporter.h"
#include "update/ProgressBar.h"
#include "update/UpdateUser.h"

namespace mq::cli {

// The confirmation on the command line: --yes answers it, otherwise the person at the terminal.
class CliQuestions {
  public:
    CliQuestions(bool yes, std::string unitText) : yes_(yes), unitText_(std::move(unitText)) {}
    bool confirm(const ConfirmRequest& request);
    bool declined() const { return declined_; }

  private:
    bool yes_;
    std::string unitText_;
    bool declined_ = false;
};

class UpdateUserAdapter : public UpdateUser {
  public:
    UpdateUserAdapter(UpdateKind kind, std::string file, CliQuestions& questions,
                      TerminalReporter& reporter)
        : kind_(kind), file_(std::move(file)), questions_(questions), reporter_(reporter) {}

    void setDialogFolder(const std::string&) override {}
    std::string chooseFile() override { return file_; }
    std::string dialogFileName() const override { return file_; }
    int confirm(const ConfirmRequest& request) override {
        return questions_.confirm(request) ? kYes : kNo;
    }
    void setStatus(const std::string& text) override;
    void setDoNotDisconnect(const std::string& text) override { detail_ = text; }
    void setOkEnabled(bool) override {}
    void setBarVisible(bool) override {}
    void setBarRange(int minimum, int maximum) override;
    void setBarMaximum(int maximum) override;
    void setBarPosition(int position) override;
    void stepBar(int step) override;
    void showProgress() override;
    void showVersion(const std::string& version) override { version_ = version; }
    void setBusy(bool busy) override { reporter_.busy(busy); }

    // After the procedure returned: hands its outcome, if the transfer began, to the reporter.
    void finish();

  private:
    void report();

    UpdateKind kind_;
    std::string file_;
    CliQuestions& questions_;
    TerminalReporter& reporter_;
    ProgressBar bar_;
    bool shown_ = false;
    std::string status_;
    std::string detail_;
    std::string version_;
};

}  // namespace mq::cli
