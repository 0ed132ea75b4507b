// The --trace file: one line per report written (W) or read (R) as 130 upper-case hex digits,
// and '#' lines for reads that got nothing, searches and opens. Appends, flushing every line so
// a trace survives a crash of the program. Lines come from the device thread and, for notes,
// from the windows; each is written whole.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include "protocol/HidReport.h"

namespace mq {

class ReportTrace {
  public:
    ReportTrace() = default;
    ~ReportTrace();
    ReportTrace(const ReportTrace&) = delete;
    ReportTrace& operator=(const ReportTrace&) = delete;

    // Opens `path` for appending; false when it cannot be opened (the trace then stays off)
    // and problem() says why.
    bool open(const std::string& path);
    const std::string& problem() const { return problem_; }
    bool isOpen() const { return file_ != nullptr; }

    void written(const HidReport& report);
    void read(const HidReport& report);
    void note(const std::string& text);

    // The 130-digit form of a report, as the trace writes it.
    static std::string hex(const HidReport& report);

  private:
    void line(const std::string& line);
    std::FILE* file_ = nullptr;
    std::string problem_;
    std::mutex mutex_;  // one line at a time
};

}  // namespace mq
