// What a run of several units tells as each unit ends and at its end: the unit's JSON "result"
// object (a person has read its last message already), then the table of every unit (serial,
// port, old and new version, result, time) and the "summary" object, with the run's exit code:
// 0 when every unit succeeded, "some-failed" otherwise.
#pragma once

#include <string>
#include <vector>

#include "Output.h"
#include "UnitRun.h"

namespace mq::cli {

// One unit has ended: its "result" object, and for a person the reason it failed.
void reportUnit(Output& output, const std::string& command, const UnitResult& result);

// The run has ended: the table (for a person) and the "summary" object. Returns the exit code.
int finishRun(Output& output, const std::string& command, const std::vector<UnitResult>& results);

}  // namespace mq::cli
