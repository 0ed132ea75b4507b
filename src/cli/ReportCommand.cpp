// "report": the support report, on standard output or into the file -o names; plain text, or
// JSON with --json. It names the trace mq418 or the window program last wrote, and runs the
// same diagnosis as "doctor".
#include <algorithm>

#include "BusCommands.h"
#include "Commands.h"
#include "ProgramFile.h"
#include "SupportFacts.h"
#include "texts/Languages.h"

namespace mq::cli {

int runReport(const CliOptions& options, Output& output) {
    const std::string command = commandName(Command::Report);
    SupportFacts facts =
        gatherSupportFacts("mq418", languages::folderOf(runningProgramFile()), std::string());
    facts.versions.push_back({"Qt", std::string(MQ_WINDOW_QT_VERSION) +
                                        " (the window program's; mq418 runs without Qt)"});
    Bus bus(options);
    const Diagnosis diagnosis = diagnoseBus(options, output, bus);
    facts.diagnosisText = diagnosisText(diagnosis);
    facts.diagnosisJson = diagnosisJson(diagnosis);
    if (options.outputFile.empty()) {
        if (options.json) {
            output.object({{"type", "report"}, {"report", reportJson(facts)}});
        } else {
            // Line by line through the output, so bytes a unit sent stay inert on a terminal.
            const std::string text = reportText(facts);
            for (size_t start = 0; start < text.size();) {
                const size_t end = std::min(text.find('\n', start), text.size());
                output.line(text.substr(start, end - start));
                start = end + 1;
            }
        }
        return output.finish(command, ExitCode::Success, "");
    }
    const std::string problem = writeSupportReport(options.outputFile, facts, options.json);
    if (!problem.empty()) {
        return output.finish(command, ExitCode::Failed, problem, {{"file", options.outputFile}});
    }
    output.line("The support report is in " + options.outputFile +
                ": attach it to your message to support.");
    return output.finish(command, ExitCode::Success, "", {{"file", options.outputFile}});
}

}  // namespace mq::cli
