// Text-mode reading of firmware files.
#include "formats/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace mq {

namespace {

// The system's reason in the words the refusal box uses.
std::string errorText(int code) {
    switch (code) {
        case ENOENT:
            return "it does not exist";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EISDIR:
            return "it is a folder, not a file";
        case ENAMETOOLONG:
            return "name too long";
        case EILSEQ:
            return "the system cannot represent its name";
        default:
            return std::strerror(code);
    }
}

}  // namespace

bool TextFile::open(const std::string& path) {
    close();
    if (path.find('\0') != std::string::npos) {
        problem_ = errorText(EILSEQ);
        return false;
    }
    // The name is UTF-8 on every system; as a path it reaches Windows as UTF-16, whatever the
    // code page of the PC.
    const std::filesystem::path file = std::filesystem::u8path(path);
    // A folder opens as an empty stream on POSIX systems, and a FIFO would block the reading
    // for ever; only a regular file is a firmware file.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error && status.type() != std::filesystem::file_type::not_found) {
        problem_ = errorText(error.value());
        return false;
    }
    if (status.type() == std::filesystem::file_type::not_found) {
        problem_ = errorText(ENOENT);
        return false;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        problem_ = errorText(EISDIR);
        return false;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        problem_ = "it is not a regular file";
        return false;
    }
    const uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error || bytes > kMaxSize) {
        tooLarge_ = !error;
        problem_ = error ? errorText(error.value()) : "it is too large to be firmware";
        return false;
    }
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem_ = errorText(errno != 0 ? errno : EIO);
        return false;
    }
    // Read in blocks, not character by character: a firmware file of some hundred kilobytes
    // is read many times faster, which a build pipeline checking files notices.
    std::string raw;
    raw.reserve(static_cast<size_t>(bytes));
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        raw.append(block, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) {
        problem_ = errorText(EIO);
        return false;
    }
    setContent(raw);
    return true;
}

void TextFile::setContent(std::string_view raw) {
    close();
    size_ = static_cast<int64_t>(raw.size());
    // Up to the first Ctrl-Z, copied between the carriage returns a run at a time.
    raw = raw.substr(0, raw.find('\x1A'));
    text_.reserve(raw.size());
    for (size_t from = 0; from < raw.size();) {
        const size_t cr = std::min(raw.find('\r', from), raw.size());
        text_.append(raw.data() + from, cr - from);
        from = cr + 1;
    }
    open_ = true;
}

void TextFile::close() {
    open_ = false;
    tooLarge_ = false;
    problem_.clear();
    size_ = 0;
    text_.clear();
    text_.shrink_to_fit();
    rewind();
}

void TextFile::rewind() {
    pos_ = 0;
    lineNumber_ = 0;
    lineOpen_ = false;
}

bool TextFile::nextLine(std::string& line) {
    line.clear();
    if (!open_ || pos_ >= text_.size()) {
        return false;
    }
    if (!lineOpen_) {
        ++lineNumber_;
    }
    const size_t feed = text_.find('\n', pos_);
    const size_t end = feed == std::string::npos ? text_.size() : feed;
    if (end - pos_ > kMaxLine) {
        line.assign(text_, pos_, kMaxLine);
        pos_ += kMaxLine;
        lineOpen_ = true;
        return true;
    }
    line.assign(text_, pos_, end - pos_);
    pos_ = feed == std::string::npos ? text_.size() : feed + 1;
    lineOpen_ = false;
    return true;
}

bool TextFile::nextPiece(std::string& piece, size_t bufferSize) {
    piece.clear();
    if (!open_ || pos_ >= text_.size() || bufferSize < 2) {
        return false;
    }
    if (!lineOpen_) {
        ++lineNumber_;
    }
    const size_t feed = text_.find('\n', pos_);
    const size_t end = feed == std::string::npos ? text_.size() : feed + 1;  // LF included
    const size_t length = std::min(end - pos_, bufferSize - 1);
    piece.assign(text_, pos_, length);
    pos_ += length;
    lineOpen_ = piece.back() != '\n' && pos_ < text_.size();
    return true;
}

}  // namespace mq
