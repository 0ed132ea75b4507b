// What the program takes from its command line: the options of commandLineOptions() are taken
// out first (--trace and --language with the word after them), then the remaining arguments,
// joined with single spaces (a path with spaces that a shell split), are the firmware path with
// one pair of enclosing double quotes removed. (The shell has normally removed the quotes
// already; dropping the first and last characters unconditionally would cut a real character
// off each end.)
#pragma once

#include <string>
#include <vector>

namespace mq {

// The most units --simulate=N simulates, as for mq418.
constexpr int kMostSimulatedUnits = 64;

struct CommandLine {
    bool simulate = false;
    // How many simulated MQ-418s are on the bus (--simulate=N; --simulate alone is one).
    int simulatedUnits = 1;
    // What is wrong with the command line (--simulate=N out of range); empty when nothing.
    std::string problem;
    std::string tracePath;
    std::string firmwarePath;  // Step 1 starts with it at once (MainWindow::setCommandLineFile)
    // The Service menu that opens the three service windows.
    bool service = false;
    // A language to choose and keep, as if picked from the Language menu; empty: none.
    std::string language;
    bool help = false;
    bool version = false;
};

// One option as --help lists it; the parser below takes exactly these words.
struct CommandLineOption {
    std::vector<std::string> names;  // without dashes: one letter for "-x", longer for "--xy"
    std::string valueName;           // empty: a switch
    std::string description;
};
const std::vector<CommandLineOption>& commandLineOptions();
// How --help names the firmware-path argument, and what it says of it.
constexpr const char* kFirmwareArgument = "firmware.hex";
constexpr const char* kFirmwareDescription =
    "An Intel HEX file for the interface: Step 1 starts with it at once.";

// `args` excludes the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

}  // namespace mq
