// The instrument's texts are 8-bit, one byte per character (Latin-1); the program's own texts,
// message boxes included, are UTF-8. An instrument text that joins a program text is converted
// here first, so a byte such as 0xE9 stays the one character it is.
#pragma once

#include <string>
#include <string_view>

namespace mq {

// Each byte of `bytes` as the UTF-8 form of the character with that code.
std::string latin1ToUtf8(std::string_view bytes);

}  // namespace mq
