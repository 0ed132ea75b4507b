// The command line of mq418: one command, its file, and the options every command shares,
// parsed with CLI11. --help and --version are answered here, with the exit-code table and the
// Ctrl-C behaviour in the help.
#pragma once

#include <string>
#include <vector>

#include "ExitCodes.h"

namespace mq::cli {

enum class Command { List, Info, Check, UpdateInterface, UpdateAnalyser, SetClock };

struct CliOptions {
    Command command = Command::List;
    std::string file;    // check, update-interface, update-analyser
    std::string device;  // --device: a serial number or a node path; empty: not given
    bool yes = false;
    bool json = false;
    bool simulate = false;
    bool quiet = false;
    std::string tracePath;
    int waitSeconds = 0;  // --wait: how long to wait for a unit another program holds
};

// What parsing made of the command line: options to run, or a text to print (help, version,
// or what is wrong) and the code to exit with.
struct ParsedCommandLine {
    bool run = false;
    CliOptions options;
    std::string text;
    bool textIsError = false;
    ExitCode exit = ExitCode::Success;
};

ParsedCommandLine parseCliOptions(const std::vector<std::string>& arguments);

}  // namespace mq::cli
