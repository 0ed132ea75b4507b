// The support report: one file a user attaches to a message to support. It holds the sections
// below and nothing else from the machine: the programs' and libraries' versions, the system,
// the connection's diagnosis, the newest update attempts, the settings, and the end of the
// trace that was last being written. Plain text for a person, JSON for a tool.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "history/UpdateRecord.h"

namespace mq {

// One named value of a section: "hidapi" "0.13.1".
struct ReportValue {
    std::string name;
    std::string value;
};

struct SupportFacts {
    std::string created;    // ISO 8601 in UTC
    std::string writtenBy;  // the program that wrote it: "mq418" or "mq418-updater"
    std::vector<ReportValue> versions;
    std::vector<ReportValue> system;
    // The diagnosis as the doctor prints it, and as its JSON.
    std::string diagnosisText;
    nlohmann::ordered_json diagnosisJson;
    // Newest first; what the history could not read.
    std::vector<UpdateRecord> attempts;
    std::vector<std::string> historyWarnings;
    std::string historyFile;
    std::vector<ReportValue> settings;
    // The trace last being written: its path (empty: none known), its last lines, and a note
    // (why there is none, or how much was left out).
    std::string tracePath;
    std::string traceTail;
    std::string traceNote;
};

// How many update attempts and how much of the trace a report carries: enough for support to
// see what happened last, small enough for an e-mail.
constexpr size_t kReportAttempts = 20;
constexpr size_t kReportTraceBytes = 64 * 1024;

// The section titles, in order: every report has these and only these.
inline constexpr const char* kReportSections[] = {"Versions",       "System",   "Diagnosis",
                                                  "Update history", "Settings", "Trace"};

std::string reportText(const SupportFacts& facts);
nlohmann::ordered_json reportJson(const SupportFacts& facts);

// The report as a file holds it: JSON (indented, invalid UTF-8 replaced) or the text.
std::string reportFileText(const SupportFacts& facts, bool json);

// Why the report could not be written to `path`, in words for the user.
std::string reportNotOpened(const std::string& path);
std::string reportWriteFailed(const std::string& path);
// The patterns of those two texts, for the windows to translate.
std::vector<const char*> reportWritePatterns();

// One attempt on one line, for a person: start, program, unit, step, versions, outcome, file.
std::string attemptLine(const UpdateRecord& attempt);

}  // namespace mq
