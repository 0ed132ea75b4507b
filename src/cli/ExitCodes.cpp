// The exit-code table: each code's outcome name, its meaning, and the commands that can end
// with it (worked out from where the commands return it); and the code of each way an update
// ends.
#include "ExitCodes.h"

#include "HelpText.h"

namespace mq::cli {

namespace {
// One exit code's table row. `commands` holds a bit for each command that can end with this code;
// the help filters rows by it.
struct Row {
    ExitCode exit;
    const char* name;
    const char* meaning;
    CommandSet commands;
};
// Rows print in this order. Each ExitCode appears exactly once, so outcomeName's first match is
// the only one.
constexpr Row kRows[] = {
    {ExitCode::Success, "succeeded", "success", kEveryCommand},
    {ExitCode::Failed, "failed",
     "an update broke off for another reason, or a second Ctrl-C or SIGTERM stopped it; or the "
     "update history cannot be read, or the report cannot be written",
     kManyUnits | only(Command::History) | only(Command::Report)},
    {ExitCode::Usage, "usage",
     "wrong command line, or an update without --yes where no terminal can confirm", kEveryCommand},
    {ExitCode::FileRefused, "file-refused",
     "the firmware file is unreadable or refused (nothing was sent)",
     only(Command::Check) | kManyUnits},
    {ExitCode::NoUnit, "no-unit", "no MQ-418 found (or none matches --device)", kOnTheBus},
    {ExitCode::SeveralUnits, "several-units",
     "several MQ-418s on the bus and no --device (nothing was sent)", kOneUnit},
    {ExitCode::PermissionDenied, "permission-denied",
     "the MQ-418's device node may not be opened: install the udev rule 70-mq418-updater.rules",
     kOnTheBus},
    {ExitCode::UnitSilent, "unit-silent", "the unit did not answer or left the bus",
     kOneUnit | only(Command::Doctor)},
    {ExitCode::UnitRefused, "unit-refused", "the unit refused a step", kUpdates},
    {ExitCode::Cancelled, "cancelled",
     "the confirmation was declined, or Ctrl-C stopped the update before anything was erased "
     "or before a unit's next step",
     kManyUnits},
    {ExitCode::UnitBusy, "unit-busy",
     "another program holds the MQ-418 (and --wait ran out); nothing was sent",
     kOneUnit | only(Command::Doctor)},
    {ExitCode::SomeFailed, "some-failed",
     "an update of several units at once (--all, several --device, station) where one or more "
     "did not succeed; each unit's own code is in its result",
     kManyUnits},
};

// How an update's end is told to a script. The unit is found and held before the procedure
// starts, and the file checked, so of the causes before the transfer mostly Declined comes.
struct CauseCode {
    // The cause whose row maps it to `exit`.
    UpdateCause cause;
    ExitCode exit;
};
// Several causes share a code: NotPermitted and NodeDenied both give PermissionDenied, InUse and
// UnitTaken both give UnitBusy, and NoFile gives Failed rather than FileRefused.
constexpr CauseCode kCauseCodes[] = {
    {UpdateCause::Succeeded, ExitCode::Success},
    {UpdateCause::AnotherUpdate, ExitCode::Failed},
    {UpdateCause::NotFound, ExitCode::NoUnit},
    {UpdateCause::NotPermitted, ExitCode::PermissionDenied},
    {UpdateCause::InUse, ExitCode::UnitBusy},
    {UpdateCause::NoFile, ExitCode::Failed},
    {UpdateCause::WrongName, ExitCode::FileRefused},
    {UpdateCause::Unreadable, ExitCode::FileRefused},
    {UpdateCause::BadContent, ExitCode::FileRefused},
    {UpdateCause::Declined, ExitCode::Cancelled},
    {UpdateCause::UnitRefused, ExitCode::UnitRefused},
    {UpdateCause::UnitSilent, ExitCode::UnitSilent},
    {UpdateCause::NodeDenied, ExitCode::PermissionDenied},
    {UpdateCause::UnitTaken, ExitCode::UnitBusy},
};
}  // namespace

// Linear search; a cause without a row gives Failed.
ExitCode exitCodeFor(UpdateCause cause) {
    for (const CauseCode& row : kCauseCodes) {
        if (row.cause == cause) {
            return row.exit;
        }
    }
    return ExitCode::Failed;
}

// A row is included when its command set shares any bit with `commands`. Numbers are
// right-aligned: code 4 becomes "   4" and code 10 becomes "  10", both 4 characters.
// hangingParagraph then starts the meaning at column 6, or further left on a narrow width.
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

// An exit code not found in kRows is named "failed".
std::string outcomeName(ExitCode exit) {
    for (const Row& row : kRows) {
        if (row.exit == exit) {
            return row.name;
        }
    }
    return "failed";
}

}  // namespace mq::cli
