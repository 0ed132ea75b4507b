// Intel HEX text for tests: records with correct checksums, upper-case, built from bytes, so
// a test states what a file holds instead of spelling out digits.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace mq::test {

inline std::string hexRecord(int type, uint16_t address, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(data.size()),
                                  static_cast<uint8_t>(address >> 8),
                                  static_cast<uint8_t>(address & 0xFF), static_cast<uint8_t>(type)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (uint8_t b : bytes) {
        sum += b;
    }
    bytes.push_back(static_cast<uint8_t>(0x100 - (sum & 0xFF)));
    std::string text = ":";
    char digits[3];
    for (uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        text += digits;
    }
    return text;
}

inline std::string dataRecord(uint16_t address, const std::vector<uint8_t>& data) {
    return hexRecord(0, address, data);
}

// The bytes n, n+1, ... (mod 256), `count` of them: recognisable data.
inline std::vector<uint8_t> rampBytes(size_t count, uint8_t from = 1) {
    std::vector<uint8_t> data(count);
    for (size_t i = 0; i < count; ++i) {
        data[i] = static_cast<uint8_t>(from + i);
    }
    return data;
}

inline const std::string kEndRecord = ":00000001FF";

// One record per line, LF-terminated, and the end-of-file record last.
inline std::string hexFile(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& r : records) {
        text += r + "\n";
    }
    return text + kEndRecord + "\n";
}

}  // namespace mq::test
