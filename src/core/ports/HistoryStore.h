// Where the update history is kept: a file only ever appended to, one whole line at a time, and
// read whole. The platform keeps it in the user's state folder; tests hand the log their own.
#pragma once

#include <string>

namespace mq {

// What a write or a read came to: `ok`, or why not in words for the user.
struct StoreResult {
    bool ok = true;
    std::string reason;
};

class HistoryStore {
  public:
    virtual ~HistoryStore() = default;
    // Appends `line` (ending in a line feed) in one write, so lines of programs appending at
    // once never mix, and has it on the disk before it returns. After a last line cut by a
    // crash it starts a line of its own, so the cut line costs no other.
    virtual StoreResult append(const std::string& line) = 0;
    // The whole history into `text`; an empty text where there is none yet.
    virtual StoreResult read(std::string& text) = 0;
    // Where the history is, for the user.
    virtual std::string where() const = 0;
};

}  // namespace mq
