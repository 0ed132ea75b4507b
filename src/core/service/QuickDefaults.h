// The default contents of EEPROM pages 0 and 1 that "Init Quick EEPROM" writes: settings,
// ten named thresholds and four calibrated wavelengths, kept as the grid's cell texts.
#pragma once

#include <array>
#include <string>

#include "service/EepromGrid.h"

namespace mq {

// Sixteen rows of sixteen two-digit cells each, separated by blanks.
using PageTexts = std::array<const char*, 16>;

const PageTexts& defaultPage0();
const PageTexts& defaultPage1();

// Sets every cell of `grid` from `rows`.
void fillDefaults(EepromGrid& grid, const PageTexts& rows);

}  // namespace mq
