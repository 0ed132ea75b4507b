// The unit's facts through the connection panel's exchanges.
#include "protocol/UnitFacts.h"

#include <cstdio>

#include "protocol/ConnectionInfo.h"
#include "protocol/DeviceLink.h"
#include "protocol/InstrumentText.h"

namespace mq {

namespace {
// Reads a unit's model, serial, version and, when asked, its calibration mark in a fixed order,
// stopping at the first exchange that fails and leaving the later fields at their defaults. Only a
// run that gets through every requested exchange sets answered, and calibrationText turns the mark
// into the panel's wording.
constexpr int kCalibrationPage = 1;
constexpr int kCalibrationByte = 255;
constexpr uint8_t kCalibratedMark = 0x43;  // 'C'
}  // namespace

UnitFacts readUnitFacts(DeviceLink& link, bool withCalibration) {
    UnitFacts facts;
    facts.model = link.model();
    PageBytes page{};
    // If page 0 fails, the read ends here with only the model filled, and the version is never
    // asked for.
    if (!readPage(link, 0, page)) {
        return facts;
    }
    facts.serial = latin1ToUtf8(serialFromPage(page));
    const std::string version = readVersion(link);
    // A link fault after the version request ends the read with the serial set, the version empty
    // and answered false.
    if (link.lastFault() != LinkFault::None) {
        return facts;
    }
    facts.version = latin1ToUtf8(version);
    if (withCalibration) {
        if (!readPage(link, kCalibrationPage, page)) {
            return facts;
        }
        facts.calibrationByte = page[kCalibrationByte];
        facts.calibration = facts.calibrationByte == kCalibratedMark ? CalibrationMark::Calibrated
                            : facts.calibrationByte == 0 ? CalibrationMark::NotCalibrated
                                                         : CalibrationMark::Other;
    }
    facts.answered = true;
    return facts;
}

std::string calibrationText(const UnitFacts& facts) {
    switch (facts.calibration) {
        case CalibrationMark::Calibrated:
            return "calibrated";
        case CalibrationMark::NotCalibrated:
            return "not calibrated";
        case CalibrationMark::Other: {
            char text[32];
            std::snprintf(text, sizeof text, "unknown mark 0x%02X", facts.calibrationByte);
            return text;
        }
        case CalibrationMark::Unread:
            break;
    }
    return "not read";
}

}  // namespace mq
