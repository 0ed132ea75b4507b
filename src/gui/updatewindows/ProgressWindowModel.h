// What the progress window shows, worked out from an update's events: the state line, the large
// line, the bar, whether OK may be pressed and the version the updated unit reports. Plain C++, so
// the procedure tests check the very texts and bar positions the window shows.
#pragma once

#include <string>

#include "ports/UpdateObserver.h"
#include "update/ProgressBar.h"

namespace mq {

class ProgressWindowModel {
  public:
    void started(UpdateKind kind);
    void phase(UpdatePhase phase);
    void progress(int64_t done, int64_t total);
    void finished(const UpdateResult& result);

    const std::string& status() const { return status_; }
    // The large line: whether the unit may be unplugged, or why the update failed.
    const std::string& largeLine() const { return largeLine_; }
    const std::string& version() const { return version_; }
    bool okEnabled() const { return okEnabled_; }
    bool barVisible() const { return barVisible_; }
    const ProgressBar& bar() const { return bar_; }

  private:
    UpdateKind kind_ = UpdateKind::Interface;
    std::string status_;
    std::string largeLine_;
    std::string version_;
    bool okEnabled_ = true;
    bool barVisible_ = true;
    // Kept from one update to the next, as the window's own bar is.
    ProgressBar bar_;
};

}  // namespace mq
