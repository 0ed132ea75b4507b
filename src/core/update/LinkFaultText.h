// The words for why the link failed, as the progress window and the message boxes put them
// after what was being done ("Erasing sector 3 failed: the MQ-418 did not answer within 6 s.").
#pragma once

#include <string>
#include <vector>

#include "ports/UnitLocks.h"

namespace mq {

class DeviceLink;

// The clause for the link's last fault ("the MQ-418 did not answer within 6 s"); for a step
// whose exchange went through but was refused, `refusal` ("the MQ-418 refused it").
std::string linkFaultText(const DeviceLink& link, const std::string& refusal);

// "mq418, process 1234" for the program holding a unit; empty when nothing is known of it.
std::string holderName(const LockHolder& holder);

// Why nothing was sent when another program holds the unit, without a full stop: "The MQ-418
// is in use by another program (mq418, process 1234): nothing was sent to it". Both programs
// say it and add what their user can do.
std::string inUseReason(const LockHolder& holder);
// What the window's user reads then: the reason, and to try again later.
std::string inUseText(const LockHolder& holder);

// The udev rule that lets the user at the seat open the analyser's hidraw node.
constexpr const char* kUdevRuleName = "70-mq418-updater.rules";

// What the user reads when an MQ-418 is on the bus but its node `path` may not be opened: the
// cause and the rule to install, with the commands that make udev apply it.
std::string permissionDeniedText(const std::string& path);

// The patterns of the composed texts above (texts/ComposedTexts.h).
std::vector<const char*> linkFaultPatterns();

}  // namespace mq
