// Choosing and opening the unit, with the refusals that name what to do next.
#include "UnitAccess.h"

#include <algorithm>

#include "UnitChoice.h"
#include "UnitSession.h"
#include "update/LinkFaultText.h"
#include "update/UpdateSteps.h"

namespace mq::cli {

nlohmann::ordered_json deviceJson(const HidDeviceInfo& device) {
    return {{"path", device.path}, {"port", device.port}, {"usbSerial", device.serial}};
}

namespace {

UnitStep chooseOneUnit(UnitSession& session, const std::string& wanted) {
    UnitStep step;
    if (session.transport() == nullptr) {
        step.exit = ExitCode::NoUnit;
        step.reason = "The HID library could not be started: no MQ-418 can be reached.";
        return step;
    }
    const UnitChoice choice = chooseUnit(session.link(), session.transport(), wanted);
    switch (choice.choice) {
        case Choice::Chosen:
            step.device = choice.device;
            step.fields["device"] = deviceJson(choice.device);
            return step;
        case Choice::NoneFound:
            step.exit = ExitCode::NoUnit;
            step.reason = notFoundReason() + ".";
            return step;
        case Choice::NoMatch:
            step.exit = ExitCode::NoUnit;
            step.reason = "No MQ-418 on the USB bus has the serial number or node \"" + wanted +
                          "\"; \"mq418 list\" shows those there are.";
            return step;
        case Choice::TooLong:
            step.exit = ExitCode::Usage;
            step.reason =
                "The node path given with --device names no device: name too long. "
                "Nothing was sent to any MQ-418.";
            return step;
        case Choice::Several:
            step.exit = ExitCode::SeveralUnits;
            step.reason =
                "Several MQ-418s are on the USB bus and nothing was sent to any: name "
                "the unit with --device SERIAL or --device PATH: ";
            break;
    }
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (const HidDeviceInfo& device : choice.listed) {
        const SurveyedUnit unit = surveyUnit(session.link(), device, false);
        nlohmann::ordered_json entry = deviceJson(device);
        entry["serial"] = unit.facts.serial;
        entry["version"] = unit.facts.version;
        units.push_back(entry);
        // On the reason's one line: a problem mq418 writes is one line, its line feeds escaped.
        step.reason += (units.size() == 1 ? "" : "; ") + device.path + " (serial " +
                       (unit.facts.serial.empty() ? std::string("not read") : unit.facts.serial) +
                       (device.port.empty() ? "" : ", port " + device.port) + ")";
    }
    step.reason += ".";
    step.fields["units"] = units;
    return step;
}

// How often a unit another program holds is tried again under --wait.
constexpr int kBusyRetryMs = 250;

}  // namespace

// Searches the chosen unit; the link is pinned to it, so only it can be opened. Under --wait a
// unit another program holds is searched again until it is free or the time is up.
UnitStep openChosenUnit(UnitSession& session, const HidDeviceInfo& device, int waitSeconds) {
    UnitStep step;
    step.device = device;
    step.fields["device"] = deviceJson(device);
    DeviceLink& link = session.link();
    Clock& clock = session.context().clock;
    const int64_t deadline = clock.monotonicMs() + int64_t{waitSeconds} * 1000;
    bool found = link.reopen();
    while (!found && link.lastFault() == LinkFault::Busy && clock.monotonicMs() < deadline &&
           !session.stopRequested()) {
        clock.sleepMs(kBusyRetryMs);
        found = link.reopen();
    }
    if (found) {
        return step;
    }
    if (link.lastFault() == LinkFault::Busy) {
        step.exit = ExitCode::UnitBusy;
        // The window's reason, then what the command line can do besides trying again.
        step.reason =
            inUseReason(link.busyHolder()) + " (" + device.path + "). " +
            (waitSeconds > 0 ? "It was still in use after " + std::to_string(waitSeconds) + " s."
                             : "Try again once that program has finished with it, or "
                               "wait for it with --wait SECONDS.");
        step.fields["holder"] = {{"program", link.busyHolder().program},
                                 {"pid", link.busyHolder().pid}};
        return step;
    }
    if (link.lastFault() == LinkFault::PermissionDenied) {
        step.exit = ExitCode::PermissionDenied;
        step.reason = permissionDeniedText(link.deniedPath());
        step.fields["rule"] = kUdevRuleName;
        return step;
    }
    step.exit = ExitCode::NoUnit;
    step.reason = "The MQ-418 at " + device.path + " could not be opened.";
    return step;
}

UnitStep openOneUnit(UnitSession& session, const CliOptions& options, std::optional<UnitPin>& pin) {
    Clock& clock = session.context().clock;
    const int64_t deadline = clock.monotonicMs() + int64_t{options.waitSeconds} * 1000;
    for (;;) {
        UnitStep step = chooseOneUnit(session, options.device);
        if (step.exit == ExitCode::Success) {
            pin.emplace(session.link(), identityOf(step.device));
            const int64_t leftMs = std::max<int64_t>(0, deadline - clock.monotonicMs());
            step = openChosenUnit(session, step.device, static_cast<int>((leftMs + 999) / 1000));
        }
        // A unit another program is updating leaves the bus while it restarts: under --wait
        // that is waited out as the other program's hold is.
        if (step.exit != ExitCode::NoUnit || options.waitSeconds <= 0 ||
            clock.monotonicMs() >= deadline || session.stopRequested()) {
            return step;
        }
        pin.reset();
        clock.sleepMs(kBusyRetryMs);
    }
}

}  // namespace mq::cli
