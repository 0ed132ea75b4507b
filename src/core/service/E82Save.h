// The text of an EEPROM image file (.e82) made from pages 0 and 1: setting lines, ten
// threshold blocks and the wavelength block, Windows-1252, every line ended by CR LF.
#pragma once

#include <string>

#include "service/E82FieldLabels.h"
#include "service/EepromGrid.h"

namespace mq {

// Limits show as the stored signed number divided by 10, truncated toward zero. Names end at
// the first zero byte or after 12 characters; a control character in a name is written as
// "?" so it cannot break the line structure. A stored wavelength count above 10 is written as
// it is, followed by the ten wavelength lines the file has keys for.
std::string e82Text(const Camps& camps, const PageBytes& page0, const PageBytes& page1);

}  // namespace mq
