// One unit's thread: open it under its pin and lock, read it, wait for the run's confirmation,
// then run each update of the request list through the core's procedure.
#include "UnitRun.h"

#include "CliQuestions.h"
#include "TerminalReporter.h"
#include "UnitAccess.h"
#include "UnitSession.h"
#include "UpdateVerdict.h"
#include "protocol/UnitFacts.h"

namespace mq::cli {

nlohmann::ordered_json unitJson(const HidDeviceInfo& device, const std::string& serial) {
    return {{"serial", serial}, {"usbSerial", device.serial}, {"port", device.port}};
}

// Port "1-2" and serial "S1" give "S1 (1-2)"; with no port the node path stands in, and with no
// serial only that place is shown.
std::string unitLabel(const HidDeviceInfo& device, const std::string& serial) {
    const std::string where = device.port.empty() ? device.path : device.port;
    return serial.empty() ? where : serial + " (" + where + ")";
}

// With requests {Interface, Analyser}, next 1, version "2.1" and cause "Ctrl-C", this gives
// "interface updated to 2.1; analyser not updated: stopped by Ctrl-C.". runSteps calls it only
// with next above 0, so the done part is never empty there.
std::string stoppedBetweenSteps(const std::vector<UpdateRequest>& requests, size_t next,
                                const std::string& interfaceVersion, const std::string& cause) {
    std::string done;
    for (size_t i = 0; i < next; ++i) {
        done += (done.empty() ? "" : ", ") +
                std::string(requests[i].kind == UpdateKind::Interface
                                ? "interface updated to " + interfaceVersion
                                : "analyser updated");
    }
    std::string notDone;
    for (size_t i = next; i < requests.size(); ++i) {
        notDone +=
            (notDone.empty() ? "" : " and ") +
            std::string(requests[i].kind == UpdateKind::Interface ? "interface" : "analyser");
    }
    return done + "; " + notDone + " not updated: stopped by " + cause + ".";
}

// Each unit's thread counts waiting_ down once, here or in failed(), and waitForAll returns at
// zero. This call then blocks until answer(). One condition variable serves both kinds of waiter,
// hence notify_all, and every ready thread gets the same go_.
bool ConfirmGate::ready(const ReadyUnit& unit) {
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.push_back(unit);
    --waiting_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return answered_; });
    return go_;
}

void ConfirmGate::failed() {
    const std::lock_guard<std::mutex> lock(mutex_);
    --waiting_;
    changed_.notify_all();
}

// Returns a copy of ready_, taken under the lock once every thread has reported.
std::vector<ReadyUnit> ConfirmGate::waitForAll() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ == 0; });
    return ready_;
}

// answered_ is never cleared, so a ready() that comes after the answer returns at once with the
// same go_.
void ConfirmGate::answer(bool go) {
    const std::lock_guard<std::mutex> lock(mutex_);
    answered_ = true;
    go_ = go;
    changed_.notify_all();
}

UnitRun::UnitRun(RunShared& shared, HidDeviceInfo device) : shared_(shared) {
    result_.device = std::move(device);
}

// The thread captures this, so joining here keeps it from outliving the object.
UnitRun::~UnitRun() {
    join();
}

// Call once: assigning to a thread_ that is still joinable calls std::terminate.
void UnitRun::start() {
    thread_ = std::thread([this] { run(); });
}

void UnitRun::join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

// Lines are labelled without a serial until runSteps has read it. The session is destroyed inside
// the block, before the time is taken and done_ set, so ms includes its teardown.
void UnitRun::run() {
    const auto began = std::chrono::steady_clock::now();
    const HidDeviceInfo& device = result_.device;
    Output output = shared_.output.forUnit(unitJson(device, ""), unitLabel(device, "") + ": ");
    UnitStop stop(shared_.interrupts);
    {
        UnitSession session(shared_.bus, shared_.options, output, &stop,
                            "[" + unitLabel(device, "") + "] ");
        runSteps(output, session, stop);
    }
    result_.ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now() - began)
                     .count();
    done_ = true;
}

