// Gathering the diagnosis's facts in order (the program, the units, the system, the history)
// and handing them to the core's decision.
#include "ConnectionDoctor.h"

#include "LibraryVersions.h"
#include "NodeAccess.h"
#include "SystemProbes.h"
#include "diagnosis/DiagnosisChecks.h"
#include "diagnosis/UnitProbes.h"
#include "history/HistoryLog.h"
#include "program/Version.h"
#include "protocol/DeviceLink.h"

namespace mq {

Diagnosis diagnoseConnection(DeviceLink& link, bool hidLibraryBound,
                             const DoctorSettings& settings) {
    SystemFacts facts;
    facts.hidLibrary = hidLibraryBound;
    facts.programVersion = kProgramVersion;
    facts.qtVersion = settings.qtVersion;
    // Version and units are asked only of a bound library; otherwise no units are probed.
    facts.hidapiVersion = hidLibraryBound ? hidapiVersion() : std::string();
    if (hidLibraryBound) {
        facts.units = probeUnits(link);
    }
    // A unit stays when it has the same path text, resolves to the same node, or has that USB
    // serial string or serial number; empty serials never match, and no match leaves no units.
    if (!settings.device.empty()) {
        facts.wanted = settings.device;
        const ResolvedNode wanted = resolveNodePath(settings.device);
        std::vector<UnitProbe> chosen;
        for (UnitProbe& unit : facts.units) {
            const HidDeviceInfo& device = unit.device;
            if (device.path == settings.device ||
                resolveNodePath(device.path).path == wanted.path ||
                (!device.serial.empty() && device.serial == settings.device) ||
                (!unit.serial.empty() && unit.serial == settings.device)) {
                // Matching units are moved out, and the list is replaced once the loop ends.
                chosen.push_back(std::move(unit));
            }
        }
        facts.units = std::move(chosen);
    }
    if (settings.probeTheSystem) {
        probeSystem(facts);
    }
    // Only the history's attempts go into the facts.
    if (settings.history != nullptr) {
        HistoryLog log(*settings.history);
        facts.history = log.read().attempts;
    }
    // The core decides the checks, using the recovery text for an interface left in its loader.
    return diagnose(facts, settings.recovery);
}

}  // namespace mq
