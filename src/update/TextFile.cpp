// Text-mode reading of firmware files.
#include "update/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace mq {

// Close runs first, so a failed Open leaves no text from an earlier file. Only tooLarge_ tells a
// file over kMaxSize apart from the other failures.
bool TextFile::Open(const std::string& path) {
    Close();
    // A folder opens as an empty stream on POSIX systems; only a regular file is a firmware
    // file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    const uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error || bytes > kMaxSize) {
        tooLarge_ = !error;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    // size_ keeps the raw byte count, CRs and anything after a 0x1A byte included, so the bar's
    // range matches the file's size on disk.
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return false;
    }
    size_ = static_cast<int64_t>(raw.size());
    text_.reserve(raw.size());
    for (const char c : raw) {
        if (c == '\x1A') {
            break;
        }
        // A CR is dropped wherever it stands, not only before an LF.
        if (c != '\r') {
            text_.push_back(c);
        }
    }
    open_ = true;
    return true;
}

void TextFile::Close() {
    open_ = false;
    tooLarge_ = false;
    size_ = 0;
    text_.clear();
    text_.shrink_to_fit();
    Rewind();
}

void TextFile::Rewind() {
    pos_ = 0;
    lineNumber_ = 0;
    lineOpen_ = false;
}

// A line longer than kMaxLine comes back in pieces of kMaxLine that share one line number:
// kMaxLine + 5 characters give kMaxLine, then 5. A blank line still returns true with an empty
// string.
bool TextFile::NextLine(std::string& line) {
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

// Works like fgets: the LF is kept and at most bufferSize - 1 characters are returned.
bool TextFile::NextPiece(std::string& piece, size_t bufferSize) {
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