void UnitRun::runSteps(Output& output, UnitSession& session, UnitStop& stop) {
    const HidDeviceInfo& device = result_.device;
    result_.fields["device"] = deviceJson(device);
    // Every search from here to the end, those after the unit restarts too, finds only it.
    const UnitPin pin(session.link(), identityOf(device));
    const UnitStep step = openChosenUnit(session, device, shared_.options.waitSeconds);
    if (step.exit != ExitCode::Success) {
        // failed() keeps waitForAll from waiting for a unit that will never report ready.
        if (shared_.confirm != nullptr) {
            shared_.confirm->failed();
        }
        result_.exit = step.exit;
        result_.reason = step.reason;
        result_.fields.update(step.fields);
        return;
    }
    const UnitFacts facts = readUnitFacts(session.link(), false);
    result_.serial = facts.serial;
    result_.before = facts.version;
    result_.fields["serial"] = facts.serial;
    // From here every line and object names the unit by its serial number too.
    output = shared_.output.forUnit(unitJson(device, facts.serial),
                                    unitLabel(device, facts.serial) + ": ");
    // This blocks the thread until the run is answered; a refusal ends the unit before anything is
    // erased.
    if (shared_.confirm != nullptr &&
        !shared_.confirm->ready({device, facts.serial, facts.version})) {
        result_.exit = ExitCode::Cancelled;
        result_.reason = stop.terminalGone()
                             ? "The terminal went away before the update was confirmed; "
                               "nothing was erased."
                             : "The update was not confirmed; nothing was erased.";
        return;
    }
    CliQuestions questions(true, unitLabel(device, facts.serial));
    for (size_t next = 0; next < shared_.requests.size(); ++next) {
        const UpdateRequest& request = shared_.requests[next];
        // Stops are checked between steps only from the second step on; a stop before the first
        // step is handled where runUpdate would be called.
        if (next > 0 && stop.stopRequested()) {
            // The step before went on to its end as it was erasing; this one never begins.
            result_.exit = ExitCode::Cancelled;
            result_.reason =
                stoppedBetweenSteps(shared_.requests, next, result_.after, stop.stopCause());
            return;
        }
        // Each step gets a fresh reporter and its own board row. The row is added and removed
        // under the output lock, and removed whatever the outcome.
        TerminalReporter reporter(output, stop, shared_.terminal);
        int slot = -1;
        if (shared_.board != nullptr) {
            const std::lock_guard<std::mutex> lock(output.lock());
            slot = shared_.board->add(unitLabel(device, facts.serial) + "  waiting");
            reporter.onBoard(*shared_.board, slot, unitLabel(device, facts.serial));
        }
        if (session.trace() != nullptr) {
            session.trace()->note(shared_.command + ": the update procedure starts");
        }
        UpdateRecord record;
        if (shared_.history != nullptr) {
            record = shared_.history->attempt(request, device, facts.serial, facts.version);
            shared_.history->started(record, output);
        }
        // With a stop already requested, runUpdate is skipped and a default outcome reaches
        // verdictOf with hasStarted false.
        const UpdateOutcome outcome =
            stop.stopRequested() ? UpdateOutcome{}
                                 : runUpdate(session.context(), questions, reporter, request);
        if (shared_.board != nullptr) {
            const std::lock_guard<std::mutex> lock(output.lock());
            shared_.board->remove(slot);
        }
        const UpdateVerdict verdict = verdictOf(outcome, stop, reporter.hasStarted());
        stop.stepEnded();
        if (shared_.history != nullptr) {
            record.versionAfter = outcome.version;
            shared_.history->ended(record, verdict.exit, verdict.reason, output);
        }
        result_.exit = verdict.exit;
        result_.reason = verdict.reason;
        // The first failing step ends the run, and result_ keeps that verdict. After a success its
        // fields go under "interface" or "analyser", and only an interface step sets after, which
        // stoppedBetweenSteps reports.
        if (verdict.exit != ExitCode::Success) {
            return;
        }
        const char* step = request.kind == UpdateKind::Interface ? "interface" : "analyser";
        nlohmann::ordered_json fields;
        addSuccessFields(outcome, fields);
        result_.fields[step] = fields;
        if (request.kind == UpdateKind::Interface) {
            result_.after = outcome.version;
        }
    }
}

}  // namespace mq::cli
