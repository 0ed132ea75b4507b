// The two questions an update asks, on the command line: the file is the command's argument,
// and the confirmation is --yes or the answer of the person at the terminal.
#pragma once

#include <string>

#include "ports/UpdateQuestions.h"

namespace mq::cli {

class CliQuestions : public UpdateQuestions {
  public:
    // `unitText` names the unit in the question ("MQ-418 MQ418-000123 (/dev/hidraw3)").
    CliQuestions(std::string file, bool yes, std::string unitText)
        : file_(std::move(file)), yes_(yes), unitText_(std::move(unitText)) {}

    void setFileFolder(const std::string&) override {}
    std::string chooseFile() override { return file_; }
    // --yes: true. Otherwise asks on standard error and reads the answer from standard input;
    // only "y" or "yes" goes ahead, and a Ctrl-C during the question is a "no".
    bool confirm(const ConfirmRequest& request) override;

    bool declined() const { return declined_; }

  private:
    std::string file_;
    bool yes_;
    std::string unitText_;
    bool declined_ = false;
};

}  // namespace mq::cli
