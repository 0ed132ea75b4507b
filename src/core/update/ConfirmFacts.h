// What the confirmation names beside its question, worked out once for both programs: the unit
// as it was last read (serial number, interface version) and the file that will be sent (name,
// size, date, and what it writes), as the lines the window and mq418 show alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ports/UpdateQuestions.h"

namespace mq {

class Clock;
struct HexImage;
struct SRecordSummary;

// The unit as the connection panel (or mq418's search) read it; an empty field was not read.
struct UnitSide {
    std::string serial;
    std::string version;
};

// What Step 1 sends of a checked image: its blocks from 0x01000 to `last`, and the CRC-32 of
// the bytes they carry in address order.
struct SentImage {
    int64_t first = 0;
    int64_t last = 0;
    uint32_t crc32 = 0;
};
SentImage sentImage(const HexImage& image);

// The facts of a checked file at `path` of `size` bytes; its date is read from the disk and
// shown in local time where the clock knows it.
FileFacts hexFileFacts(const std::string& path, int64_t size, const HexImage& image, Clock& clock);
FileFacts analyserFileFacts(const std::string& path, int64_t size, const SRecordSummary& summary,
                            Clock& clock);

// The lines that name the unit and the file, in the order shown:
//   "Unit: serial number MQ418-000123, interface version IO 2.14"
//   "File: io.hex, 12345 bytes, modified 2026-12-13 11:49"
//   "Writes 0x01000 to 0x1F3FF, CRC-32 of the image sent 0x1234ABCD"  (Step 1)
//   "Holds 4321 S-records, each sent as one report"                   (Step 2)
// The texts of the unit and the file are data: front ends show them plainly.
std::vector<std::string> confirmFactLines(const ConfirmRequest& request, const UnitSide& unit);
// The patterns of those lines (texts/ComposedTexts.h).
std::vector<const char*> confirmFactPatterns();

// "0x01000": the five hex digits of an interface address.
std::string interfaceAddressText(int64_t address);
// "0x1234ABCD".
std::string crc32Text(uint32_t crc);

}  // namespace mq
