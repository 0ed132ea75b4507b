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

bool ReportTrace::Open(const std::string& path) {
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
    file_ = std::fopen(path.c_str(), "a");
    if (file_ == nullptr) {
        problem_ = std::strerror(errno != 0 ? errno : EIO);
    }
    return file_ != nullptr;
}

std::string ReportTrace::Hex(const HidReport& report) {
    std::string text;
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

void ReportTrace::Line(const std::string& line) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace mq
