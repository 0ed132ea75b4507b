// Where mq418's words go: lines for a person on standard output, problems on standard error,
// or, with --json, one JSON object per line on standard output. The core's message boxes
// arrive here too (OutputMessageSink), so nothing the procedures say is lost.
#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "ExitCodes.h"
#include "texts/Messages.h"

namespace mq::cli {

class Output {
  public:
    Output(bool json, bool quiet, std::FILE* out, std::FILE* err)
        : json_(json), quiet_(quiet), out_(out), err_(err) {}

    bool json() const { return json_; }
    bool quiet() const { return quiet_; }
    // Whether lines for a person go to standard output at all.
    bool talks() const { return !json_ && !quiet_; }
    std::FILE* out() const { return out_; }
    std::FILE* err() const { return err_; }

    // A line for a person on standard output; nothing with --json or --quiet.
    void line(const std::string& text);
    // A problem: "mq418: text" on standard error, or a "message" object with --json.
    void problem(const std::string& text);
    // A box of the core: its text as a problem.
    void message(MessageIcon icon, const std::string& text);
    // One JSON object on its own line; nothing without --json.
    void object(const nlohmann::ordered_json& object);
    // The final word of a command: with --json the "result" object (command, outcome, exit
    // code, reason and `fields`), otherwise the reason of a failure on standard error. Returns
    // the exit code to leave with.
    int finish(const std::string& command, ExitCode exit, const std::string& reason,
               nlohmann::ordered_json fields = nlohmann::ordered_json::object());

  private:
    bool json_;
    bool quiet_;
    std::FILE* out_;
    std::FILE* err_;
};

// The core's message boxes, written out instead of shown.
class OutputMessageSink : public MessageSink {
  public:
    explicit OutputMessageSink(Output& output) : output_(output) {}
    void show(MessageIcon icon, const std::string& caption, const std::string& text) override;

  private:
    Output& output_;
};

}  // namespace mq::cli
