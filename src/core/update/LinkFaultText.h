// The words for why the link failed, as the progress window and the message boxes put them
// after what was being done ("Erasing sector 3 failed: the MQ-418 did not answer within 6 s.").
#pragma once

#include <string>

namespace mq {

class DeviceLink;

// The clause for the link's last fault ("the MQ-418 did not answer within 6 s"); for a step
// whose exchange went through but was refused, `refusal` ("the MQ-418 refused it").
std::string linkFaultText(const DeviceLink& link, const std::string& refusal);

}  // namespace mq
