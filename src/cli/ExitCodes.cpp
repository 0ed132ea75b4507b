// The exit-code table: each code's outcome name, its meaning, and the commands that can end
// with it (worked out from where the commands return it).
#include "ExitCodes.h"

#include "HelpText.h"

namespace mq::cli {

namespace {
struct Row {
    ExitCode exit;
    const char* name;
    const char* meaning;
    CommandSet commands;
};
constexpr Row kRows[] = {
    {ExitCode::Success, "succeeded", "success", kEveryCommand},
    {ExitCode::Failed, "failed",
     "an update broke off for another reason, or a second Ctrl-C or SIGTERM stopped it",
     kUpdates},
    {ExitCode::Usage, "usage",
     "wrong command line, or an update without --yes where no terminal can confirm", kEveryCommand},
    {ExitCode::FileRefused, "file-refused",
     "the firmware file is unreadable or refused (nothing was sent)",
     only(Command::Check) | kUpdates},
    {ExitCode::NoUnit, "no-unit", "no MQ-418 found (or none matches --device)", kOnTheBus},
    {ExitCode::SeveralUnits, "several-units",
     "several MQ-418s on the bus and no --device (nothing was sent)", kOneUnit},
    {ExitCode::PermissionDenied, "permission-denied",
     "the MQ-418's device node may not be opened: install the udev rule 70-mq418-updater.rules",
     kOnTheBus},
    {ExitCode::UnitSilent, "unit-silent", "the unit did not answer or left the bus", kOneUnit},
    {ExitCode::UnitRefused, "unit-refused", "the unit refused a step", kUpdates},
    {ExitCode::Cancelled, "cancelled",
     "the confirmation was declined, or Ctrl-C stopped the update before anything was erased",
     kUpdates},
    {ExitCode::UnitBusy, "unit-busy",
     "another program holds the MQ-418 (and --wait ran out); nothing was sent", kOneUnit},
};
}  // namespace

std::string exitCodeTable(CommandSet commands, int width) {
    std::string table;
    for (const Row& row : kRows) {
        if ((row.commands & commands) != 0) {
            const std::string number = std::to_string(code(row.exit));
            table += hangingParagraph(std::string(number.size() < 2 ? "   " : "  ") + number,
                                      row.meaning, 6, width);
        }
    }
    return table;
}

std::string outcomeName(ExitCode exit) {
    for (const Row& row : kRows) {
        if (row.exit == exit) {
            return row.name;
        }
    }
    return "failed";
}

}  // namespace mq::cli
