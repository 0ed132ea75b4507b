// The character set the HID library reads device texts with. hidapi's Linux backend turns the
// USB strings (UTF-8 in sysfs) into wide characters with mbstowcs(3), which follows LC_CTYPE:
// under the "C" locale every program starts in, a serial number with one non-ASCII character
// comes back empty.
#pragma once

namespace mq {

// Sets LC_CTYPE from the environment, or to C.UTF-8 where that is not UTF-8; only LC_CTYPE, so
// numbers are written as before. Called before the first enumeration. Nothing to do on Windows,
// whose HID calls give wide characters directly.
void readDeviceTextAsUtf8();

}  // namespace mq
