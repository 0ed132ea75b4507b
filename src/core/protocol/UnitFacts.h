// What the connection panel shows of one unit (model, serial number, interface version) and
// its calibration mark, read on the handle the last search opened. The command line's "list"
// and "info" show these; the exchanges are the panel's own (readVersion, readPage).
#pragma once

#include <cstdint>
#include <string>

namespace mq {

class DeviceLink;

// The calibration mark, byte 255 of EEPROM page 1: 'C' when calibrated, 0 when not.
enum class CalibrationMark { Calibrated, NotCalibrated, Other, Unread };

struct UnitFacts {
    std::string model;
    std::string serial;   // the serial number in EEPROM page 0, as the panel shows it
    std::string version;  // the interface's version text, UTF-8
    CalibrationMark calibration = CalibrationMark::Unread;
    uint8_t calibrationByte = 0;
    // Every exchange was answered; false when the unit fell silent or left midway (the
    // fields after that are empty).
    bool answered = false;
};

// Serial number and version always; page 1 for the calibration mark only when `withCalibration`.
UnitFacts readUnitFacts(DeviceLink& link, bool withCalibration);

// "calibrated", "not calibrated", "unknown mark 0x5A" or "not read".
std::string calibrationText(const UnitFacts& facts);

}  // namespace mq
