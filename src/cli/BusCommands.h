// The commands that read the units of a bus, on a bus the caller gives: mq418 gives them the bus
// its options name (Commands.h); tests a simulated bus whose units they set up (a unit left in
// its loader, one unplugged).
#pragma once

#include "Bus.h"
#include "CliOptions.h"
#include "Output.h"
#include "diagnosis/Diagnosis.h"

namespace mq::cli {

int runList(const CliOptions& options, Output& output, Bus& bus);
int runInfo(const CliOptions& options, Output& output, Bus& bus);
int runDoctor(const CliOptions& options, Output& output, Bus& bus);
// The diagnosis "doctor" prints, for the support report too.
Diagnosis diagnoseBus(const CliOptions& options, Output& output, Bus& bus);

}  // namespace mq::cli
