// The update history's file in the user's state folder, appended to in one write per line so
// programs appending at once never mix their lines: $XDG_STATE_HOME/mq418-updater/history.jsonl
// (else ~/.local/state/...), on Windows %LOCALAPPDATA%\mq418-updater\history.jsonl.
#pragma once

#include <string>

#include "ports/HistoryStore.h"

namespace mq {

// The history file's path; empty when the system names no state folder (no home).
std::string historyFilePath();

class HistoryFile : public HistoryStore {
  public:
    explicit HistoryFile(std::string path) : path_(std::move(path)) {}
    // Creates the folder when it is missing, then appends.
    StoreResult append(const std::string& line) override;
    StoreResult read(std::string& text) override;
    std::string where() const override { return path_; }

  private:
    std::string path_;
};

}  // namespace mq
