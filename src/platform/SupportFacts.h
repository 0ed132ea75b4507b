// What a support report gathers from the machine, and only that: the system's name and version,
// the user's settings of both programs, the update history's newest attempts, and the trace a
// program was last writing (kept in the state folder beside the history, so a report written
// later by either program finds it).
#pragma once

#include <string>
#include <vector>

#include "support/SupportReport.h"

namespace mq {

// The operating system's name and version, the kernel and the processor architecture.
std::vector<ReportValue> systemDescription();

// The folder of the user's settings ("config.txt", "dialogs.ini") as the window program keeps
// it, with a trailing separator; empty when the system names none.
std::string userSettingsFolder();

// Notes `path` (made absolute) as the trace being written now. Returns false when the note
// cannot be kept; the trace goes on either way.
bool rememberTrace(const std::string& path);
// The trace last noted; empty when none was.
std::string rememberedTrace();

// The last `maxBytes` of a trace, cut to whole lines, and a note saying what was left out or why
// there is nothing.
struct TraceTail {
    std::string text;
    std::string note;
};
TraceTail traceTail(const std::string& path, size_t maxBytes);

// Writes the report into `path` (UTF-8), as JSON or as text. Empty when written, else why not in
// words for the user.
std::string writeSupportReport(const std::string& path, const SupportFacts& facts, bool json);

// Every section but the diagnosis, for the program `writtenBy`: its version and hidapi's, the
// system, the newest attempts of the history, the settings, the trace. The caller adds the
// libraries it alone knows (Qt) and the diagnosis.
SupportFacts gatherSupportFacts(const std::string& writtenBy, const std::string& programFolder,
                                const std::string& traceInUse);

}  // namespace mq
