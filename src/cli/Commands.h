// The commands of mq418, each run to its end and returning the exit code; what they say goes
// through the Output.
#pragma once

#include <string>

#include "CliOptions.h"
#include "Output.h"

namespace mq::cli {

int runList(const CliOptions& options, Output& output);
int runInfo(const CliOptions& options, Output& output);
int runSetClock(const CliOptions& options, Output& output);
int runCheck(const CliOptions& options, Output& output);
int runUpdate(const CliOptions& options, Output& output);
// --all or several --device, on the bus the options name.
int runUpdateOfSeveral(const CliOptions& options, Output& output);
int runStation(const CliOptions& options, Output& output);
int runHistory(const CliOptions& options, Output& output);
int runDoctor(const CliOptions& options, Output& output);
int runReport(const CliOptions& options, Output& output);

// The name of a command as typed ("update-interface").
const char* commandName(Command command);

}  // namespace mq::cli
