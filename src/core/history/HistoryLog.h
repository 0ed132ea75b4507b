// The update history: every attempt appended to the store as a "started" line before its first
// report goes out and an "ended" line when it ends, and read back as whole attempts. A history
// that cannot be written never stops an update: the first failure comes back once, as a
// warning for the caller to tell, and the update goes on.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "history/UpdateRecord.h"
#include "ports/HistoryStore.h"

namespace mq {

// The attempts of a history, oldest start first, and what could not be read.
struct HistoryReading {
    std::vector<UpdateRecord> attempts;
    // One per line skipped (a line cut by a crash, a line that is no history line), naming it;
    // or why the history could not be read at all.
    std::vector<std::string> warnings;
    bool readable = true;  // false: the store could not be read (a missing one is empty)
};

// Pairs "started" and "ended" lines by their id; a started attempt without its end is
// interrupted, an "ended" line without its start is the whole attempt.
HistoryReading readHistory(const std::string& text);

// A moment in milliseconds since 1970 as ISO 8601 in UTC: "2026-12-13T20:24:09.123Z".
std::string utcTimestamp(int64_t millisecondsSince1970);
// The moment a stamp of that form names, in milliseconds since 1970; nothing for any other text.
std::optional<int64_t> timestampMs(const std::string& utc);

class HistoryLog {
  public:
    explicit HistoryLog(HistoryStore& store) : store_(store) {}

    // Gives the record its id and start time and writes its "started" line. Returns a warning
    // to tell the user when it is the log's first that could not be written; else empty.
    std::string started(UpdateRecord& record);
    // Gives the record its end time and duration and writes its "ended" line (the whole record:
    // an attempt that was never started is whole with it alone). Returns as started() does.
    std::string ended(UpdateRecord& record);

    HistoryReading read();

  private:
    std::string append(const nlohmann::ordered_json& object);

    HistoryStore& store_;
    std::mutex mutex_;  // units updated at once share one log
    bool warned_ = false;
};

}  // namespace mq
