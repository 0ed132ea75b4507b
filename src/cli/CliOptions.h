// The command line of mq418: one command, its file, and the options, parsed with CLI11 from the
// table in CliTable.h (options may come before or after the command). --help and --version are
// answered here: the program's help with the whole exit-code table, a command's with its own.
#pragma once

#include <string>
#include <vector>

#include "Command.h"
#include "ExitCodes.h"

namespace mq::cli {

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

// `columns`: the width of the terminal the help is printed on (outputColumns()).
ParsedCommandLine parseCliOptions(const std::vector<std::string>& arguments, int columns = 80);

}  // namespace mq::cli
