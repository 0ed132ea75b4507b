// A trace asked for and not written would leave a person thinking it was: say so twice, once
// for a script reading standard error and once for the person at the window.
#include "program/StartTrace.h"

#include "protocol/DeviceLink.h"
#include "protocol/ReportTrace.h"
#include "texts/Messages.h"

namespace mq {

namespace {
void tellOnStandardError(std::FILE* errors, const std::string& text) {
    if (errors != nullptr) {
        std::fprintf(errors, "mq418-updater: %s\n", text.c_str());
        std::fflush(errors);
    }
}
}  // namespace

bool startTrace(DeviceLink& link, ReportTrace& trace, const std::string& path,
                const std::string& firstNote, Messages& messages, std::FILE* errors) {
    if (trace.open(path)) {
        trace.onWriteFailure([path, &messages, errors](const std::string& reason) {
            const std::string text = "The trace file " + path +
                                     " can no longer be written: " + reason +
                                     ". The run goes on without the trace.";
            tellOnStandardError(errors, text);
            messages.notify(MessageIcon::Warning, Messages::kWarning, text);
        });
        link.setTrace(&trace);
        trace.note(firstNote);
        return trace.isOpen();
    }
    const std::string text = "The trace file " + path + " cannot be written: " + trace.problem() +
                             ". The updater runs without a trace.";
    tellOnStandardError(errors, text);
    messages.show(MessageIcon::Warning, Messages::kWarning, text);
    return false;
}

}  // namespace mq
