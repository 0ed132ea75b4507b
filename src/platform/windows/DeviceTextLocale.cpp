// hidapi's Windows backend reads the USB strings as UTF-16 from the system: no locale is used.
#include "DeviceTextLocale.h"

namespace mq {

void readDeviceTextAsUtf8() {}

}  // namespace mq
