// The support report's two renderings. The text is for a person reading an e-mail: a heading
// per section, "name: value" lines, the diagnosis and the trace as they were printed.
#include "support/SupportReport.h"

#include "texts/ComposedTexts.h"
#include "texts/TranslatableText.h"

namespace mq {

namespace {

// %1 is the path, filled by reportNotOpened; reportWritePatterns hands out these same pointers, so
// a window can match the English text back to its pattern.
constexpr const char* kNotOpened =
    MQ_TRANSLATABLE("Core", "The report cannot be written to %1: it cannot be opened for writing.");
constexpr const char* kWriteFailed = MQ_TRANSLATABLE(
    "Core", "The report cannot be written to %1: the write failed (is the disk full?).");

// An empty field prints as "-", so each field of an attempt line still takes its place between the
// double blanks.
std::string orDash(const std::string& text) {
    return text.empty() ? "-" : text;
}

// The leading line feed, after text that asLines ended with '\n', leaves a blank line before each
// heading.
void heading(std::string& text, const char* title) {
    text += "\n== ";
    text += title;
    text += " ==\n";
}

// Each value gets one "name: value" line; an empty list leaves nothing under its heading.
void values(std::string& text, const std::vector<ReportValue>& list) {
    for (const ReportValue& value : list) {
        text += value.name + ": " + orDash(value.value) + "\n";
    }
}

// The text with a line feed at its end, so the next heading starts a line of its own.
std::string asLines(const std::string& text) {
    // Empty text stays empty, so an empty section adds no blank line.
    if (text.empty() || text.back() == '\n') {
        return text;
    }
    return text + "\n";
}

// ordered_json keeps names in insertion order. A repeated name keeps its first position and takes
// the later value. Empty values stay "" here, with no dash.
nlohmann::ordered_json valuesJson(const std::vector<ReportValue>& list) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const ReportValue& value : list) {
        object[value.name] = value.value;
    }
    return object;
}

}  // namespace

// Fields are two blanks apart, and the before and after versions are joined by " -> ". The USB
// serial is added in parentheses only when it is set and differs from the unit's serial. The
// reason and the file's sha256 are added only when present.
std::string attemptLine(const UpdateRecord& attempt) {
    std::string line =
        orDash(attempt.started) + "  " + orDash(attempt.program) + "  " + orDash(attempt.serial);
    if (!attempt.usbSerial.empty() && attempt.usbSerial != attempt.serial) {
        line += " (USB " + attempt.usbSerial + ")";
    }
    line += "  " + orDash(attempt.port) + "  " + orDash(attempt.step) + "  " +
            orDash(attempt.versionBefore) + " -> " + orDash(attempt.versionAfter) + "  " +
            outcomeText(attempt.outcome);
    if (!attempt.reason.empty()) {
        line += " (" + attempt.reason + ")";
    }
    line += "  " + orDash(attempt.file);
    if (!attempt.fileSha256.empty()) {
        line += " sha256:" + attempt.fileSha256;
    }
    return line;
}

// Sections follow kReportSections in order. An empty history says "No update attempts." outright,
// so an empty section cannot be mistaken for a cut-off report. The diagnosis and the trace tail
// are copied as printed, through asLines.
std::string reportText(const SupportFacts& facts) {
    std::string text = "MQ-418 Updater support report\n";
    text += "Written " + facts.created + " by " + facts.writtenBy + "\n";
    heading(text, kReportSections[0]);
    values(text, facts.versions);
    heading(text, kReportSections[1]);
    values(text, facts.system);
    heading(text, kReportSections[2]);
    text += asLines(facts.diagnosisText);
    heading(text, kReportSections[3]);
    text += "File: " + orDash(facts.historyFile) + "\n";
    for (const std::string& warning : facts.historyWarnings) {
        text += "Warning: " + warning + "\n";
    }
    if (facts.attempts.empty()) {
        text += "No update attempts.\n";
    }
    for (const UpdateRecord& attempt : facts.attempts) {
        text += attemptLine(attempt) + "\n";
    }
    heading(text, kReportSections[4]);
    values(text, facts.settings);
    heading(text, kReportSections[5]);
    text += "File: " + orDash(facts.tracePath) + "\n";
    if (!facts.traceNote.empty()) {
        text += facts.traceNote + "\n";
    }
    text += asLines(facts.traceTail);
    return text;
}

// Each attempt is built by recordJson and its "event" key removed. The keys go in the order of the
// text sections.
nlohmann::ordered_json reportJson(const SupportFacts& facts) {
    nlohmann::ordered_json attempts = nlohmann::ordered_json::array();
    for (const UpdateRecord& attempt : facts.attempts) {
        nlohmann::ordered_json object = recordJson(attempt, true);
        object.erase("event");
        attempts.push_back(std::move(object));
    }
    nlohmann::ordered_json report;
    report["report"] = "MQ-418 Updater support report";
    report["created"] = facts.created;
    report["writtenBy"] = facts.writtenBy;
    report["versions"] = valuesJson(facts.versions);
    report["system"] = valuesJson(facts.system);
    // The diagnosis is embedded as its own JSON and is not reduced to text.
    report["diagnosis"] = facts.diagnosisJson;
    report["history"] = {{"file", facts.historyFile},
                         {"warnings", facts.historyWarnings},
                         {"attempts", std::move(attempts)}};
    report["settings"] = valuesJson(facts.settings);
    report["trace"] = {
        {"file", facts.tracePath}, {"note", facts.traceNote}, {"lastLines", facts.traceTail}};
    return report;
}

// dump indents by 2 and, with ensure_ascii false, leaves UTF-8 as it is. The replace handler puts
// U+FFFD in place of invalid UTF-8 (from a trace tail, say) where dump would otherwise throw. A
// final line feed ends the file.
std::string reportFileText(const SupportFacts& facts, bool json) {
    if (!json) {
        return reportText(facts);
    }
    return reportJson(facts).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
           "\n";
}

std::string reportNotOpened(const std::string& path) {
    return fillPattern(kNotOpened, {path});
}

std::string reportWriteFailed(const std::string& path) {
    return fillPattern(kWriteFailed, {path});
}

// These are the same two pointers the builders above fill.
std::vector<const char*> reportWritePatterns() {
    return {kNotOpened, kWriteFailed};
}

}  // namespace mq
