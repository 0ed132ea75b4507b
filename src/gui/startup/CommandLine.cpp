// The options table and the one parser that takes them. An option that wants a value and is
// the last argument counts as a word of the path, as --trace always has.
#include "startup/CommandLine.h"

#include <cstring>

namespace mq {

const std::vector<CommandLineOption>& commandLineOptions() {
    static const std::vector<CommandLineOption> options{
        {{"simulate"},
         "",
         "Run against the simulated instrument instead of the USB bus; --simulate=N puts N "
         "simulated MQ-418s on the bus (1 to 64)."},
        {{"trace"},
         "FILE",
         "Append one line per HID report to FILE (W or R and the 65 bytes in hex)."},
        {{"service"},
         "",
         "Add a Service menu that opens the LUMETRA-82 service window, the wavelength editor "
         "and the hardware test window."},
        {{"language"},
         "NAME",
         "Choose the language NAME (a file NAME.lng of the Languages folder) and keep the "
         "choice for the next start."},
        {{"h", "help"}, "", "Show this help and exit."},
        {{"v", "version"}, "", "Show the version and exit."},
    };
    return options;
}

namespace {
// The N of --simulate=N; 0 when it is not a number from 1 to kMostSimulatedUnits.
int simulatedUnits(const std::string& text) {
    if (text.empty() || text.size() > 2) {
        return 0;
    }
    int units = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return 0;
        }
        units = units * 10 + (digit - '0');
    }
    return units >= 1 && units <= kMostSimulatedUnits ? units : 0;
}

bool isWord(const std::string& arg, const char* shortName, const char* longName) {
    return arg == std::string("--") + longName ||
           (shortName && arg == std::string("-") + shortName);
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    std::string rest;
    bool haveRest = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool valueFollows = i + 1 < args.size();
        if (isWord(args[i], nullptr, "simulate")) {
            result.simulate = true;
        } else if (args[i].rfind("--simulate=", 0) == 0) {
            result.simulate = true;
            result.simulatedUnits = simulatedUnits(args[i].substr(std::strlen("--simulate=")));
            if (result.simulatedUnits == 0) {
                result.problem = "--simulate=N takes a number of units from 1 to " +
                                 std::to_string(kMostSimulatedUnits) + ".";
            }
        } else if (isWord(args[i], nullptr, "service")) {
            result.service = true;
        } else if (isWord(args[i], "h", "help")) {
            result.help = true;
        } else if (isWord(args[i], "v", "version")) {
            result.version = true;
        } else if (isWord(args[i], nullptr, "trace") && valueFollows) {
            result.tracePath = args[++i];
        } else if (isWord(args[i], nullptr, "language") && valueFollows) {
            result.language = args[++i];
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
