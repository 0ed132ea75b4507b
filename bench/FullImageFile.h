// The full interface image the Step 1 benchmarks send: every byte from 0x1000 to the end of the
// interface's area, written as an Intel HEX file in 32-byte records with CRLF lines, as common
// tools write them; the type-04 record moves the upper address to 1 at 0x10000.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace mq::bench {

constexpr int kImageStart = 0x1000;
constexpr int kImageEnd = 0x20000;

inline std::string hexPair(unsigned byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte & 0xFF);
    return text;
}

// Writes the image into the temporary folder as `name` and returns its path.
inline std::string writeFullImageFile(const std::string& name) {
    constexpr int kRecordData = 32;
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream out(path, std::ios::binary);
    for (int address = kImageStart; address < kImageEnd; address += kRecordData) {
        if (address == 0x10000) {
            out << ":020000040001F9\r\n";
        }
        const unsigned field = address & 0xFFFF;
        unsigned sum = kRecordData + (field >> 8) + (field & 0xFF);
        std::string line = ":" + hexPair(kRecordData) + hexPair(field >> 8) + hexPair(field) + "00";
        for (int i = 0; i < kRecordData; ++i) {
            const unsigned byte = ((address + i) * 7 + ((address + i) >> 8)) & 0xFF;
            line += hexPair(byte);
            sum += byte;
        }
        out << line << hexPair(0x100 - (sum & 0xFF)) << "\r\n";
    }
    out << ":00000001FF\r\n";
    return path;
}

}  // namespace mq::bench
