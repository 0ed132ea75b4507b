// Which MQ-418 a command works with. Every MQ-418 listed on the bus can be surveyed (opened
// alone, pinned to its port and serial, and asked the panel's facts); --device picks one by
// node path or serial number, and without it a command that writes refuses when there are
// several, so a script never updates a unit by chance.
#pragma once

#include <string>
#include <vector>

#include "ports/Transport.h"
#include "ports/UnitLocks.h"
#include "protocol/UnitFacts.h"

namespace mq {
class DeviceLink;
}

namespace mq::cli {

struct SurveyedUnit {
    HidDeviceInfo device;
    bool opened = false;  // found under its pin and opened
    bool denied = false;  // this user may not open its node
    bool busy = false;    // another program holds it: nothing was sent
    LockHolder holder;    // that program, where known
    UnitFacts facts;
};

// The MQ-418s the transport lists now (product string exactly "MQ-418"), in its order.
std::vector<HidDeviceInfo> listedAnalysers(Transport* transport);

// Opens `device` alone (pinned to it) and reads its facts.
SurveyedUnit surveyUnit(DeviceLink& link, const HidDeviceInfo& device, bool withCalibration);

enum class Choice {
    Chosen,     // `device` is the unit
    NoneFound,  // no MQ-418 listed
    NoMatch,    // --device names none of those listed
    Several,    // several listed and no --device
    TooLong,    // --device is a node path too long to name any node
};

struct UnitChoice {
    Choice choice = Choice::NoneFound;
    HidDeviceInfo device;
    std::vector<HidDeviceInfo> listed;
};

// Picks the unit named by `wanted` (a node path, compared once both are resolved, a USB serial
// string, or, asked of each unit only when neither matches, the serial number in its EEPROM),
// or the only one listed.
UnitChoice chooseUnit(DeviceLink& link, Transport* transport, const std::string& wanted);

}  // namespace mq::cli
