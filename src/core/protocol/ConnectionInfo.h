// The two values the connection panel shows besides the model: the interface's version text
// (opcode 20) and the serial number stored in bytes 240..254 of EEPROM page 0 (8 × opcode 33).
#pragma once

#include <string>

#include "ports/UnitLocks.h"
#include "protocol/EepromLayout.h"

namespace mq {

class DeviceLink;

// Reads the version text on the handle the last search left (no search of its own).
std::string readVersion(DeviceLink& link);
// The same with its own reply time limit, for a probe that must not hold a run up for long.
std::string readVersion(DeviceLink& link, int timeoutMs);
// Searches the instrument (result unused), reads page 0 and returns its serial number.
std::string readSerial(DeviceLink& link);
// Reads the 256 bytes of one EEPROM page, block by block, on the current handle. False when a
// block went unanswered: that block and those after it read as zeros.
bool readPage(DeviceLink& link, int page, PageBytes& bytes);
// The same when only the bytes matter (the connection panel's serial number).
PageBytes readPage(DeviceLink& link, int page);
// What the connection panel shows of the instrument, read in one go.
struct ConnectionFacts {
    bool found = false;
    std::string model;
    std::string serial;
    std::string version;
    // The serial number read a second time for the service window's line, when it was asked for.
    std::string serviceSerial;
    // Not found because this user may not open the node at `deniedPath` (no udev rule).
    bool denied = false;
    std::string deniedPath;
    // Not read because another program holds the unit (`holder`, where known): nothing sent.
    bool busy = false;
    LockHolder holder;
    // Found, but its version request went unanswered: an interface left in its loader answers
    // no command.
    bool silent = false;
};
// Searches the instrument; when found, reads its serial number, then its version, then (with
// `serviceLine`) the serial number again for the service window. Raw instrument text, Latin-1.
ConnectionFacts readConnection(DeviceLink& link, bool serviceLine);

// The serial number held by a page-0 image: bytes 240.. up to the first zero, at most 15.
std::string serialFromPage(const PageBytes& page);

}  // namespace mq
