// Opening appends: several runs with the same --trace file leave one trace, oldest first.
#include "protocol/ReportTrace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "protocol/HexDigits.h"

namespace mq {

ReportTrace::~ReportTrace() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool ReportTrace::open(const std::string& path) {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    problem_.clear();
    // Opening a FIFO for writing waits until something reads it: the program would never
    // start. A folder cannot be written to.
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::fifo) {
        problem_ = "it is a FIFO";
        return false;
    }
    if (type == std::filesystem::file_type::directory) {
        problem_ = "it is a folder";
        return false;
    }
    errno = 0;
    // Binary: a text-mode file writes CR LF on Windows, and a trace is the same bytes everywhere.
    file_ = std::fopen(path.c_str(), "ab");
    if (file_ == nullptr) {
        problem_ = std::strerror(errno != 0 ? errno : EIO);
    }
    return file_ != nullptr;
}

std::string ReportTrace::hex(const HidReport& report) {
    std::string text;
    text.reserve(report.size() * 2);
    for (uint8_t byte : report) {
        text += hexByte(byte);
    }
    return text;
}

void ReportTrace::written(const HidReport& report) {
    if (file_ != nullptr) {
        line("W " + hex(report));
    }
}

void ReportTrace::read(const HidReport& report) {
    if (file_ != nullptr) {
        line("R " + hex(report));
    }
}

void ReportTrace::note(const std::string& text) {
    if (file_ != nullptr) {
        line("# " + text);
    }
}

void ReportTrace::line(const std::string& line) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace mq
