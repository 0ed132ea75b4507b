// A --trace with no file after it, as the last argument, counts as a word of the path.
#include "shell/CommandLine.h"

namespace mq {

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    std::string rest;
    bool haveRest = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--simulate") {
            result.simulate = true;
        } else if (args[i] == "--trace" && i + 1 < args.size()) {
            result.tracePath = args[++i];
        } else {
            // Several words (an unquoted path with spaces split by a shell) are one path.
            rest += (haveRest ? " " : "") + args[i];
            haveRest = true;
        }
    }
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        rest = rest.substr(1, rest.size() - 2);
    }
    result.firmwarePath = rest;
    return result;
}

}  // namespace mq
