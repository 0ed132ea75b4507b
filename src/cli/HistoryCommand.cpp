// "history": the update attempts of the history file, newest first, those of one unit with
// --device, the newest N with --limit; a table for a person, an object per attempt with --json.
// Lines the history could not read are told and skipped; the rest is listed. The table gives
// the start in the PC's local time, --json the history's own UTC stamps.
#include <algorithm>
#include <cstdio>

#include "Commands.h"
#include "HistoryFile.h"
#include "SystemClock.h"
#include "history/HistoryLog.h"

namespace mq::cli {

namespace {

bool concerns(const UpdateRecord& attempt, const std::string& device) {
    return device.empty() || attempt.serial == device || attempt.usbSerial == device ||
           attempt.port == device;
}

std::string orDash(const std::string& text) {
    return text.empty() ? "-" : text;
}

// "2026-12-13 21:24:09" in the PC's time zone; a stamp that cannot be read is shown as written.
std::string localStart(const std::string& utc) {
    const std::optional<int64_t> ms = timestampMs(utc);
    SystemClock clock;
    LocalDateTime local;
    if (!ms || !clock.toLocal((*ms >= 0 ? *ms : *ms - 999) / 1000, local)) {
        return orDash(utc);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.year, local.month,
                  local.day, local.hour, local.minute, local.second);
    return text;
}

struct Column {
    const char* title;
    std::string (*text)(const UpdateRecord&);
};

constexpr Column kColumns[] = {
    {"STARTED", [](const UpdateRecord& a) { return localStart(a.started); }},
    {"PROGRAM", [](const UpdateRecord& a) { return orDash(a.program); }},
    {"SERIAL", [](const UpdateRecord& a) { return orDash(a.serial); }},
    {"PORT", [](const UpdateRecord& a) { return orDash(a.port); }},
    {"STEP", [](const UpdateRecord& a) { return orDash(a.step); }},
    {"VERSION",
     [](const UpdateRecord& a) {
         return orDash(a.versionBefore) + " -> " + orDash(a.versionAfter);
     }},
    {"OUTCOME", [](const UpdateRecord& a) { return std::string(outcomeText(a.outcome)); }},
    {"FILE", [](const UpdateRecord& a) { return orDash(a.file); }},
};

void printTable(const std::vector<UpdateRecord>& attempts, Output& output) {
    std::vector<size_t> widths;
    for (const Column& column : kColumns) {
        size_t width = std::string(column.title).size();
        for (const UpdateRecord& attempt : attempts) {
            width = std::max(width, column.text(attempt).size());
        }
        widths.push_back(width);
    }
    auto row = [&](auto cell) {
        std::string line;
        for (size_t i = 0; i < std::size(kColumns); ++i) {
            const std::string text = cell(kColumns[i]);
            const bool last = i + 1 == std::size(kColumns);
            line += last ? text : text + std::string(widths[i] - text.size() + 2, ' ');
        }
        output.line(line);
    };
    row([](const Column& column) { return std::string(column.title); });
    for (const UpdateRecord& attempt : attempts) {
        row([&](const Column& column) { return column.text(attempt); });
    }
}

}  // namespace

int runHistory(const CliOptions& options, Output& output) {
    const std::string command = commandName(Command::History);
    HistoryFile file(historyFilePath());
    HistoryLog log(file);
    HistoryReading reading = log.read();
    for (const std::string& warning : reading.warnings) {
        output.problem(warning);
    }
    if (!reading.readable) {
        return output.finish(command, ExitCode::Failed, reading.warnings.front(),
                             {{"history", file.where()}});
    }
    std::vector<UpdateRecord> attempts;
    for (UpdateRecord& attempt : reading.attempts) {
        if (concerns(attempt, options.device)) {
            attempts.push_back(std::move(attempt));
        }
    }
    // Newest first; the times are all UTC in one format, so their text sorts as they do. Of two
    // started in the same millisecond the one written later comes first.
    std::reverse(attempts.begin(), attempts.end());
    std::stable_sort(
        attempts.begin(), attempts.end(),
        [](const UpdateRecord& a, const UpdateRecord& b) { return a.started > b.started; });
    if (options.limit > 0 && attempts.size() > size_t(options.limit)) {
        attempts.resize(size_t(options.limit));
    }
    if (output.talks()) {
        if (attempts.empty()) {
            output.line("No update attempts in " + file.where() + ".");
        } else {
            printTable(attempts, output);
        }
    }
    for (const UpdateRecord& attempt : attempts) {
        nlohmann::ordered_json object = {{"type", "attempt"}};
        object.update(recordJson(attempt, true));
        object.erase("event");
        output.object(object);
    }
    return output.finish(command, ExitCode::Success, "",
                         {{"history", file.where()},
                          {"attempts", attempts.size()},
                          {"skippedLines", reading.warnings.size()}});
}

}  // namespace mq::cli
