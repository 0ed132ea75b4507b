// The exit-code table and the outcome names.
#include "ExitCodes.h"

namespace mq::cli {

namespace {
struct Row {
    ExitCode exit;
    const char* name;
    const char* meaning;
};
constexpr Row kRows[] = {
    {ExitCode::Success, "succeeded", "success"},
    {ExitCode::Failed, "failed",
     "an update broke off for another reason, or a second Ctrl-C or SIGTERM stopped it"},
    {ExitCode::Usage, "usage",
     "wrong command line, or an update without --yes where no terminal can confirm"},
    {ExitCode::FileRefused, "file-refused",
     "the firmware file is unreadable or refused (nothing was sent)"},
    {ExitCode::NoUnit, "no-unit", "no MQ-418 found (or none matches --device)"},
    {ExitCode::SeveralUnits, "several-units",
     "several MQ-418s on the bus and no --device (nothing was sent)"},
    {ExitCode::PermissionDenied, "permission-denied",
     "the MQ-418's device node may not be opened: install the udev rule 70-mq418-updater.rules"},
    {ExitCode::UnitSilent, "unit-silent", "the unit did not answer or left the bus"},
    {ExitCode::UnitRefused, "unit-refused", "the unit refused a step"},
    {ExitCode::Cancelled, "cancelled",
     "the confirmation was declined, or Ctrl-C stopped the update before anything was erased"},
    {ExitCode::UnitBusy, "unit-busy",
     "another program holds the MQ-418 (and --wait ran out); nothing was sent"},
};
}  // namespace

std::string exitCodeTable() {
    std::string table;
    for (const Row& row : kRows) {
        const std::string number = std::to_string(code(row.exit));
        table +=
            "  " + std::string(number.size() < 2 ? " " : "") + number + "  " + row.meaning + "\n";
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
