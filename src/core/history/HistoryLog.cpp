// Writing and reading the history's lines, and the time stamps and ids they carry.
#include "history/HistoryLog.h"

#include <chrono>
#include <map>
#include <random>

#include "util/CivilDate.h"

namespace mq {

namespace {

int64_t wallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Steady milliseconds serve for durations, since the wall clock may be changed while an attempt
// runs.
int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Random enough that two programs starting in the same millisecond never share one.
std::string newId() {
    // Two random_device draws and the steady clock seed the generator; two 64-bit draws of it give
    // 16 hex digits each, highest nibble first, so every id is 32 characters.
    std::random_device source;
    std::mt19937_64 mix((uint64_t(source()) << 32) ^ source() ^ uint64_t(steadyMs()));
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int part = 0; part < 2; ++part) {
        const uint64_t value = mix();
        for (int shift = 60; shift >= 0; shift -= 4) {
            id += kDigits[(value >> shift) & 0xF];
        }
    }
    return id;
}

// Pads on the left with zeros up to `width`: 7 gives "07", 7 with width 3 gives "007"; a value
// already that long or longer stays as it is.
std::string twoDigits(int64_t value, int width = 2) {
    std::string text = std::to_string(value);
    return std::string(text.size() < size_t(width) ? width - text.size() : 0, '0') + text;
}

}  // namespace

std::string utcTimestamp(int64_t millisecondsSince1970) {
    // Division truncates toward zero, so a moment before 1970 is moved into the day before: -1 ms
    // gives days 0 and ms -1, corrected to days -1 and ms 86399999, which prints as 23:59:59.999.
    int64_t days = millisecondsSince1970 / 86400000;
    int64_t ms = millisecondsSince1970 % 86400000;
    if (ms < 0) {
        ms += 86400000;
        --days;
    }
    const CivilDate date = civilDate(days);
    return twoDigits(date.year, 4) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day) + "T" +
           twoDigits(ms / 3600000) + ":" + twoDigits(ms / 60000 % 60) + ":" +
           twoDigits(ms / 1000 % 60) + "." + twoDigits(ms % 1000, 3) + "Z";
}

std::optional<int64_t> timestampMs(const std::string& utc) {
    // "2026-12-13T20:24:09.123Z": digits where the form has them, its separators elsewhere.
    static constexpr char kForm[] = "0000-00-00T00:00:00.000Z";
    // Only the exact 24-character form is taken: no other precision and no other zone.
    if (utc.size() != sizeof kForm - 1) {
        return std::nullopt;
    }
    for (size_t i = 0; i < utc.size(); ++i) {
        const bool digit = utc[i] >= '0' && utc[i] <= '9';
        // A '0' in the form stands for any digit; every other place must hold the form's own
        // character.
        if (kForm[i] == '0' ? !digit : utc[i] != kForm[i]) {
            return std::nullopt;
        }
    }
    auto number = [&](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) {
            value = value * 10 + (utc[i] - '0');
        }
        return value;
    };
    const int month = number(5, 2);
    const int day = number(8, 2);
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    // Each field is checked on its own range, not against its month, and a second of 60 passes.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    const int64_t days = daysSince1970(number(0, 4), month, day);
    // For hour 1, minute 2, second 3 and 4 ms on day d this is ((d*24+1)*60+2)*60000 + 3004.
    return ((days * 24 + hour) * 60 + minute) * 60000 + second * 1000 + number(20, 3);
}

HistoryReading readHistory(const std::string& text) {
    HistoryReading reading;
    std::map<std::string, size_t> byId;
    size_t start = 0;
    int lineNumber = 0;
    // Lines are counted from 1, blank ones included, so a warning's number matches the file; a
    // text ending in a line feed gives no empty last piece.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool whole = end != std::string::npos;
        if (!whole) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // A line of only spaces, tabs or carriage returns is skipped without a warning.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        // Parsed without exceptions: a line that is no JSON becomes a discarded value and so a
        // warning, and the reading goes on.
        const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
        bool ended = false;
        std::optional<UpdateRecord> record =
            object.is_discarded() ? std::nullopt : recordFromJson(object, ended);
        if (!record) {
            reading.warnings.push_back(
                "line " + std::to_string(lineNumber) + " of the update history was skipped: " +
                (whole ? "it is no whole update record (a program may have ended "
                         "while writing it)"
                       : "it was cut off (the program ended while "
                         "writing it)"));
            continue;
        }
        // Attempts keep the order in which their id first appears; a second "started" line with a
        // known id is dropped.
        const auto found = byId.find(record->id);
        if (found == byId.end()) {
            byId.emplace(record->id, reading.attempts.size());
            reading.attempts.push_back(std::move(*record));
        } else if (ended) {
            // The end knows everything the start did, and how it went.
            UpdateRecord& attempt = reading.attempts[found->second];
            // The "ended" line replaces the whole record, keeping the start line's time only where
            // the end line has none.
            const std::string startedAt = attempt.started;
            attempt = std::move(*record);
            if (attempt.started.empty()) {
                attempt.started = startedAt;
            }
        }
    }
    return reading;
}

std::string HistoryLog::append(const nlohmann::ordered_json& object) {
    // A serial number or a file name that is no valid UTF-8 is written with replacement
    // characters rather than lost with its line.
    const std::string line =
        object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // The store is written outside the lock; the lock guards only warned_, so units appending at
    // once still get a single warning between them.
    const StoreResult result = store_.append(line);
    std::lock_guard<std::mutex> hold(mutex_);
    if (result.ok || warned_) {
        return {};
    }
    // Set once, so every later failure of this log returns empty and the user is told only once.
    warned_ = true;
    return "The update history (" + store_.where() + ") cannot be written: " + result.reason +
           ". The update goes on without it.";
}

std::string HistoryLog::started(UpdateRecord& record) {
    record.id = newId();
    record.started = utcTimestamp(wallMs());
    record.startedMonotonicMs = steadyMs();
    return append(recordJson(record, false));
}

std::string HistoryLog::ended(UpdateRecord& record) {
    // An attempt ended without started() gets its id and start time now, so its duration comes out
    // near 0.
    if (record.id.empty()) {
        record.id = newId();
        record.started = utcTimestamp(wallMs());
        record.startedMonotonicMs = steadyMs();
    }
    record.ended = utcTimestamp(wallMs());
    // A difference of steady readings, unaffected by changes to the wall clock.
    record.durationMs = steadyMs() - record.startedMonotonicMs;
    return append(recordJson(record, true));
}

HistoryReading HistoryLog::read() {
    std::string text;
    const StoreResult result = store_.read(text);
    // A store that cannot be read gives no attempts and readable false, which tells it apart from
    // an empty history.
    if (!result.ok) {
        HistoryReading reading;
        reading.readable = false;
        reading.warnings.push_back("The update history (" + store_.where() +
                                   ") cannot be read: " + result.reason + ".");
        return reading;
    }
    return readHistory(text);
}

}  // namespace mq
