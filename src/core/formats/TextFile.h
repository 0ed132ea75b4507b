// A firmware file read in text mode, as both firmware readers need it: every carriage return
// is dropped wherever it stands, a Ctrl-Z (0x1A) ends the text, a line feed ends a line, and
// lines come through a 100-byte buffer, so a longer line arrives in pieces of 98 characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

class TextFile {
  public:
    // Characters of one line that fit the buffer beside the line feed and the terminating zero.
    static constexpr size_t kMaxLine = 98;

    // Largest file read. Firmware files are a few megabytes at most; a file picked by mistake
    // (a disk image, a video) would otherwise be read whole into memory, the window frozen.
    static constexpr uintmax_t kMaxSize = 64u * 1024 * 1024;

    // Reads the file; false (and closed) when it cannot be opened or read, or is larger than
    // kMaxSize (then tooLarge() says so).
    bool open(const std::string& path);
    bool tooLarge() const { return tooLarge_; }
    // Why the last Open failed, in words for the user ("it does not exist", "it is a folder,
    // not a file", "permission denied"); empty after a success.
    const std::string& problem() const { return problem_; }
    // Takes `bytes` as the file's content, as Open would have read it from disk.
    void setContent(std::string_view bytes);
    void close();
    bool isOpen() const { return open_; }
    // The file's length in bytes on disk, carriage returns and anything after Ctrl-Z included.
    int64_t size() const { return size_; }
    // The whole text after the text-mode translation. Read again in text mode it stays as it
    // is, so a reader of file bytes can take it in place of the file.
    std::string_view text() const { return text_; }
    void rewind();

    // The next line without its line end, at most kMaxLine characters; false at the end.
    bool nextLine(std::string& line);
    // True when the line nextLine() gave last was cut at kMaxLine characters: the rest of that
    // file line follows as further pieces.
    bool lineContinues() const { return lineOpen_; }
    // The next piece as a C line read into a buffer of `bufferSize` characters gives it: up
    // to and including the line feed, at most bufferSize - 1 characters, so a line feed that
    // does not fit arrives as a piece of its own. The line feed stays in the piece. False at
    // the end. (The Intel HEX reader works this way, with a 100-character buffer.)
    bool nextPiece(std::string& piece, size_t bufferSize);
    // The 1-based number of the file line the last piece came from (pieces of one long line
    // share it).
    int lineNumber() const { return lineNumber_; }

  private:
    bool open_ = false;
    bool tooLarge_ = false;
    std::string problem_;
    int64_t size_ = 0;
    std::string text_;  // the content after the text-mode translation
    size_t pos_ = 0;
    int lineNumber_ = 0;
    bool lineOpen_ = false;  // the last piece stopped at the buffer's end, not at a line feed
};

}  // namespace mq
