// Lines, problems and JSON objects, flushed as written so a script reading the pipe sees each
// at once.
#include "Output.h"

#include "TerminalText.h"

namespace mq::cli {

namespace {
const char* iconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return "information";
        case MessageIcon::Warning:
            return "warning";
        case MessageIcon::Error:
            return "error";
    }
    return "warning";
}
}  // namespace

void Output::line(const std::string& text) {
    if (!talks()) {
        return;
    }
    std::fprintf(out_, "%s\n", terminalText(text).c_str());
    std::fflush(out_);
}

void Output::problem(const std::string& text) {
    message(MessageIcon::Error, text);
}

void Output::message(MessageIcon icon, const std::string& text) {
    if (json_) {
        object({{"type", "message"}, {"level", iconName(icon)}, {"text", text}});
        return;
    }
    std::fprintf(err_, "mq418: %s\n", terminalText(text).c_str());
    std::fflush(err_);
}

void Output::object(const nlohmann::ordered_json& object) {
    if (!json_) {
        return;
    }
    // Invalid UTF-8 from a device (a serial number with stray bytes) is replaced, not thrown.
    const std::string text =
        object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fprintf(out_, "%s\n", text.c_str());
    std::fflush(out_);
}

int Output::finish(const std::string& command, ExitCode exit, const std::string& reason,
                   nlohmann::ordered_json fields) {
    if (json_) {
        nlohmann::ordered_json result = {{"type", "result"},
                                         {"command", command},
                                         {"outcome", outcomeName(exit)},
                                         {"exitCode", code(exit)},
                                         {"reason", reason}};
        result.update(fields);
        object(result);
    } else if (exit != ExitCode::Success && !reason.empty()) {
        std::fprintf(err_, "mq418: %s\n", terminalText(reason).c_str());
        std::fflush(err_);
    }
    return code(exit);
}

void OutputMessageSink::show(MessageIcon icon, const std::string&, const std::string& text) {
    output_.message(icon, text);
}

}  // namespace mq::cli
