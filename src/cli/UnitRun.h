// One unit of a run of several (--all, several --device, station): its own thread, session,
// pinned link and lock, its update(s) through the same procedure as a single unit's, and its
// result. What the units share (the bus, the output, the run's interrupts, the confirmation)
// is the RunShared; a fault of one unit stays in its own result.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Bus.h"
#include "CliOptions.h"
#include "ExitCodes.h"
#include "Interrupts.h"
#include "Output.h"
#include "UnitBoard.h"
#include "UpdateHistory.h"
#include "update/UpdateRequest.h"

namespace mq::cli {

// A unit opened and read, waiting for the run's one confirmation.
struct ReadyUnit {
    HidDeviceInfo device;
    std::string serial;
    std::string version;
};

// The one confirmation of a run of several units: every unit checks in once it is opened and
// read (or has failed), holding its lock; the run then asks once, listing them, and every unit
// goes on or stops with the answer.
class ConfirmGate {
  public:
    explicit ConfirmGate(size_t units) : waiting_(units) {}
    // A unit ready to be updated: waits for the answer and returns it.
    bool ready(const ReadyUnit& unit);
    // A unit that failed before it could be asked.
    void failed();
    // The run: waits until every unit has checked in, and returns those ready.
    std::vector<ReadyUnit> waitForAll();
    void answer(bool go);

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t waiting_;
    std::vector<ReadyUnit> ready_;
    bool answered_ = false;
    bool go_ = false;
};

struct RunShared {
    Bus& bus;
    const CliOptions& options;
    Output& output;
    const Interrupts& interrupts;
    std::string command;                  // "update-interface", "station"
    std::vector<UpdateRequest> requests;  // run in order; a failure ends the unit's run
    UnitBoard* board = nullptr;           // the bars on a terminal; null in a pipe or JSON
    ConfirmGate* confirm = nullptr;       // null: confirmed already (--yes, or station's start)
    bool terminal = false;
    UpdateHistory* history = nullptr;  // null: the attempts are not written down
};

struct UnitResult {
    HidDeviceInfo device;
    std::string serial;
    std::string before;  // the interface's version before the update
    std::string after;   // after Step 1 (empty when it did not run or failed)
    ExitCode exit = ExitCode::Success;
    std::string reason;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    int64_t ms = 0;  // from the unit's first search to its result
};

class UnitRun {
  public:
    UnitRun(RunShared& shared, HidDeviceInfo device);
    ~UnitRun();
    UnitRun(const UnitRun&) = delete;
    UnitRun& operator=(const UnitRun&) = delete;

    void start();
    void join();
    bool done() const { return done_.load(); }
    // After join().
    const UnitResult& result() const { return result_; }

  private:
    void run();
    void runSteps(Output& output, class UnitSession& session, UnitStop& stop);

    RunShared& shared_;
    UnitResult result_;
    std::thread thread_;
    std::atomic<bool> done_{false};
};

// The result of a unit stopped after the step before `next` ended and before `next` began:
// "interface updated to IO 2.14; analyser not updated: stopped by Ctrl-C."
std::string stoppedBetweenSteps(const std::vector<UpdateRequest>& requests, size_t next,
                                const std::string& interfaceVersion, const std::string& cause);

// The unit as every event object of a run of several names it.
nlohmann::ordered_json unitJson(const HidDeviceInfo& device, const std::string& serial);
// "MQ418-000124 (usb1/1-2)", or the node where the serial number was not read.
std::string unitLabel(const HidDeviceInfo& device, const std::string& serial);

}  // namespace mq::cli
