// The --trace file: one line per report written (W) or read (R) as 130 upper-case hex digits,
// and '#' lines for reads that got nothing, searches and opens. Appends, flushing every line so
// a trace survives a crash of the program.
#pragma once

#include <cstdio>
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
    // and Problem() says why.
    bool Open(const std::string& path);
    const std::string& Problem() const { return problem_; }
    bool IsOpen() const { return file_ != nullptr; }

    void Written(const HidReport& report);
    void Read(const HidReport& report);
    void Note(const std::string& text);

    // The 130-digit form of a report, as the trace writes it.
    static std::string Hex(const HidReport& report);

  private:
    void Line(const std::string& line);
    std::FILE* file_ = nullptr;
    std::string problem_;
};

}  // namespace mq
