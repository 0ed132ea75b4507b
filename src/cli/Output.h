// Where mq418's words go: lines for a person on standard output, problems on standard error,
// or, with --json, one JSON object per line on standard output. The core's message boxes
// arrive here too (OutputMessageSink), so nothing the procedures say is lost. When several
// units are updated at once, each has an Output of its own (forUnit) that names it in every
// line and object; they write through one lock, a line or an object whole at a time.
#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "ExitCodes.h"
#include "texts/Messages.h"

namespace mq::cli {

class UnitBoard;

class Output {
  public:
    Output(bool json, bool quiet, std::FILE* out, std::FILE* err)
        : json_(json), quiet_(quiet), out_(out), err_(err) {}

    // The same output for one of several units: `unit` (serial, USB serial, port) goes into
    // every object, `prefix` ("MQ418-000124: ") leads every line and problem.
    Output forUnit(nlohmann::ordered_json unit, std::string prefix) const;
    // Lines and problems are written above `board` (the units' bars, redrawn in place) while
    // it is set; null: straight out again.
    void setBoard(UnitBoard* board) { shared_->board = board; }
    // The lock every write of this output and its units' outputs takes.
    std::mutex& lock() const { return shared_->mutex; }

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
    // Writes `text` and a line end to `stream`, above the board when there is one.
    void write(std::FILE* stream, const std::string& text);

    struct Shared {
        std::mutex mutex;
        UnitBoard* board = nullptr;
    };
    bool json_;
    bool quiet_;
    std::FILE* out_;
    std::FILE* err_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    nlohmann::ordered_json unit_;  // null: the output of the run itself
    std::string prefix_;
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
