// Entry point of mq418, the command-line updater: parses the command line and runs the one
// command it names. Qt-free; everything it does is in src/cli on the core's procedures.
#include <cstdio>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "Commands.h"
#include "EndRequests.h"
#include "Output.h"
#include "Terminal.h"

int main(int argc, char* argv[]) {
    using namespace mq::cli;
    // A reader that has gone (`mq418 ... | head`) or a full trace file must not end an update
    // half way: what cannot be written is dropped, and the run goes on.
    mq::keepRunningWhenWritesFail();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedCommandLine parsed = parseCliOptions(arguments, mq::outputColumns());
    if (!parsed.run) {
        std::FILE* stream = parsed.textIsError ? stderr : stdout;
        std::fputs(parsed.text.c_str(), stream);
        return code(parsed.exit);
    }
    const CliOptions& options = parsed.options;
    Output output(options.json, options.quiet, stdout, stderr);
    switch (options.command) {
        case Command::List:
            return runList(options, output);
        case Command::Info:
            return runInfo(options, output);
        case Command::Check:
            return runCheck(options, output);
        case Command::SetClock:
            return runSetClock(options, output);
        case Command::UpdateInterface:
        case Command::UpdateAnalyser:
            return runUpdate(options, output);
        case Command::Station:
            return runStation(options, output);
        case Command::History:
            return runHistory(options, output);
        case Command::Doctor:
            return runDoctor(options, output);
        case Command::Report:
            return runReport(options, output);
    }
    return code(ExitCode::Usage);
}
