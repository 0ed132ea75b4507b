// Reading an EEPROM image file (.e82) into images of pages 0 and 1: every numbered line
// changes only the bytes of its own key. The whole text is checked before the caller writes
// anything, so a bad line leaves the instrument untouched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/EepromGrid.h"

namespace mq {

// The number after a line's first "=", line end already removed. A value with "." is read as
// a decimal number times 100, truncated toward zero ("1.5" → 150); otherwise a whole number
// with optional sign. Blanks around the value are allowed. Empty text, anything else, or a
// number outside the 32-bit range gives no value.
std::optional<int> parseE82Value(std::string_view line);

constexpr size_t kMaxE82Line = 99;

// Applies `text` (the file's bytes) to the two page images. Lines that do not start with a
// digit are skipped. Returns false, with the pages as they were and `error` saying which line
// is wrong and why, for: a line longer than 99 characters; a numbered line without "," or
// without "=" after it; a key that is not a number; a value that is not a number (also for
// keys that are then ignored); a wavelength count above 10.
bool applyE82(std::string_view text, PageBytes& page0, PageBytes& page1, std::string& error);

}  // namespace mq
