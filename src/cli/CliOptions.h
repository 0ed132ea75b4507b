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
    std::string file;        // check, update-interface, update-analyser; station's HEX file
    std::string secondFile;  // station: the .mq418 file; empty: Step 1 only
    std::string device;      // --device: a serial number or a node path; empty: not given
    // Every --device given, in order; several choose several units for an update.
    std::vector<std::string> devices;
    bool all = false;  // --all: every MQ-418 on the bus
    int count = 0;     // station's --count: units to update before it ends; 0: until Ctrl-C
    bool yes = false;
    bool json = false;
    int simulateUnits = 0;  // --simulate[=N]: N simulated units; 0: the USB bus
    bool quiet = false;
    std::string tracePath;
    int waitSeconds = 0;  // --wait: how long to wait for a unit another program holds
    int limit = 0;        // history's --limit: the newest N attempts; 0: every one
    std::string outputFile;  // report's -o: the file to write; empty: standard output

    bool simulate() const { return simulateUnits > 0; }
    // An update of several units at once: --all, or --device given more than once.
    bool severalUnits() const { return all || devices.size() > 1; }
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
