// Opening appends: several runs with the same --trace file leave one trace, oldest first.
#include "protocol/ReportTrace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "protocol/HexDigits.h"

namespace mq {

ReportTrace::~ReportTrace() {
    close();
}

void ReportTrace::close() {
    writing_ = false;
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool ReportTrace::open(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    close();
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
        return false;
    }
    // Unbuffered: each line goes to the system in the one write that carries it, so a line
    // is on the file or not, and a failure shows at that line.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    path_ = path;
    whole_ = -1;
    if (type == std::filesystem::file_type::regular ||
        type == std::filesystem::file_type::not_found) {
        const uintmax_t size = std::filesystem::file_size(path, error);
        whole_ = error ? -1 : static_cast<int64_t>(size);
    }
    writing_ = true;
    return true;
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
    if (isOpen()) {
        line("W " + hex(report) + "\n");
    }
}

void ReportTrace::read(const HidReport& report) {
    if (isOpen()) {
        line("R " + hex(report) + "\n");
    }
}

void ReportTrace::note(const std::string& text) {
    if (isOpen()) {
        line("# " + text + "\n");
    }
}

void ReportTrace::line(const std::string& line) {
    if (shared_ != nullptr) {
        shared_->line(prefix_ + line);
        return;
    }
    std::string failure;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (file_ == nullptr) {
            return;
        }
        errno = 0;
        const size_t written = std::fwrite(line.data(), 1, line.size(), file_);
        if (written == line.size() && std::fflush(file_) == 0) {
            if (whole_ >= 0) {
                whole_ += static_cast<int64_t>(line.size());
            }
            return;
        }
        endAfterFailure(errno != 0 ? errno : EIO);
        failure = problem_;
    }
    if (onFailure_) {
        onFailure_(failure);
    }
}

void ReportTrace::endAfterFailure(int error) {
    problem_ = std::strerror(error);
    close();
    // A line cut by the failure would read as a report that never was.
    if (whole_ >= 0) {
        std::error_code ignored;
        std::filesystem::resize_file(path_, static_cast<uintmax_t>(whole_), ignored);
    }
}

}  // namespace mq
