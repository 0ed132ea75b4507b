// The options table and the one parser that takes them. An option that wants a value and is
// the last argument counts as a word of the path, as --trace always has.
#include "startup/CommandLine.h"

namespace mq {

const std::vector<CommandLineOption>& commandLineOptions() {
    static const std::vector<CommandLineOption> options{
        {{"simulate"}, "", "Run against the simulated instrument instead of the USB bus."},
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
