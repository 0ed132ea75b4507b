// The --trace file: one line per report written (W) or read (R) as 130 upper-case hex digits,
// and '#' lines for reads that got nothing, searches and opens. Appends, writing every line at
// once so a trace survives a crash of the program. Lines come from the device thread and, for
// notes, from the windows; each is written whole or not at all. A write that fails (a full
// disk) ends the trace, not the run: the file is closed and the failure told once.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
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
    bool isOpen() const { return shared_ != nullptr ? shared_->isOpen() : writing_.load(); }
    // Writes into `shared` (open, and outliving this one) instead of a file of its own, each
    // line led by `prefix`: the units of one run, each on its own thread, in one file whose
    // lines say which unit they belong to.
    void writeInto(ReportTrace& shared, std::string prefix) {
        shared_ = &shared;
        prefix_ = std::move(prefix);
    }

    // Called once, on the thread whose line could not be written, with the reason; the trace
    // is closed by then. It must not write to the trace.
    using FailureHandler = std::function<void(const std::string& reason)>;
    void onWriteFailure(FailureHandler handler) { onFailure_ = std::move(handler); }

    void written(const HidReport& report);
    void read(const HidReport& report);
    void note(const std::string& text);

    // The 130-digit form of a report, as the trace writes it.
    static std::string hex(const HidReport& report);

  private:
    void line(const std::string& line);
    // Under the lock: takes the cut line back off the file's end and closes the file.
    void endAfterFailure(int error);
    void close();

    ReportTrace* shared_ = nullptr;
    std::string prefix_;
    std::FILE* file_ = nullptr;
    std::string path_;
    // The file's size after the last whole line; -1 where it has none (a device: /dev/full).
    int64_t whole_ = -1;
    std::atomic<bool> writing_{false};
    std::string problem_;
    FailureHandler onFailure_;
    std::mutex mutex_;  // one line at a time
};

}  // namespace mq
