// The progress window's states as the command line reports them. The procedures' texts are
// matched here only, so the mapping is in one place.
#include "UpdateUserAdapter.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace mq::cli {

bool CliQuestions::confirm(const ConfirmRequest& request) {
    if (yes_) {
        return true;
    }
    const char* what = request.kind == UpdateKind::Interface ? "interface" : "analyser";
    std::fprintf(stderr, "%s%sUpdate the %s of %s with %s? [y/N] ",
                 request.note.empty() ? "" : request.note.c_str(), request.note.empty() ? "" : "\n",
                 what, unitText_.c_str(), request.file.c_str());
    std::fflush(stderr);
    char answer[16] = {};
    // A Ctrl-C here ends the read (the handler is installed without SA_RESTART): no.
    const bool yes = std::fgets(answer, sizeof answer, stdin) != nullptr &&
                     (std::strcmp(answer, "y\n") == 0 || std::strcmp(answer, "yes\n") == 0 ||
                      std::strcmp(answer, "Y\n") == 0);
    declined_ = !yes;
    return yes;
}

void UpdateUserAdapter::showProgress() {
    if (shown_) {
        return;
    }
    shown_ = true;
    reporter_.started(kind_);
    // The interface's window shows no state before its erase: the erase may follow at once,
    // so from here a Ctrl-C no longer stops the run.
    if (kind_ == UpdateKind::Interface) {
        reporter_.phase(UpdatePhase::Erasing);
    }
}

void UpdateUserAdapter::setStatus(const std::string& text) {
    status_ = text;
    if (text == "Erasing memory...") {
        reporter_.phase(UpdatePhase::Erasing);
    } else if (text == "Updating" || text == "Updating. Please wait.") {
        reporter_.phase(UpdatePhase::Writing);
    }
}

void UpdateUserAdapter::setBarRange(int minimum, int maximum) {
    bar_.setRange(minimum, maximum);
    report();
}

void UpdateUserAdapter::setBarMaximum(int maximum) {
    bar_.setRange(bar_.minimum(), maximum);
    report();
}

void UpdateUserAdapter::setBarPosition(int position) {
    bar_.setPosition(position);
    report();
}

void UpdateUserAdapter::stepBar(int step) {
    bar_.step(step);
    report();
}

void UpdateUserAdapter::report() {
    if (shown_) {
        reporter_.progress(bar_.position() - bar_.minimum(), bar_.maximum() - bar_.minimum());
    }
}

void UpdateUserAdapter::finish() {
    if (status_ == "Updated successfully") {
        reporter_.finished({true, {}, version_});
    } else if (status_ == "Updating failed") {
        reporter_.finished({false, detail_, {}});
    }
}

}  // namespace mq::cli
