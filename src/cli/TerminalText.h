// Text that came from a unit or names a file, made inert before it reaches a terminal: every
// line mq418 writes for a person passes through terminalText, so a serial number or version
// holding escape sequences cannot retitle, clear or forge lines on the user's terminal.
#pragma once

#include <string>
#include <string_view>

namespace mq::cli {

// `text` (UTF-8) with every C0 control character and DEL written as \xHH (ESC as \x1B, a line
// feed as \x0A), every C1 control character, the line and paragraph separators and the marks
// that reorder text unseen (U+061C, U+200E-200F, U+202A-202E, U+2066-2069) as \uHHHH (U+009B as
// \u009B), and every byte that is not part of valid UTF-8 as \xHH, as the windows show them.
// Other valid UTF-8 is kept as it is.
std::string terminalText(std::string_view text);

}  // namespace mq::cli
