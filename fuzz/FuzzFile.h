// The fuzz targets read firmware files through the program's own text-mode reader, which
// opens a path: each input is written to one scratch file first.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace mq::fuzz {

inline const std::string& ScratchFile(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/mq418-fuzz-" + std::to_string(getpid());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size > 0) {
            std::fwrite(data, 1, size, f);
        }
        std::fclose(f);
    }
    return path;
}

}  // namespace mq::fuzz
