// Lines, problems and JSON objects, flushed as written so a script reading the pipe sees each
// at once.
#include "Output.h"

#include "TerminalText.h"
#include "UnitBoard.h"

namespace mq::cli {

namespace {
// Turns the icon into the "level" of a JSON message; a value outside the three listed falls
// through to "warning".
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

Output Output::forUnit(nlohmann::ordered_json unit, std::string prefix) const {
    // The copy shares `shared_` (a shared_ptr), so a unit's output takes the same mutex and writes
    // above the same board as the run's own output.
    Output output = *this;
    output.unit_ = std::move(unit);
    output.prefix_ = std::move(prefix);
    return output;
}

void Output::write(std::FILE* stream, const std::string& text) {
    // Held while the text goes out, so lines and objects from several unit threads never
    // interleave within one line.
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    if (shared_->board != nullptr) {
        // With a board set, the text goes to the board and nothing is printed or flushed here.
        shared_->board->above(stream, text);
        return;
    }
    std::fprintf(stream, "%s\n", text.c_str());
    std::fflush(stream);
}

void Output::line(const std::string& text) {
    if (!talks()) {
        return;
    }
    // The prefix is joined before terminalText, so the unit label passes through the same
    // filtering as the text.
    write(out_, terminalText(prefix_ + text));
}

void Output::problem(const std::string& text) {
    message(MessageIcon::Error, text);
}

void Output::message(MessageIcon icon, const std::string& text) {
    if (json_) {
        // With --json a problem goes to standard output as an object, not to standard error, and
        // the prefix is left out: the "unit" field names the unit instead.
        object({{"type", "message"}, {"level", iconName(icon)}, {"text", text}});
        return;
    }
    write(err_, "mq418: " + terminalText(prefix_ + text));
}

void Output::object(const nlohmann::ordered_json& object) {
    if (!json_) {
        return;
    }
    // The unit follows the type, so a reader sees at once whose event it is.
    nlohmann::ordered_json tagged;
    // Only when this output belongs to a unit; an object with no "type" key then gets no "unit" at
    // all. Example: {"type":"result","command":"x"} becomes
    // {"type":"result","unit":{...},"command":"x"}.
    if (!unit_.is_null()) {
        for (auto item = object.begin(); item != object.end(); ++item) {
            tagged[item.key()] = item.value();
            if (item.key() == "type") {
                tagged["unit"] = unit_;
            }
        }
    }
    // Invalid UTF-8 from a device (a serial number with stray bytes) is replaced, not thrown.
    const std::string text =
        (unit_.is_null() ? object : tagged)
            .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    write(out_, text);
}

int Output::finish(const std::string& command, ExitCode exit, const std::string& reason,
                   nlohmann::ordered_json fields) {
    if (json_) {
        nlohmann::ordered_json result = {{"type", "result"},
                                         {"command", command},
                                         {"outcome", outcomeName(exit)},
                                         {"exitCode", code(exit)},
                                         {"reason", reason}};
        // update() overwrites keys already there, so a field named like "outcome" or "reason"
        // replaces the one set above.
        result.update(fields);
        object(result);
    } else if (exit != ExitCode::Success && !reason.empty()) {
        write(err_, "mq418: " + terminalText(prefix_ + reason));
    }
    // The same code in both modes, so callers can return it directly.
    return code(exit);
}

void OutputMessageSink::show(MessageIcon icon, const std::string&, const std::string& text) {
    output_.message(icon, text);
}

}  // namespace mq::cli
