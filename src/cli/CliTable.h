// The one table of mq418's options and commands. Parsing declares every option and command
// from it and --help prints from it, so a new option is one row here (and its field in
// CliOptions): the row names the commands that take it, and their help lists it.
#pragma once

#include <string>
#include <variant>

#include "CliOptions.h"

namespace mq::cli {

// The longest --wait: a day.
inline constexpr int kLongestWaitSeconds = 86400;
// The most simulated units --simulate=N makes.
inline constexpr int kMostSimulatedUnits = 64;

struct OptionRow {
    const char* name;  // "--device"
    // What the value is called in the help; null for a flag. A number without one is a flag
    // that may take a value: "--simulate" is 1, "--simulate=4" is 4.
    const char* valueName;
    const char* help;
    CommandSet commands;  // the commands that use the option
    // Where the value goes: a flag sets a bool, an option takes a text or a number.
    std::variant<bool CliOptions::*, std::string CliOptions::*, int CliOptions::*,
                 std::vector<std::string> CliOptions::*>
        field;
};

inline constexpr OptionRow kOptionRows[] = {
    {"--device", "SERIAL|PATH",
     "the unit to work with: its serial number (as 'list' shows it), its USB serial string or "
     "its node path (/dev/hidrawN); an update takes it more than once to update several units "
     "at once; history: the unit whose attempts to list (its serial number, USB serial string "
     "or USB port); doctor: the one unit to diagnose",
     kOneUnit | only(Command::History) | only(Command::Doctor), &CliOptions::devices},
    {"--all", nullptr,
     "update every MQ-418 on the bus at once, each on its own thread, after one confirmation "
     "that lists them",
     kUpdates, &CliOptions::all},
    {"--count", "N", "end once N units have been updated (without it: at Ctrl-C)",
     only(Command::Station), &CliOptions::count},
    {"--yes", nullptr, "update without asking for confirmation", kManyUnits, &CliOptions::yes},
    {"--json", nullptr,
     "write one JSON object per line on standard output, the last one the outcome", kEveryCommand,
     &CliOptions::json},
    {"--simulate", nullptr,
     "work with the simulated instrument instead of the USB bus; --simulate=N: N simulated "
     "units (at most 64), each with its own serial number",
     kOnTheBus, &CliOptions::simulateUnits},
    {"--trace", "FILE", "append every report written and read to FILE, as the window program does",
     kOnTheBus, &CliOptions::tracePath},
    {"--quiet", nullptr, "print nothing on standard output but JSON", kEveryCommand,
     &CliOptions::quiet},
    {"--wait", "SECONDS",
     "when another program holds the unit, wait up to SECONDS (at most 86400) for it to let go, "
     "and for a unit off the bus (restarting) to come back (without --wait: exit at once, code "
     "10 or 4)",
     kOneUnit, &CliOptions::waitSeconds},
    {"--limit", "N", "list only the newest N update attempts", only(Command::History),
     &CliOptions::limit},
    {"-o,--output", "FILE",
     "write the report into FILE (plain text, or JSON with --json) instead of standard output",
     only(Command::Report), &CliOptions::outputFile},
};

struct CommandRow {
    const char* name;
    Command command;
    const char* help;
    const char* fileHelp;  // null: the command takes no file
    // How its files are written in the usage line.
    const char* files = "FILE";
};

inline constexpr CommandRow kCommandRows[] = {
    {"list", Command::List,
     "every MQ-418 on the bus: node, serial number, interface version, USB port", nullptr},
    {"info", Command::Info,
     "the connection panel's facts for one unit: model, serial number, interface version, "
     "calibration mark",
     nullptr},
    {"check", Command::Check,
     "check a firmware file offline (Intel HEX or .mq418): what it holds, or why it is refused "
     "with the line number; never touches a device",
     "the firmware file"},
    {"update-interface", Command::UpdateInterface,
     "Step 1: update the interface from an Intel HEX file", "the .hex file"},
    {"update-analyser", Command::UpdateAnalyser,
     "Step 2: update the analyser from a .mq418 file (sets the clock first)", "the .mq418 file"},
    {"set-clock", Command::SetClock, "copy the PC's date and time into the analyser's clock",
     nullptr},
    {"station", Command::Station,
     "the bench: wait for MQ-418s and update each as it is plugged in, several at once (Step 1, "
     "then Step 2 when the .mq418 file is given too), until Ctrl-C or --count units",
     "the .hex file for Step 1, then optionally the .mq418 file for Step 2",
     "FILE.hex [FILE.mq418]"},
    {"history", Command::History,
     "the update history: every update attempt of this user's programs, newest first (started, "
     "program, unit, port, step, versions before and after, outcome, file)",
     nullptr},
    {"doctor", Command::Doctor,
     "diagnose the connection: one line per check (ok, warning, problem) with the fix for each "
     "problem: the MQ-418s on the bus, whether this user may open each node and why not (udev "
     "rule, access list, seat), the udev daemon, other programs holding a unit, whether each "
     "unit answers, the program's versions; exit code 0 when a unit can be updated",
     nullptr},
    {"report", Command::Report,
     "a support report to attach to a message to support: the versions of the programs and "
     "libraries, the system, the connection's diagnosis, the newest update attempts, the "
     "settings and the end of the trace last written; nothing else",
     nullptr},
};

// The options --help and --version, answered before any command runs.
inline constexpr const char* kHelpNames[] = {"-h", "--help"};
inline constexpr const char* kVersionName = "--version";

}  // namespace mq::cli
