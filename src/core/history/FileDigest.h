// A firmware file as the history names it: its size on disk and the SHA-256 of its bytes.
#pragma once

#include <cstdint>
#include <string>

namespace mq {

struct FileDigest {
    int64_t size = -1;   // -1: the file could not be read
    std::string sha256;  // empty: the file could not be read
};

FileDigest digestOfFile(const std::string& path);

}  // namespace mq
