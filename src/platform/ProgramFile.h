// Where the running program's own file is, as the system knows it: the folder beside it holds
// the program's pictures and languages.
#pragma once

#include <string>

namespace mq {

// The full path with '/' separators; empty when the system cannot tell.
std::string runningProgramFile();

}  // namespace mq
