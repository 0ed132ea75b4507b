// Reading a file's bytes for its digest, in pieces, its path taken as UTF-8.
#include "history/FileDigest.h"

#include <filesystem>
#include <fstream>

#include "formats/Sha256.h"

namespace mq {

FileDigest digestOfFile(const std::string& path) {
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) {
        return {};
    }
    Sha256 digest;
    int64_t size = 0;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        digest.add(reinterpret_cast<const uint8_t*>(buffer), static_cast<size_t>(got));
        size += got;
    }
    if (in.bad()) {
        return {};
    }
    return {size, digest.hexDigest()};
}

}  // namespace mq
