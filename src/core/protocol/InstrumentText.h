// The instrument's texts are 8-bit, one byte per character (Latin-1); the program's own texts,
// message boxes included, are UTF-8. An instrument text that joins a program text is converted
// here first, so a byte such as 0xE9 stays the one character it is.
#pragma once

#include <string>
#include <string_view>

namespace mq {

// Each byte of `bytes` as the UTF-8 form of the character with that code.
std::string latin1ToUtf8(std::string_view bytes);

// True when `bytes` is a text a person can read: not empty, not only spaces, and every byte a
// printable Latin-1 character (no control character of either range, no DEL). A version reply
// that is not such a text is no version: a report left over from the loader, or junk.
bool isPrintableText(std::string_view bytes);

}  // namespace mq
