// Firmware files the command-line tests share: a full interface image (0x1000..0x1FFFF in
// 16-byte records, as a build tool writes it), a small analyser file and a longer one.
#pragma once

#include <string>
#include <vector>

#include "HexRecords.h"
#include "SRecords.h"

namespace mq::test {

inline uint8_t fullImageByte(uint32_t address) {
    return static_cast<uint8_t>(address * 7 + (address >> 8));
}

// 124 KiB of data: every byte of the interface's area, with one extended-address record
// before 0x10000.
inline std::string fullInterfaceImage() {
    std::vector<std::string> lines = {hexRecord(4, 0, {0x00, 0x00})};
    for (uint32_t address = 0x1000; address < 0x20000; address += 16) {
        if (address == 0x10000) {
            lines.push_back(hexRecord(4, 0, {0x00, 0x01}));
        }
        std::vector<uint8_t> data;
        for (uint32_t i = 0; i < 16; ++i) {
            data.push_back(fullImageByte(address + i));
        }
        lines.push_back(dataRecord(static_cast<uint16_t>(address & 0xFFFF), data));
    }
    return hexFile(lines);
}

inline std::string analyserFileText() {
    std::string text;
    for (const std::string& line : shortFirmware()) {
        text += line + "\r\n";
    }
    return text;
}

// An analyser file of `records` data records of 16 bytes between its header and its end: long
// enough that something can happen while its records are sent.
inline std::string longAnalyserFileText(int records) {
    std::string text = std::string("S00600004844521B") + "\r\n";
    for (int i = 0; i < records; ++i) {
        text += dataLine(static_cast<uint16_t>(i * 16), 16) + "\r\n";
    }
    return text + "S9030000FC\r\n";
}

}  // namespace mq::test
