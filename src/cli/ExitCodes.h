// The exit codes of mq418, one per kind of outcome a script must tell apart, the table that
// --help, the man page and docs/command-line.md print, and the code each cause of an update's
// end earns. A new code is an enum value and one row of the table in ExitCodes.cpp, which names
// the commands that can end with it; a new cause is one row of the causes' table there.
#pragma once

#include <string>

#include "Command.h"
#include "update/UpdateRequest.h"

namespace mq::cli {

enum class ExitCode : int {
    Success = 0,
    Failed = 1,        // an update broke off, a second Ctrl-C or SIGTERM stopped it, or no history
    Usage = 2,         // the command line is wrong, or an update has no --yes and no terminal
    FileRefused = 3,   // the firmware file cannot be read or holds no firmware the unit takes
    NoUnit = 4,        // no MQ-418 on the bus, or none matches --device
    SeveralUnits = 5,  // several MQ-418s on the bus and no --device for a command that writes
    PermissionDenied = 6,  // an MQ-418 is there but this user may not open its node (udev rule)
    UnitSilent = 7,        // the unit did not answer, or left the bus, in the middle of a step
    UnitRefused = 8,       // the unit answered but refused a step
    Cancelled = 9,         // not confirmed, or Ctrl-C stopped before an erase or before a step
    UnitBusy = 10,         // another program holds the unit (and --wait ran out): nothing was sent
    SomeFailed = 11,       // several units were updated at once and not every one succeeded
};

inline int code(ExitCode exit) {
    return static_cast<int>(exit);
}

// The table as --help prints it, one "  N  meaning" line per code that one of `commands` can
// end with, the meaning wrapped to `width` columns.
std::string exitCodeTable(CommandSet commands = kEveryCommand, int width = 80);

// The exit code of an update that ended with `cause`.
ExitCode exitCodeFor(UpdateCause cause);

// The name a JSON result carries for the outcome ("succeeded", "file-refused", ...).
std::string outcomeName(ExitCode exit);

}  // namespace mq::cli
