// A trace asked for and not written would leave a person thinking it was: say so twice, once
// for a script reading standard error and once for the person at the window.
#include "shell/StartTrace.h"

#include "protocol/DeviceLink.h"
#include "protocol/ReportTrace.h"
#include "shell/Messages.h"

namespace mq {

bool startTrace(DeviceLink& link, ReportTrace& trace, const std::string& path,
                const std::string& firstNote, Messages& messages, std::FILE* errors) {
    if (trace.open(path)) {
        link.setTrace(&trace);
        trace.note(firstNote);
        return true;
    }
    const std::string text = "The trace file " + path + " cannot be written: " + trace.problem() +
                             ". The updater runs without a trace.";
    if (errors != nullptr) {
        std::fprintf(errors, "mq418-updater: %s\n", text.c_str());
        std::fflush(errors);
    }
    messages.show(MessageIcon::Warning, Messages::kWarning, text);
    return false;
}

}  // namespace mq
