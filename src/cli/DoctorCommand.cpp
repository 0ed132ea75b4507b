// "doctor": the connection's diagnosis (src/platform/ConnectionDoctor) printed one line per
// check, or one JSON object per check, and its verdict as the exit code.
#include "BusCommands.h"
#include "Commands.h"
#include "ConnectionDoctor.h"
#include "HistoryFile.h"
#include "Session.h"

namespace mq::cli {

namespace {
// Maps the diagnosis verdict to the exit code; NotOpened shares NoUnit, and a value outside the
// switch also falls back to NoUnit.
ExitCode exitFor(DiagnosisVerdict verdict) {
    switch (verdict) {
        case DiagnosisVerdict::Updatable:
            return ExitCode::Success;
        case DiagnosisVerdict::NoUnit:
        case DiagnosisVerdict::NotOpened:
            return ExitCode::NoUnit;
        case DiagnosisVerdict::PermissionDenied:
            return ExitCode::PermissionDenied;
        case DiagnosisVerdict::UnitBusy:
            return ExitCode::UnitBusy;
        case DiagnosisVerdict::UnitSilent:
            return ExitCode::UnitSilent;
    }
    return ExitCode::NoUnit;
}
}  // namespace

int runDoctor(const CliOptions& options, Output& output) {
    Bus bus(options);
    return runDoctor(options, output, bus);
}

// When no history path is known, the doctor is given no history (nullptr), though the HistoryFile
// object is still built. System probes run only on a real bus, not a simulated one. The presence
// of a transport is passed as a plain yes/no.
Diagnosis diagnoseBus(const CliOptions& options, Output& output, Bus& bus) {
    Session session(bus, options, output);
    const std::string historyPath = historyFilePath();
    HistoryFile history(historyPath);
    DoctorSettings settings;
    settings.qtVersion = std::string(MQ_WINDOW_QT_VERSION) + " (the window program's)";
    settings.history = historyPath.empty() ? nullptr : &history;
    settings.probeTheSystem = !bus.simulated();
    settings.device = options.device;
    return diagnoseConnection(session.link(), session.transport() != nullptr, settings);
}

int runDoctor(const CliOptions& options, Output& output, Bus& bus) {
    const Diagnosis diagnosis = diagnoseBus(options, output, bus);
    // Each check appears twice: as human-readable lines and as one JSON object.
    for (const DiagnosisCheck& check : diagnosis.checks) {
        for (const std::string& line : checkLines(check)) {
            output.line(line);
        }
        output.object(checkJson(check));
    }
    const ExitCode exit = exitFor(diagnosis.verdict);
    // The verdict sentence is printed as a line only on success; finish receives it as its message
    // in every case.
    if (exit == ExitCode::Success) {
        output.line(verdictSentence(diagnosis));
    }
    // The result carries the verdict name and the counts of Problem and Warning checks, so a
    // script can tell a clean pass from a pass with warnings.
    return output.finish("doctor", exit, verdictSentence(diagnosis),
                         {{"simulated", options.simulate()},
                          {"verdict", verdictName(diagnosis.verdict)},
                          {"updatable", diagnosis.unitCanBeUpdated()},
                          {"problems", diagnosis.count(CheckLevel::Problem)},
                          {"warnings", diagnosis.count(CheckLevel::Warning)}});
}

}  // namespace mq::cli
