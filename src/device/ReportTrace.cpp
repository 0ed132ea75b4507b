// Opening appends: several runs with the same --trace file leave one trace, oldest first.
#include "device/ReportTrace.h"

#include "device/HexDigits.h"

namespace mq {

ReportTrace::~ReportTrace() {
    // A null file_ means the trace was never opened or fopen failed.
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool ReportTrace::Open(const std::string& path) {
    // Reopening closes the previous file first. If the new fopen fails, file_ stays null and every
    // later trace call does nothing.
    if (file_ != nullptr) {
        std::fclose(file_);
    }
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

std::string ReportTrace::Hex(const HidReport& report) {
    std::string text;
    // Each byte becomes two hex digits.
    text.reserve(report.size() * 2);
    for (uint8_t byte : report) {
        text += HexByte(byte);
    }
    return text;
}

void ReportTrace::Written(const HidReport& report) {
    if (file_ != nullptr) {
        Line("W " + Hex(report));
    }
}

void ReportTrace::Read(const HidReport& report) {
    if (file_ != nullptr) {
        Line("R " + Hex(report));
    }
}

void ReportTrace::Note(const std::string& text) {
    if (file_ != nullptr) {
        Line("# " + text);
    }
}

// Callers check file_ first. The flush after each line puts it in the file at once rather than
// leaving it in the stream's buffer.
void ReportTrace::Line(const std::string& line) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace mq
