// What the program takes from its command line: --simulate and --trace FILE are taken out
// first, then the remaining arguments, joined with single spaces (a path with spaces that a
// shell split), are the firmware path with one pair of enclosing double quotes removed. (The
// shell has normally removed the quotes already; dropping the first and last characters
// unconditionally would cut a real character off each end.)
#pragma once

#include <string>
#include <vector>

namespace mq {

struct CommandLine {
    bool simulate = false;
    std::string tracePath;
    std::string firmwarePath;  // commandLinePath
};

// `args` excludes the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

}  // namespace mq
