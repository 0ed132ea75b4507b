// Laying out the help: usage line, description, commands or file, options, exit codes, notes.
// Lines end one column short of the terminal's width, where some terminals wrap by themselves.
#include "CliHelp.h"

#include <algorithm>
#include <vector>

#include "HelpText.h"

namespace mq::cli {

namespace {

// Only the program's help prints this text, right after its usage line.
constexpr const char* kDescription =
    "mq418: the MQ-418 Updater on the command line. Lists the MQ-418 analysers on the USB bus, "
    "shows a unit's facts, checks firmware files offline, updates the interface "
    "(Step 1, Intel HEX) and the analyser (Step 2, .mq418), sets the analyser's clock, lists "
    "the history of updates and diagnoses why a unit cannot be reached.";

// What the help adds after the exit codes, each for the commands it concerns.
struct Note {
    // A note is printed in a help when this set shares at least one command with that help's set.
    CommandSet commands;
    const char* text;
};
// The last note is tagged kManyUnits plus History, so the history command's own help shows it as
// well as the updates' helps.
constexpr Note kNotes[] = {
    {kUpdates,
     "Ctrl-C during an update: before the first erase it stops cleanly (nothing was erased; "
     "exit code 9). Once erasing has begun, stopping would leave the unit without firmware: "
     "mq418 says so and the step goes on to its end, but no further step begins (the "
     "station's Step 2); a second Ctrl-C within 2 s stops it anyway (exit code 1) and the step "
     "must be run again. SIGTERM counts as Ctrl-C. SIGHUP (the terminal "
     "gone) stops nothing: the update goes on to its end, asks nothing more and exits with its "
     "own code; so it does when standard output is a pipe closed early or the --trace file can "
     "no longer be written (that output is dropped)."},
    {kUpdates, "Updates ask for confirmation on a terminal; without a terminal they need --yes."},
    {kOneUnit, "With several MQ-418s on the bus, info, set-clock and the updates need --device."},
    {kOneUnit,
     "Only one program at a time works with a unit: when another (mq418 or the window program, "
     "any user) holds it, mq418 sends it nothing and exits with code 10 naming that program, or "
     "waits for it with --wait SECONDS."},
    {kManyUnits | only(Command::History),
     "Every update attempt (each unit's, each step's) is written to the update history, "
     "mq418-updater/history.jsonl in the user's state folder ($XDG_STATE_HOME, else "
     "~/.local/state; on Windows %LOCALAPPDATA%), one JSON object per line as it starts and as "
     "it ends; one that started and never ended is listed as interrupted."},
};

// This floor keeps the layout usable when the reported width is tiny or zero.
constexpr int kNarrowest = 30;

int usableWidth(int columns) {
    // For example, 80 columns give 79 usable ones, and 10 columns give max(30, 10) - 1 = 29.
    return std::max(kNarrowest, columns) - 1;
}

// An int option with no value name is a flag that may take a number, so it shows "[=N]". For
// example, --simulate becomes "  --simulate[=N]" and --device becomes "  --device SERIAL|PATH".
std::string optionHead(const OptionRow& option) {
    // "-o,--output" reads "-o, --output" in the help.
    std::string names = option.name;
    // Only the first comma gets a space after it; the rows name an option at most twice.
    const size_t comma = names.find(',');
    if (comma != std::string::npos) {
        names.insert(comma + 1, " ");
    }
    return "  " + names +
           (option.valueName != nullptr ? std::string(" ") + option.valueName
            : std::holds_alternative<int CliOptions::*>(option.field) ? std::string("[=N]")
                                                                      : std::string());
}

// "info, set-clock, update-interface and update-analyser": the commands of a set, in the
// table's order.
std::string commandNames(CommandSet commands) {
    std::vector<std::string> names;
    for (const CommandRow& row : kCommandRows) {
        if (contains(commands, row.command)) {
            names.emplace_back(row.name);
        }
    }
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        // The first name has no separator, the last gets " and ", and the others get ", ". Three
        // names give "a, b and c", two give "a and b", and an empty set gives an empty string.
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return text;
}

// The options section: help (and, for the program, version) first, then the table's options
// that one of `commands` takes; in the program's help each says which commands take it.
std::string optionsSection(CommandSet commands, bool program, int width) {
    struct Line {
        std::string head;
        std::string text;
    };
    std::vector<Line> lines;
    lines.push_back({std::string("  ") + kHelpNames[0] + ", " + kHelpNames[1],
                     program ? "print this help and exit; after a command, that command's help"
                             : "print this help and exit"});
    if (program) {
        lines.push_back({std::string("  ") + kVersionName, "print the version and exit"});
    }
    for (const OptionRow& option : kOptionRows) {
        // Options that none of the help's commands take are left out.
        if ((option.commands & commands) == 0) {
            continue;
        }
        std::string text = option.help;
        // Only the program's help names the commands; an option every command takes gets no list.
        if (program && option.commands != kEveryCommand) {
            text += " (" + commandNames(option.commands) + ")";
        }
        lines.push_back({optionHead(option), text});
    }
    size_t column = 0;
    for (const Line& line : lines) {
        // Help texts start two columns past the longest head. For example, "  --wait SECONDS" is
        // 16 characters, which puts the column at 18.
        column = std::max(column, line.head.size() + 2);
    }
    std::string out = "Options:\n";
    for (const Line& line : lines) {
        out += hangingParagraph(line.head, line.text, static_cast<int>(column), width);
    }
    return out;
}

std::string notesSection(CommandSet commands, int width) {
    std::string out;
    for (const Note& note : kNotes) {
        // A note whose commands overlap the set is printed as its own paragraph, after a blank
        // line.
        if ((note.commands & commands) != 0) {
            out += "\n" + paragraph(note.text, 0, width);
        }
    }
    return out;
}

}  // namespace

std::string programHelp(int columns) {
    const int width = usableWidth(columns);
    std::string out = paragraph("Usage: mq418 [OPTIONS] COMMAND [FILE]", 0, width);
    out += "\n" + paragraph(kDescription, 0, width);
    out += "\nCommands:\n";
    size_t column = 0;
    for (const CommandRow& row : kCommandRows) {
        // The column counts only the names plus 4, not the files text written after a name. The
        // call below adds 5 more.
        column = std::max(column, std::string(row.name).size() + 4);
    }
    for (const CommandRow& row : kCommandRows) {
        // A command that takes files shows how they are written, for example station's "FILE.hex
        // [FILE.mq418]".
        const std::string head = std::string("  ") + row.name +
                                 (row.fileHelp != nullptr ? std::string(" ") + row.files : "");
        out += hangingParagraph(head, row.help, static_cast<int>(column) + 5, width);
    }
    out += "\n" +
           paragraph(
               "Options may come before or after the command. \"mq418 COMMAND --help\" lists the "
               "options and exit codes of one command.",
               0, width);
    out += "\n" + optionsSection(kEveryCommand, true, width);
    out += "\nExit codes:\n" + exitCodeTable(kEveryCommand, width);
    return out + notesSection(kEveryCommand, width);
}

std::string commandHelp(const CommandRow& command, int columns) {
    const int width = usableWidth(columns);
    // This set, holding just one command, chooses the options, exit codes and notes this help
    // shows.
    const CommandSet commands = only(command.command);
    std::string out = paragraph(
        std::string("Usage: mq418 [OPTIONS] ") + command.name +
            (command.fileHelp != nullptr ? std::string(" ") + command.files : std::string()),
        0, width);
    out += "\n" + paragraph(command.help, 0, width);
    if (command.fileHelp != nullptr) {
        out += "\nArguments:\n" +
               hangingParagraph(std::string("  ") + command.files, command.fileHelp,
                                static_cast<int>(std::string(command.files).size()) + 4, width);
    }
    out += "\n" + optionsSection(commands, false, width);
    out += "\nExit codes:\n" + exitCodeTable(commands, width);
    // The notes close the help, as in programHelp.
    return out + notesSection(commands, width);
}

}  // namespace mq::cli
