// The commands and options as CLI11 declares them. CLI11 reports parse errors by throwing;
// they are caught here and become a text and an exit code.
#include "CliOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>

#include "shell/Version.h"

namespace mq::cli {

namespace {

constexpr const char* kDescription =
    "mq418: the MQ-418 Updater on the command line. Lists the MQ-418 analysers on the USB bus, "
    "shows a unit's facts, checks firmware files offline, updates the input-output interface "
    "(Step 1, Intel HEX) and the analyser (Step 2, .mq418) and sets the analyser's clock.";

std::string footer() {
    return "Exit codes:\n" + exitCodeTable() +
           "\nCtrl-C during an update: before the first erase it stops cleanly (nothing was "
           "erased; exit code 9). Once erasing has begun, stopping would leave the unit without "
           "firmware: mq418 says so and the update goes on; a second Ctrl-C within 2 s stops "
           "it anyway (exit code 1) and the step must be run again. SIGTERM counts as Ctrl-C. "
           "SIGHUP (the terminal gone) stops nothing: the update goes on to its end, asks "
           "nothing more and exits with its own code; so it does when standard output is a "
           "pipe closed early or the --trace file can no longer be written (that output is "
           "dropped).\n"
           "\nUpdates ask for confirmation on a terminal; without a terminal they need --yes. "
           "With several MQ-418s on the bus, info, set-clock and the updates need --device.\n"
           "\nOnly one program at a time works with a unit: when another (mq418 or the window "
           "program, any user) holds it, mq418 sends it nothing and exits with code 10 naming "
           "that program, or waits for it with --wait SECONDS.\n";
}

}  // namespace

ParsedCommandLine parseCliOptions(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    CliOptions& options = parsed.options;
    CLI::App app(kDescription, "mq418");
    app.set_version_flag("--version", std::string("mq418 ") + kProgramVersion);
    app.footer(footer());
    app.require_subcommand(1, 1);
    app.fallthrough();
    CLI::Option* device =
        app.add_option("--device", options.device,
                       "the unit to work with: its serial number (as 'list' shows it) or its node "
                       "path (/dev/hidrawN)");
    app.add_flag("--yes", options.yes, "update without asking for confirmation");
    app.add_flag("--json", options.json,
                 "write one JSON object per line on standard output, the last one the outcome");
    app.add_flag("--simulate", options.simulate,
                 "work with the simulated instrument instead of the USB bus");
    app.add_option("--trace", options.tracePath,
                   "append every report written and read to FILE, as the window program does")
        ->type_name("FILE");
    app.add_flag("--quiet", options.quiet, "print nothing on standard output but JSON");
    app.add_option("--wait", options.waitSeconds,
                   "when another program holds the unit, wait up to SECONDS for it to let go "
                   "(without --wait: exit at once, code 10)")
        ->type_name("SECONDS")
        ->check(CLI::Range(0, 86400));

    struct Entry {
        const char* name;
        Command command;
        const char* help;
        const char* fileHelp;  // null: the command takes no file
    };
    const Entry entries[] = {
        {"list", Command::List, "every MQ-418 on the bus: path, serial number, interface version",
         nullptr},
        {"info", Command::Info,
         "the connection panel's facts for one unit: model, serial number, interface version, "
         "calibration mark",
         nullptr},
        {"check", Command::Check,
         "check a firmware file offline (Intel HEX or .mq418): what it holds, or why it is "
         "refused with the line number; never touches a device",
         "the firmware file"},
        {"update-interface", Command::UpdateInterface,
         "Step 1: update the input-output interface from an Intel HEX file", "the .hex file"},
        {"update-analyser", Command::UpdateAnalyser,
         "Step 2: update the analyser from a .mq418 file (sets the clock first)",
         "the .mq418 file"},
        {"set-clock", Command::SetClock, "copy the PC's date and time into the analyser's clock",
         nullptr},
    };
    for (const Entry& entry : entries) {
        CLI::App* sub = app.add_subcommand(entry.name, entry.help);
        const Command command = entry.command;
        sub->callback([&options, command] { options.command = command; });
        if (entry.fileHelp != nullptr) {
            sub->add_option("FILE", options.file, entry.fileHelp)->required();
        }
    }

    // A mistyped command would otherwise only be told that a command is required.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--device" || argument == "--trace" || argument == "--wait") {
            ++i;
        } else if (!argument.empty() && argument[0] != '-') {
            const bool known = std::any_of(std::begin(entries), std::end(entries),
                                           [&](const Entry& e) { return argument == e.name; });
            if (!known) {
                parsed.textIsError = true;
                parsed.text = "Unknown command \"" + argument +
                              "\": the commands are list, info, check, update-interface, "
                              "update-analyser and set-clock.\nRun with --help for more "
                              "information.\n";
                parsed.exit = ExitCode::Usage;
                return parsed;
            }
            break;
        }
    }
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        const int exit = app.exit(error, out, err);
        parsed.textIsError = exit != 0;
        parsed.text = exit != 0 ? err.str() : out.str();
        parsed.exit = exit != 0 ? ExitCode::Usage : ExitCode::Success;
        return parsed;
    }
    // An empty name would choose "any unit", as if --device had not been given at all.
    if (device->count() > 0 && options.device.empty()) {
        parsed.textIsError = true;
        parsed.text =
            "--device needs a serial number or a node path; an empty one names no unit.\n"
            "Run with --help for more information.\n";
        parsed.exit = ExitCode::Usage;
        return parsed;
    }
    parsed.run = true;
    return parsed;
}

}  // namespace mq::cli
