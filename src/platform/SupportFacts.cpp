// The parts of a support report that are the same on every system: the settings files, the
// history's newest attempts, and the note and tail of the trace. Paths are UTF-8 and reach the
// system through std::filesystem, so a trace in a folder named in any script is found.
#include "SupportFacts.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "HistoryFile.h"
#include "LibraryVersions.h"
#include "history/HistoryLog.h"
#include "program/Version.h"
#include "texts/Languages.h"

namespace mq {

namespace fs = std::filesystem;

namespace {

// The note's file name; it sits in the folder of the history file, where rememberTrace writes it
// and rememberedTrace reads its first line.
constexpr const char* kTraceNoteName = "last-trace";

// u8path takes the string as UTF-8 on every system, so a folder named in any script reaches the
// file API unchanged.
fs::path pathOf(const std::string& utf8) {
    return fs::u8path(utf8);
}

// The reverse of pathOf, with '/' as the separator on every system.
std::string utf8Of(const fs::path& path) {
    return path.generic_u8string();
}

// The state folder the history lives in, where the trace note is kept beside it.
std::string traceNoteFile() {
    const std::string history = historyFilePath();
    // Without a history path there is no state folder, so the note has no place: rememberTrace
    // then returns false and rememberedTrace returns empty.
    if (history.empty()) {
        return {};
    }
    return utf8Of(pathOf(history).parent_path() / kTraceNoteName);
}

// Reads the file as raw bytes, with no line-ending translation. It returns false only when the
// file cannot be opened, and leaves `text` untouched then.
bool readWhole(const std::string& path, std::string& text) {
    std::ifstream in(pathOf(path), std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    text = whole.str();
    return true;
}

// The value of `key` in section `section` of an INI file as Qt writes it; empty when missing.
std::string iniValue(const std::string& text, const std::string& section, const std::string& key) {
    // Lines are walked in order. A "[name]" line sets the current section, and the first line of
    // that section that starts with "key=" gives everything after the '='. For example,
    // "[firmware]\r\nlastFolder=C:/fw" with section firmware and key lastFolder gives "C:/fw". A
    // space around the '=' is not matched.
    std::istringstream lines(text);
    std::string line;
    std::string current;
    while (std::getline(lines, line)) {
        // CRLF files are stripped of '\r' first, so that section brackets and values match as in
        // LF files.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
        } else if (current == section && line.rfind(key + "=", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return {};
}

std::vector<ReportValue> settingsOf(const std::string& programFolder,
                                    const std::string& historyFile, const std::string& tracePath) {
    const std::string folder = userSettingsFolder();
    std::vector<ReportValue> settings;
    settings.push_back({"Language", languages::readLanguageName({folder, programFolder})});
    std::string where;
    // The user's folder is tried before the program's folder, as in the language read above. The
    // first folder holding the config file as a regular file is the one reported.
    for (const std::string& candidate : {folder, programFolder}) {
        // The error_code keeps is_regular_file from throwing on a folder that cannot be read; such
        // a folder counts as not holding the file.
        std::error_code error;
        if (!candidate.empty() &&
            fs::is_regular_file(pathOf(candidate + languages::kConfigFile), error)) {
            where = candidate + languages::kConfigFile;
            break;
        }
    }
    settings.push_back({"Language kept in", where.empty() ? "(none: the default)" : where});
    std::string dialogs;
    // This line appears only when dialogs.ini can be read; a missing key gives an empty value.
    if (!folder.empty() && readWhole(folder + "dialogs.ini", dialogs)) {
        settings.push_back(
            {"Folder of the last firmware file", iniValue(dialogs, "firmware", "lastFolder")});
    }
    settings.push_back({"Settings folder", folder});
    settings.push_back({"Update history file", historyFile});
    settings.push_back({"Trace file", tracePath});
    return settings;
}

}  // namespace

// Every non-empty result ends in '/', so callers append file names directly, e.g.
// "$HOME/.config/mq418-updater/dialogs.ini". XDG_CONFIG_HOME counts only when it is absolute.
std::string userSettingsFolder() {
#ifdef _WIN32
    const char* local = std::getenv("LOCALAPPDATA");
    if (local == nullptr || local[0] == '\0') {
        return {};
    }
    return utf8Of(pathOf(local) / "mq418-updater") + "/";
#else
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return std::string(config) + "/mq418-updater/";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        return {};
    }
    return std::string(home) + "/.config/mq418-updater/";
#endif
}

bool rememberTrace(const std::string& path) {
    const std::string note = traceNoteFile();
    if (note.empty() || path.empty()) {
        return false;
    }
    std::error_code error;
    // The path is made absolute so that a report written later from another working folder still
    // finds the trace.
    const fs::path absolute = fs::absolute(pathOf(path), error);
    if (error) {
        return false;
    }
    // The result of create_directories is not looked at; a folder still missing shows as a failed
    // write or rename below.
    fs::create_directories(pathOf(note).parent_path(), error);
    // Written beside the note and renamed over it, so a report never reads half a path.
    const fs::path temporary = pathOf(note + ".new");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << utf8Of(absolute) << '\n';
        // When the flush fails, the old note stays as it was.
        if (!out.flush()) {
            return false;
        }
    }
    // The rename replaces any existing note.
    fs::rename(temporary, pathOf(note), error);
    return !error;
}

std::string rememberedTrace() {
    const std::string note = traceNoteFile();
    std::string text;
    if (note.empty() || !readWhole(note, text)) {
        return {};
    }
    // Only the first line counts; a note without '\n' is taken whole.
    const size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

TraceTail traceTail(const std::string& path, size_t maxBytes) {
    if (path.empty()) {
        return {{}, "No trace has been written (start a program with --trace FILE to write one)."};
    }
    // The file is opened at its end, so tellg gives its size. Example: with size 10000 and
    // maxBytes 4096, start is 5904 and 4096 bytes are read. The text up to the first '\n' is then
    // dropped, and the note names the kept count of 10000.
    std::ifstream in(pathOf(path), std::ios::binary | std::ios::ate);
    if (!in) {
        return {{}, "The trace " + path + " cannot be read."};
    }
    const std::streamoff size = in.tellg();
    const std::streamoff start = size > std::streamoff(maxBytes) ? size - maxBytes : 0;
    in.seekg(start);
    std::string text(size_t(size - start), '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // The text keeps only the bytes actually read, in case fewer arrive than the size promised.
    text.resize(size_t(in.gcount()));
    TraceTail tail;
    if (start > 0) {
        // The first line is cut: it starts after the first line break kept.
        const size_t firstBreak = text.find('\n');
        // With no line break in the kept part, no whole line remains, and the text becomes empty.
        text.erase(0, firstBreak == std::string::npos ? text.size() : firstBreak + 1);
        tail.note = "Only its last " + std::to_string(text.size()) + " of " + std::to_string(size) +
                    " bytes are here.";
    }
    tail.text = std::move(text);
    return tail;
}

std::string writeSupportReport(const std::string& path, const SupportFacts& facts, bool json) {
    const std::string text = reportFileText(facts, json);
    std::ofstream out(pathOf(path), std::ios::binary | std::ios::trunc);
    if (!out) {
        return reportNotOpened(path);
    }
    // The flush comes before the check, so that a failure while writing buffered bytes is seen. It
    // is told apart from a failure to open.
    out << text;
    out.flush();
    if (!out) {
        return reportWriteFailed(path);
    }
    return {};
}

SupportFacts gatherSupportFacts(const std::string& writtenBy, const std::string& programFolder,
                                const std::string& traceInUse) {
    SupportFacts facts;
    // Milliseconds since 1970, the unit utcTimestamp is given.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    facts.created = utcTimestamp(now.count());
    facts.writtenBy = writtenBy;
    facts.versions = {{writtenBy, kProgramVersion}, {"hidapi", hidapiVersion()}};
    facts.system = systemDescription();

    HistoryFile file(historyFilePath());
    HistoryLog log(file);
    HistoryReading reading = log.read();
    facts.historyFile = file.where();
    facts.historyWarnings = reading.warnings;
    std::vector<UpdateRecord>& attempts = reading.attempts;
    // The sort puts the newest first by `started`. Attempts with equal start times keep the
    // history's own order before the cut to kReportAttempts.
    std::stable_sort(
        attempts.begin(), attempts.end(),
        [](const UpdateRecord& a, const UpdateRecord& b) { return a.started > b.started; });
    if (attempts.size() > kReportAttempts) {
        attempts.resize(kReportAttempts);
    }
    facts.attempts = std::move(attempts);

    // A trace the calling program is writing now wins over the note left by the last program that
    // traced.
    facts.tracePath = traceInUse.empty() ? rememberedTrace() : traceInUse;
    TraceTail tail = traceTail(facts.tracePath, kReportTraceBytes);
    facts.traceTail = std::move(tail.text);
    facts.traceNote = std::move(tail.note);
    // The settings come last because they list the history file and the trace path found above.
    facts.settings = settingsOf(programFolder, facts.historyFile, facts.tracePath);
    return facts;
}

}  // namespace mq
