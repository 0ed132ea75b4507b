// What the progress window shows, worked out from an update's events: the state line, the large
// line, the phase line under the bar, the bar, whether OK may be pressed and the version the
// updated unit reports. Plain C++, so the procedure tests check the very texts and bar positions
// the window shows.
#pragma once

#include <string>
#include <vector>

#include "ports/UpdateObserver.h"
#include "update/ProgressBar.h"
#include "update/StepTimeline.h"

namespace mq {

class ProgressWindowModel {
  public:
    // The bar's range: the whole step in thousandths.
    static constexpr int kBarRange = 1000;

    void started(const TransferPlan& plan);
    void progress(const PhaseProgress& progress);
    void finished(const UpdateResult& result);

    const std::string& status() const { return status_; }
    // The large line: do not disconnect, what to do next, or why the update failed.
    const std::string& largeLine() const { return largeLine_; }
    // Under the bar: the phase with its count or countdown, the percentage and the time left;
    // after a success what the unit now reports.
    const std::string& phaseLine() const { return phaseLine_; }
    // The same line's parts, each a whole text of its own, for a window that says them in
    // another language and joins them as the line does.
    const std::vector<std::string>& phaseParts() const { return phaseParts_; }
    static constexpr const char* kPartSeparator = "  \u00b7  ";
    const std::string& version() const { return version_; }
    bool okEnabled() const { return okEnabled_; }
    bool barVisible() const { return barVisible_; }
    const ProgressBar& bar() const { return bar_; }
    const StepTimeline& timeline() const { return timeline_; }

  private:
    UpdateKind kind_ = UpdateKind::Interface;
    std::string status_;
    std::string largeLine_;
    std::string phaseLine_;
    std::vector<std::string> phaseParts_;
    std::string version_;
    bool okEnabled_ = true;
    bool barVisible_ = true;
    ProgressBar bar_;
    StepTimeline timeline_;
};

}  // namespace mq
