// The confirmation on a terminal.
#include "CliQuestions.h"

#include <cstdio>
#include <cstring>

#include "Interrupts.h"
#include "Terminal.h"
#include "TerminalText.h"

namespace mq::cli {

bool CliQuestions::confirm(const ConfirmRequest& request) {
    if (yes_) {
        return true;
    }
    if (interrupts_ != nullptr && interrupts_->terminalGone()) {
        return false;
    }
    const char* what = request.kind == UpdateKind::Interface ? "interface" : "analyser";
    for (const std::string& line : confirmFactLines(request, unit_)) {
        std::fprintf(stderr, "%s\n", terminalText(line).c_str());
    }
    if (!request.note.empty()) {
        std::fprintf(stderr, "%s\n", terminalText(request.note).c_str());
    }
    return askOnTerminal(
        std::string("Update the ") + what + " of " + unitText_ + " with " + request.file + "?",
        interrupts_);
}

bool askOnTerminal(const std::string& question, const Interrupts* interrupts) {
    std::fprintf(stderr, "%s [y/N] ", terminalText(question).c_str());
    std::fflush(stderr);
    // A signal that came just before the read would not end it: the answer is waited for in
    // short turns, between which what the signals said is looked at.
    constexpr int kLookEveryMs = 200;
    while (!inputReady(kLookEveryMs)) {
        if (interrupts != nullptr && (interrupts->stopRequested() || interrupts->terminalGone())) {
            std::fprintf(stderr, "\n");
            return false;
        }
    }
    char answer[16] = {};
    // A Ctrl-C, SIGTERM or SIGHUP here ends the read (the handlers are installed without
    // SA_RESTART): no.
    const bool yes = std::fgets(answer, sizeof answer, stdin) != nullptr &&
                     (std::strcmp(answer, "y\n") == 0 || std::strcmp(answer, "yes\n") == 0 ||
                      std::strcmp(answer, "Y\n") == 0);
    return yes;
}

}  // namespace mq::cli
