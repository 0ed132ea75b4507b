// "station": the bench. It watches the bus, and each MQ-418 that appears is updated on its own
// thread (Step 1, then Step 2 when both files are given) while the others go on; a unit stays
// done while it stays plugged in, so only a unit plugged in anew is updated again. Each unit's
// result comes when it ends. Ctrl-C (or --count units) ends the watch: no unit plugged in after
// it is started, units not erasing stop cleanly, and those being erased end the step they are in
// and begin no other.
#include <map>
#include <set>
#include <thread>

#include "CheckedRequest.h"
#include "CliQuestions.h"
#include "Commands.h"
#include "ManyUnits.h"
#include "RunReport.h"
#include "Terminal.h"
#include "UnitChoice.h"
#include "protocol/DeviceLink.h"
#include "protocol/UnitIdentity.h"

namespace mq::cli {

namespace {

// How often the bus is looked at for units plugged in.
constexpr auto kLookEvery = std::chrono::milliseconds(250);

// What stays the same for one unit on the bus, across its restarts: its lock's name.
std::string stationKey(const HidDeviceInfo& device) {
    return lockKey(identityOf(device), device.path);
}

std::vector<HidDeviceInfo> analysersOn(Bus& bus) {
    std::vector<HidDeviceInfo> analysers;
    for (HidDeviceInfo& device : bus.enumerate()) {
        if (device.product == DeviceLink::kProductName) {
            analysers.push_back(std::move(device));
        }
    }
    return analysers;
}

std::string stepsText(const CliOptions& options) {
    return "the interface with " + options.file +
           (options.secondFile.empty() ? "" : ", then the analyser with " + options.secondFile);
}

}  // namespace

int runStation(const CliOptions& options, Output& output) {
    Bus bus(options);
    return runStation(options, output, bus);
}

int runStation(const CliOptions& options, Output& output, Bus& bus) {
    const std::string command = commandName(Command::Station);
    if (!options.yes && !inputIsTerminal()) {
        return output.finish(command, ExitCode::Usage,
                             "The station needs --yes when there is no terminal to confirm it "
                             "on; nothing was sent.");
    }
    std::vector<UpdateRequest> requests;
    UpdateHistory history;
    const CheckedRequest hex =
        checkedRequest(output, command, options.file, UpdateKind::Interface, history);
    if (!hex.request) {
        return hex.exit;
    }
    requests.push_back(*hex.request);
    if (!options.secondFile.empty()) {
        const CheckedRequest analyser =
            checkedRequest(output, command, options.secondFile, UpdateKind::Analyser, history);
        if (!analyser.request) {
            return analyser.exit;
        }
        requests.push_back(*analyser.request);
    }
    if (!bus.bound()) {
        return output.finish(command, ExitCode::NoUnit,
                             "The HID library could not be started: no MQ-418 can be reached.");
    }
    Interrupts interrupts;
    interrupts.severalUnits();
    if (!options.yes &&
        !askOnTerminal("Update every MQ-418 plugged in from now on: " + stepsText(options) + "?",
                       &interrupts)) {
        return output.finish(command, ExitCode::Cancelled,
                             "The station was not confirmed; nothing was sent.");
    }
    openRunTrace(bus, options, output);
    const bool terminal = output.talks() && outputMovesCursor();
    UnitBoard board(output.out(), outputColumns());
    RunShared shared{
        bus,     options,  output,  interrupts, command, requests, terminal ? &board : nullptr,
        nullptr, terminal, &history};
    if (terminal) {
        output.setBoard(&board);
    }
    output.line("Station: " + stepsText(options) + ".");
    output.line("Plug in the MQ-418s to update; Ctrl-C ends the station." +
                std::string(options.count > 0
                                ? " It ends after " + std::to_string(options.count) + " units."
                                : ""));
    output.object({{"type", "waiting"}, {"count", options.count}});

    std::map<std::string, std::unique_ptr<UnitRun>> running;  // by the unit's key
    std::set<std::string> done;                               // ended and still plugged in
    std::vector<UnitResult> results;
    int started = 0;
    auto collect = [&](bool wait) {
        for (auto it = running.begin(); it != running.end();) {
            if (!wait && !it->second->done()) {
                ++it;
                continue;
            }
            it->second->join();
            results.push_back(it->second->result());
            reportUnit(output, command, it->second->result());
            done.insert(it->first);
            it = running.erase(it);
            if (!interrupts.stopRequested() && (options.count == 0 || started < options.count)) {
                output.line("Plug in the next unit.");
            }
        }
    };
    while (!interrupts.stopRequested() && (options.count == 0 || started < options.count)) {
        const std::vector<HidDeviceInfo> listed = analysersOn(bus);
        std::set<std::string> present;
        for (const HidDeviceInfo& device : listed) {
            const std::string key = stationKey(device);
            present.insert(key);
            // A unit listed after a Ctrl-C is not started: the stop may have come meanwhile.
            if (running.count(key) != 0 || done.count(key) != 0 ||
                (options.count > 0 && started >= options.count) || interrupts.stopRequested()) {
                continue;
            }
            auto run = std::make_unique<UnitRun>(shared, device);
            run->start();
            running.emplace(key, std::move(run));
            ++started;
        }
        // A unit unplugged may come back, or another take its port: it is new then.
        for (auto it = done.begin(); it != done.end();) {
            it = present.count(*it) == 0 ? done.erase(it) : std::next(it);
        }
        collect(false);
        std::this_thread::sleep_for(kLookEvery);
    }
    collect(true);
    output.setBoard(nullptr);
    return finishRun(output, command, results);
}

}  // namespace mq::cli
