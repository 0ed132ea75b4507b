// The commands and options as CLI11 declares them, from the table in CliTable.h. --help is
// answered before CLI11 parses (a command's own help, or the program's); CLI11 reports parse
// errors by throwing, and they are caught here and become a text and an exit code.
#include "CliOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>
#include <type_traits>

#include "CliHelp.h"
#include "CliTable.h"
#include "Commands.h"
#include "program/Version.h"

namespace mq::cli {

namespace {

CLI::Option* declare(CLI::App& app, CliOptions& options, const OptionRow& row) {
    return std::visit(
        [&](auto field) {
            auto& target = options.*field;
            using Target = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, bool>) {
                return app.add_flag(row.name, target, row.help);
            } else if constexpr (std::is_same_v<Target, int>) {
                if (row.valueName == nullptr) {
                    return app.add_flag(std::string(row.name) + "{1}", target, row.help);
                }
                return app.add_option(row.name, target, row.help)->type_name(row.valueName);
            } else {
                return app.add_option(row.name, target, row.help)->type_name(row.valueName);
            }
        },
        row.field);
}

// What a parsed command line may still not say: an empty --device, a --wait out of range,
// several units for a command that works with one.
std::string valueProblem(const CliOptions& options, const CLI::App& app) {
    // An empty name would choose "any unit", as if --device had not been given at all.
    for (const std::string& device : options.devices) {
        if (device.empty()) {
            return "--device needs a serial number or a node path; an empty one names no unit.";
        }
    }
    if (options.devices.size() > 1 && !contains(kUpdates, options.command)) {
        return std::string(commandName(options.command)) +
               " works with one unit: give --device once.";
    }
    if (options.all && !options.devices.empty()) {
        return "--all updates every MQ-418 on the bus: leave out --device, or --all.";
    }
    if (app.count("--simulate") > 0 &&
        (options.simulateUnits < 1 || options.simulateUnits > kMostSimulatedUnits)) {
        return "--simulate=N takes a number of units from 1 to " +
               std::to_string(kMostSimulatedUnits) + ".";
    }
    if (options.limit < 0) {
        return "--limit takes a number of attempts, 1 or more (0: every one).";
    }
    if (options.count < 0) {
        return "--count takes a number of units, 1 or more.";
    }
    if (options.waitSeconds < 0 || options.waitSeconds > kLongestWaitSeconds) {
        return "--wait takes a number of seconds from 0 to " + std::to_string(kLongestWaitSeconds) +
               ".";
    }
    return {};
}

bool takesValue(const std::string& argument) {
    return std::any_of(std::begin(kOptionRows), std::end(kOptionRows), [&](const OptionRow& row) {
        if (row.valueName == nullptr) {
            return false;
        }
        // A row may name its option twice: "-o,--output".
        std::string names = row.name;
        for (size_t start = 0;;) {
            const size_t comma = names.find(',', start);
            if (names.substr(start, comma - start) == argument) {
                return true;
            }
            if (comma == std::string::npos) {
                return false;
            }
            start = comma + 1;
        }
    });
}

const CommandRow* commandNamed(const std::string& name) {
    for (const CommandRow& row : kCommandRows) {
        if (name == row.name) {
            return &row;
        }
    }
    return nullptr;
}

// What a first look at the arguments finds: the first word that is not an option or an
// option's value (the command, or a mistyped one), and whether help was asked for.
struct FirstLook {
    const std::string* command = nullptr;
    bool help = false;
};

FirstLook firstLook(const std::vector<std::string>& arguments) {
    FirstLook look;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            break;
        }
        if (takesValue(argument)) {
            ++i;
        } else if (std::find(std::begin(kHelpNames), std::end(kHelpNames), argument) !=
                   std::end(kHelpNames)) {
            look.help = true;
        } else if (look.command == nullptr && !argument.empty() && argument[0] != '-') {
            look.command = &argument;
        }
    }
    return look;
}

std::string commandList() {
    std::string text;
    const size_t count = std::size(kCommandRows);
    for (size_t i = 0; i < count; ++i) {
        text += std::string(i == 0 ? "" : i + 1 == count ? " and " : ", ") + kCommandRows[i].name;
    }
    return text;
}

}  // namespace

ParsedCommandLine parseCliOptions(const std::vector<std::string>& arguments, int columns) {
    ParsedCommandLine parsed;
    CliOptions& options = parsed.options;

    // A mistyped command would otherwise only be told that a command is required.
    const FirstLook look = firstLook(arguments);
    const CommandRow* command = look.command != nullptr ? commandNamed(*look.command) : nullptr;
    if (look.command != nullptr && command == nullptr) {
        parsed.textIsError = true;
        parsed.text = "Unknown command \"" + *look.command + "\": the commands are " +
                      commandList() + ".\nRun with --help for more information.\n";
        parsed.exit = ExitCode::Usage;
        return parsed;
    }
    if (look.help) {
        parsed.text = command != nullptr ? commandHelp(*command, columns) : programHelp(columns);
        return parsed;
    }

    CLI::App app("", "mq418");
    app.set_help_flag();
    // Without CLI11's own help flag its messages would no longer point at ours.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string(error.what()) + "\nRun with --help for more information.\n";
    });
    app.set_version_flag(kVersionName, std::string("mq418 ") + kProgramVersion);
    app.require_subcommand(1, 1);
    app.fallthrough();
    for (const OptionRow& row : kOptionRows) {
        declare(app, options, row);
    }
    std::vector<std::string> stationFiles;
    for (const CommandRow& row : kCommandRows) {
        CLI::App* sub = app.add_subcommand(row.name, row.help);
        const Command which = row.command;
        sub->callback([&options, which] { options.command = which; });
        if (which == Command::Station) {
            sub->add_option("FILES", stationFiles, row.fileHelp)->expected(1, 2)->required();
        } else if (row.fileHelp != nullptr) {
            sub->add_option("FILE", options.file, row.fileHelp)->required();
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
    if (!stationFiles.empty()) {
        options.file = stationFiles.front();
        options.secondFile = stationFiles.size() > 1 ? stationFiles.back() : "";
    }
    options.device = options.devices.empty() ? "" : options.devices.front();
    const std::string problem = valueProblem(options, app);
    if (!problem.empty()) {
        parsed.textIsError = true;
        parsed.text = problem + "\nRun with --help for more information.\n";
        parsed.exit = ExitCode::Usage;
        return parsed;
    }
    parsed.run = true;
    return parsed;
}

}  // namespace mq::cli
