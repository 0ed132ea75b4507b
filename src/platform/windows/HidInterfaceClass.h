// GUID_DEVINTERFACE_HID, the device interface class of every HID device. mingw declares it but
// defines it in no library the program links, so it is spelled out here.
#pragma once

#include <windows.h>

namespace mq {

inline const GUID kHidInterfaceClass = {
    0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

}  // namespace mq
