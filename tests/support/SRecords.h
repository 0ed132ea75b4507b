// Analyser firmware files for tests: S-record lines with correct checksums, the records the
// analyser should receive for them, and files written into a temporary folder.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace mq::test {

// One S-record line: kind, count, `bytes` (address and data) and the checksum.
inline std::string SLine(char kind, const std::vector<uint8_t>& bytes) {
    const unsigned count = static_cast<unsigned>(bytes.size()) + 1;
    unsigned sum = count;
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", count);
    std::string line = std::string("S") + kind + pair;
    for (const uint8_t b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        line += pair;
        sum += b;
    }
    std::snprintf(pair, sizeof pair, "%02X", ~sum & 0xFF);
    return line + pair;
}

// A data record of kind 1 at `address` with `size` bytes of a pattern that depends on it.
inline std::string dataLine(uint16_t address, int size) {
    std::vector<uint8_t> bytes = {uint8_t(address >> 8), uint8_t(address)};
    for (int i = 0; i < size; ++i) {
        bytes.push_back(uint8_t(address * 7 + i * 13));
    }
    return SLine('1', bytes);
}

// The record the analyser receives for a well-formed line: "*SXS", kind, count, bytes.
inline std::vector<uint8_t> recordOf(const std::string& line) {
    std::vector<uint8_t> record = {'*', 'S', 'X', 'S', uint8_t(line[1])};
    for (size_t i = 2; i + 1 < line.size(); i += 2) {
        record.push_back(uint8_t(std::stoi(line.substr(i, 2), nullptr, 16)));
    }
    return record;
}

// A small firmware file: header, three data records, end record.
inline std::vector<std::string> shortFirmware() {
    return {"S00600004844521B", dataLine(0x0000, 16), dataLine(0x0010, 16), dataLine(0x0020, 5),
            "S9030000FC"};
}

inline QByteArray joined(const std::vector<std::string>& lines, const char* end) {
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes += QByteArray::fromStdString(line) + end;
    }
    return bytes;
}

inline std::string writeFile(const QTemporaryDir& dir, const std::string& name,
                             const QByteArray& bytes) {
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
}

}  // namespace mq::test
