// The one test of a name's ending, shared by the file-name checks of the updates and the
// language list. Exact, byte for byte: a check that ignores case lower-cases its name first.
#pragma once

#include <string_view>

namespace mq {

inline bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace mq
