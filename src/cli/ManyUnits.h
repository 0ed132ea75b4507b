// The runs of several units at once on a bus the caller gives: update-interface and
// update-analyser with --all or several --device, and the station. mq418 gives them the bus its
// options name (Commands.h); tests and benchmarks a simulated bus they change as the run goes.
#pragma once

#include "Bus.h"
#include "CliOptions.h"
#include "Output.h"

namespace mq::cli {

int runUpdateOfSeveral(const CliOptions& options, Output& output, Bus& bus);
int runStation(const CliOptions& options, Output& output, Bus& bus);

}  // namespace mq::cli
