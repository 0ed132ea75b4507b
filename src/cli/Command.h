// The commands of mq418 and sets of them: what the option table and the exit-code table say
// each row applies to, so a command's help lists only its own options and exit codes.
#pragma once

namespace mq::cli {

enum class Command {
    List,
    Info,
    Check,
    UpdateInterface,
    UpdateAnalyser,
    SetClock,
    Station,
    History,
    Doctor,
    Report
};

// A set of commands, one bit per command.
using CommandSet = unsigned;

constexpr CommandSet only(Command command) {
    return 1u << static_cast<unsigned>(command);
}

constexpr bool contains(CommandSet set, Command command) {
    return (set & only(command)) != 0;
}

constexpr CommandSet kUpdates = only(Command::UpdateInterface) | only(Command::UpdateAnalyser);
// The commands that choose one unit (--device) and talk to it.
constexpr CommandSet kOneUnit = only(Command::Info) | only(Command::SetClock) | kUpdates;
// The commands that may update several units at once.
constexpr CommandSet kManyUnits = kUpdates | only(Command::Station);
// The commands that search the bus (hidapi, or the simulated instrument with --simulate).
constexpr CommandSet kOnTheBus =
    only(Command::List) | kOneUnit | only(Command::Station) | only(Command::Doctor);
constexpr CommandSet kEveryCommand =
    kOnTheBus | only(Command::Check) | only(Command::History) | only(Command::Report);

}  // namespace mq::cli
