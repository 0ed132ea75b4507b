// The --trace file at start-up: opened and bound to the device link, or, when it cannot be
// written, the reason on standard error and in a box, and the program runs without a trace.
// A write that fails later (a full disk) is told the same way, once, in a box that does not
// wait for its OK, and the run goes on without the trace.
#pragma once

#include <cstdio>
#include <string>

namespace mq {

class DeviceLink;
class Messages;
class ReportTrace;

// True when the trace is open and the link writes to it. `firstNote` is its first line.
// `messages` and `errors` must outlive the trace's writes.
bool startTrace(DeviceLink& link, ReportTrace& trace, const std::string& path,
                const std::string& firstNote, Messages& messages, std::FILE* errors);

}  // namespace mq
