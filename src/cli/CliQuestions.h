// The questions an update asks, on the command line: the confirmation is --yes or the answer of
// the person at the terminal. The file is the command's argument, in the update's request.
#pragma once

#include <string>

#include "ports/UpdateQuestions.h"
#include "update/ConfirmFacts.h"

namespace mq::cli {

class Interrupts;

class CliQuestions : public UpdateQuestions {
  public:
    // `unitText` names the unit in the question ("MQ-418 MQ418-000123 (/dev/hidraw3)"), `unit`
    // the facts read of it before the update (shown with the file's above the question);
    // `interrupts`, when given, tells whether the terminal is gone (then nothing is asked).
    CliQuestions(bool yes, std::string unitText, UnitSide unit = {},
                 const Interrupts* interrupts = nullptr)
        : yes_(yes),
          unitText_(std::move(unitText)),
          unit_(std::move(unit)),
          interrupts_(interrupts) {}

    void setFileFolder(const std::string&) override {}
    // Never asked: the request names the file.
    std::string chooseFile() override { return {}; }
    // --yes: true. Otherwise shows the unit's and the file's facts and the note, then asks on
    // standard error and reads the answer from standard input;
    // only "y" or "yes" goes ahead, and a Ctrl-C, SIGTERM or hangup during the question, or a
    // terminal gone before it, is a "no".
    bool confirm(const ConfirmRequest& request) override;

  private:
    bool yes_;
    std::string unitText_;
    UnitSide unit_;
    const Interrupts* interrupts_;
};

// Asks `question` on standard error and reads the answer from standard input: only "y" or "yes"
// is a yes; a Ctrl-C, SIGTERM or hangup `interrupts` heard before or during the question is a no.
bool askOnTerminal(const std::string& question, const Interrupts* interrupts);

}  // namespace mq::cli
