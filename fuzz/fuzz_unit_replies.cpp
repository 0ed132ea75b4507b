// Whatever a unit answers and whatever the bus does meanwhile: the connection panel's refresh and
// survey, the command line's unit facts, both updates and the service and test windows' reads run
// on a bus (ScriptedBus) whose units, locks and every reply come from the fuzzer's bytes, as a
// window's job does (holding the unit, pinned to a chosen one) or with another update holding the
// link. Each run must end within the time limits it waited out, on a virtual clock; no report
// reaches any unit but the one worked with, or one whose lock the link does not hold; and what
// each procedure says (a success, what it read, that nothing was sent) matches what went out.
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ExchangeLog.h"
#include "FuzzInput.h"
#include "Require.h"
#include "ScriptedBus.h"
#include "UpdateChecks.h"
#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"
#include "program/AppContext.h"
#include "protocol/BusSurvey.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/Exchanges.h"
#include "protocol/InstrumentText.h"
#include "protocol/UnitFacts.h"
#include "service/Lum82Service.h"
#include "service/Lum82View.h"
#include "service/PanelKeys.h"
#include "service/Wavelengths.h"
#include "testmode/TestCommands.h"
#include "update/AnalyserUpdate.h"
#include "update/InterfaceUpdate.h"
#include "update/StepTimeline.h"

namespace mq::fuzz {
namespace {

// The longest a reply is waited for (DeviceLink::kReplyTimeoutMs) and the waits of the two
// updates, as the procedures define them.
constexpr int64_t kReply = DeviceLink::kReplyTimeoutMs;
constexpr int64_t kSearchEvery = 250;
constexpr int64_t kComeBack = 10000;
// Step 1: the wait after the mode command, the search for the loader, the search for the
// restarted interface and its last version probe.
constexpr int64_t kStep1Bound = 4000 + (kComeBack + kSearchEvery) * 2 + 1000;

constexpr const char* kHexFile =
    ":10100000000102030405060708090A0B0C0D0E0F68\n"
    ":10104000101112131415161718191A1B1C1D1E1F28\n"
    ":00000001FF\n";
constexpr const char* kAnalyserFile =
    "S107100001020304DE\n"
    "S109100405060708090AB5\n"
    "S105100AAA55E1\n"
    "S9030000FC\n";
// Every line is sent as a record, the termination record too.
constexpr size_t kAnalyserRecords = 4;
// Step 2: "*RS2", the pause, six erases, the pause before the records, six attempts with their
// pauses per record, "*RS0", the restart pause, the search, the correction and its check.
constexpr int64_t kStep2Bound = kReply + 2000 + 6 * kReply + 200 +
                                kAnalyserRecords * 6 * (kReply + 500) + kReply + 12000 + kComeBack +
                                kSearchEvery + 2 * kReply;

// The firmware files, written once into a folder of this process's own and removed at exit:
// each update's good file, one with a bad line, and a name of the wrong kind.
class Files {
  public:
    Files() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() /
                  ("mq418-fuzz-unit-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        std::ofstream(path("interface.hex")) << kHexFile;
        std::ofstream(path("analyser.mq418")) << kAnalyserFile;
        std::ofstream(path("bad.hex")) << ":10100000000102030405060708090A0B0C0D0E0F69\n";
        std::ofstream(path("bad.mq418")) << "S107100001020304DF\n";
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // 0 and 3 the good file, 1 a wrong name, 2 a bad line.
    std::string forStep(UpdateKind kind, int variant) const {
        static constexpr const char* kHex[] = {"interface.hex", "interface.HEX", "bad.hex"};
        static constexpr const char* kAnalyser[] = {"analyser.mq418", "analyser.MQ418",
                                                    "bad.mq418"};
        const int which = variant % 3;
        return path(kind == UpdateKind::Interface ? kHex[which] : kAnalyser[which]);
    }

  private:
    std::string path(const char* name) const { return (folder_ / name).string(); }
    std::filesystem::path folder_;
};

const Files& files() {
    static const Files instance;
    return instance;
}

class RecordingSink : public MessageSink {
  public:
    void show(MessageIcon, const std::string&, const std::string& text) override {
        boxes.push_back(text);
    }
    // Whether a box in the program's own words says `words`; the box of Step 2's correction
    // check repeats what the unit answered, which may say anything.
    bool shown(const char* words) const {
        for (const std::string& box : boxes) {
            if (says(box, words) && box.rfind("Correction error: ", 0) != 0) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> boxes;
};

class Answers : public UpdateQuestions {
  public:
    explicit Answers(std::string file) : file_(std::move(file)) {}
    void setFileFolder(const std::string&) override {}
    std::string chooseFile() override { return file_; }
    bool confirm(const ConfirmRequest&) override { return true; }

  private:
    std::string file_;
};

class Record : public UpdateObserver {
  public:
    void started(const TransferPlan& plan) override {
        ++starts;
        timeline.start(plan);
    }
    // The bar drawn from the phases is never full before the result, whatever the unit sends.
    void progress(const PhaseProgress& progress) override {
        timeline.report(progress);
        require(timeline.permille() < 1000);
    }
    void finished(const UpdateResult& r) override {
        ++finishes;
        result = r;
    }
    StepTimeline timeline;
    int starts = 0;
    int finishes = 0;
    UpdateResult result;
};

class NoWindow : public Lum82View {
  public:
    std::string saveFileName() override { return {}; }
    std::string openFileName() override { return {}; }
    void showGrid() override {}
    void showPage(int) override {}
    void setBusy(bool) override {}
    bool showTick() override { return true; }
    void refreshConnection() override {}
    void showLoadedPath(const std::string&) override {}
};

// How the run's job is set up, beside its bus: the input's third byte, and with any bit but the
// lowest set, a fourth.
struct Job {
    bool gate = false;    // another update holds the link throughout
    bool chosen = false;  // the job runs pinned to a chosen unit, as a window's job does
    int chosenUnit = 0;
    bool survey = false;         // the panel's survey of the bus comes first
    bool earlierSearch = false;  // an earlier job's search left a handle open
    int file = 0;                // Files::forStep's variant
};

// Where the procedure began: the first of its reports, opens and calls, and the time.
struct Mark {
    size_t log;
    size_t opens;
    size_t listings;
    int calls;
    int64_t ms;
};

// The last `n` writes were answered requests of `opcode`.
bool lastAnswered(const ScriptedBus& bus, uint8_t opcode, size_t n) {
    if (bus.log.size() < n) {
        return false;
    }
    for (size_t i = bus.log.size() - n; i < bus.log.size(); ++i) {
        if (!isCommand(bus.log[i], opcode) || !bus.log[i].answered) {
            return false;
        }
    }
    return true;
}

// The first answered version request from `from` on; empty when none was answered.
std::string versionAnswered(const ScriptedBus& bus, size_t from) {
    for (size_t i = from; i < bus.log.size(); ++i) {
        if (isCommand(bus.log[i], op::kVersion)) {
            return bus.log[i].answered ? replyText(bus.log[i].reply, kPayload) : std::string();
        }
    }
    return {};
}

// The unit the first report from `from` on reached; kNoUnit when none was written.
int firstWritten(const ScriptedBus& bus, size_t from) {
    return from < bus.log.size() ? bus.log[from].unit : kNoUnit;
}

// The panel's survey: every unit it lists is an MQ-418 as the bus listed it; one marked busy was
// sent nothing, and the serial number given to one is the one that unit itself answered.
void surveyAndCheck(DeviceLink& link, ScriptedBus& bus, const VirtualClock& clock) {
    const size_t from = bus.log.size();
    const int64_t since = clock.nowMs;
    const std::vector<BusUnit> units = surveyBus(link, {});
    for (const BusUnit& unit : units) {
        const int owner = ScriptedBus::unitAt(unit.device.path);
        require(unit.device.product == DeviceLink::kProductName && owner != kNoUnit);
        if (unit.busy) {
            require(noneTo(bus, from, owner));
        }
        if (unit.serialRead) {
            const PageBytes page = pageAsAnswered(bus, from, bus.log.size(), owner, 0);
            require(unit.serial == serialFromPage(page));
        }
    }
    require(clock.nowMs - since <= static_cast<int64_t>(units.size()) * 8 * kReply);
}

// Runs procedure `procedure` of the run's job and checks what it says against what went out.
// Returns the longest the procedure may have taken.
int64_t runProcedure(int procedure, AppContext& context, ScriptedBus& bus, ByteSource& bytes,
                     RecordingSink& sink, const Job& job, const Mark& mark) {
    DeviceLink& link = context.link;
    switch (procedure) {
        case 0: {  // the connection panel's refresh: 8 + 1 + 8 exchanges
            const ConnectionFacts facts = readConnection(link, true);
            require(facts.serial.size() <= 15 && facts.serviceSerial.size() <= 15);
            // The model is the product string the unit opened was listed under; the serial
            // number, what the unit the second search opened answered to the page read.
            const Opening* opened = firstOpening(bus, mark.opens);
            require(facts.found == (opened != nullptr));
            require(!facts.found || facts.model == opened->product);
            require(!facts.busy || bus.log.size() == mark.log);
            if (facts.found) {
                const size_t from = bus.listings[mark.listings + 1];
                const size_t to = bus.listings[mark.listings + 2];
                const int unit = from < to ? bus.log[from].unit : kNoUnit;
                require(facts.serial == serialFromPage(pageAsAnswered(bus, from, to, unit, 0)));
            }
            return 17 * kReply;
        }
        case 1: {  // mq418 info: the search, then page 0, the version, page 1
            if (link.reopen()) {
                const UnitFacts facts = readUnitFacts(link, true);
                require(facts.model == firstOpening(bus, mark.opens)->product);
                require(!facts.answered || lastAnswered(bus, op::kReadBlock, 8));
                if (facts.answered) {
                    const int unit = firstWritten(bus, mark.log);
                    const PageBytes page0 = pageAsAnswered(bus, mark.log, bus.log.size(), unit, 0);
                    require(facts.serial == latin1ToUtf8(serialFromPage(page0)));
                    require(facts.version == latin1ToUtf8(versionAnswered(bus, mark.log)));
                }
            }
            return 17 * kReply;
        }
        case 2: {
            Answers answers(files().forStep(UpdateKind::Interface, job.file));
            Record record;
            const UpdateOutcome outcome = runInterfaceUpdate(context, answers, record);
            // The outcome the command line turns into its exit code says what the result says.
            require(record.finishes == record.starts);
            require((outcome.cause == UpdateCause::Succeeded) ==
                    (record.finishes == 1 && record.result.succeeded));
            require(outcome.cause != UpdateCause::Succeeded ||
                    outcome.version == record.result.version);
            if (job.gate) {
                require(outcome.cause == UpdateCause::AnotherUpdate && bus.calls == mark.calls);
            }
            checkInterfaceUpdate(bus, mark.log, kHexFile, outcome);
            return kStep1Bound;
        }
        case 3: {
            Answers answers(files().forStep(UpdateKind::Analyser, job.file));
            Record record;
            const UpdateOutcome outcome = runAnalyserUpdate(context, answers, record);
            require(record.finishes == record.starts);
            require((outcome.cause == UpdateCause::Succeeded) ==
                    (record.finishes == 1 && record.result.succeeded));
            if (job.gate) {
                require(outcome.cause == UpdateCause::AnotherUpdate && bus.calls == mark.calls);
            }
            checkAnalyserUpdate(bus, mark.log, kAnalyserFile, outcome, sink.boxes);
            return kStep2Bound;
        }
        case 4: {  // the service window's page read
            NoWindow window;
            Lum82Service service(context, window);
            service.selectPage(bytes.next() % 2);
            const bool whole = service.readPageIntoGrid();
            require(!whole || lastAnswered(bus, op::kReadBlock, 8));
            require(!link.held() || (!whole && bus.log.size() == mark.log));
            return 8 * kReply;
        }
        case 5: {  // the service window's readings and the wavelength editor's list
            NoWindow window;
            Lum82Service service(context, window);
            const std::optional<Readings> readings = service.readValues();
            // Read unless an update holds the link; then nothing is sent.
            require(readings.has_value() == !link.held());
            require(readings.has_value() || bus.log.size() == mark.log);
            require(!readings || !readings->answered || lastAnswered(bus, op::kRecord, 1));
            const std::optional<std::vector<int>> list = receiveWavelengths(link);
            require(!list || (list->size() <= static_cast<size_t>(kWavelengthRows) &&
                              lastAnswered(bus, op::kErase, 1)));
            return 2 * kReply;
        }
        case 6: {  // the test window's command and a query
            const bool accepted = testmode::send(link, context.messages,
                                                 testmode::prepareCommand(testmode::Chip::IC21));
            require(!accepted || statusOf(bus.log.back()) != 0);
            require(!link.held() || (!accepted && bus.log.size() == mark.log));
            const std::string reply = sendQuery(link, "*?I2A00F8010");
            require(reply.size() <= kReportSize - kQueryReplyText);
            return 2 * kReply;
        }
        default: {  // the service window's serial number line through the refresh
            link.reopen();
            const std::string version = readVersion(link);
            require(version.size() <= kReportSize - kPayload);
            require(version == versionAnswered(bus, mark.log));
            return kReply;
        }
    }
}

// Whatever the procedure: every device opened was listed as an MQ-418, and every open and every
// report happened while the link held that unit's lock (or none could be made for it). Every
// report reached an MQ-418 of the bus.
void checkBus(const ScriptedBus& bus) {
    for (const Opening& opening : bus.opens) {
        require(opening.product == DeviceLink::kProductName && opening.unit != kNoUnit);
        require(opening.locked);
    }
    for (const Exchange& exchange : bus.log) {
        require(exchange.unit != kNoUnit && exchange.locked);
    }
}

void run(const uint8_t* data, size_t size) {
    ByteSource bytes(data, size);
    const int procedure = bytes.next() % 8;
    const uint8_t refuseWrite = bytes.next();
    const uint8_t scene = bytes.next();
    BusScene bus{};
    Job job;
    if (scene > 1) {
        const uint8_t more = bytes.next();
        bus.driven = (scene & 2) != 0;
        bus.secondUnit = (scene & 4) != 0;
        bus.locks = (scene & 8) != 0;
        job.gate = (scene & 0x10) != 0;
        job.chosen = (scene & 0x20) != 0;
        job.survey = (scene & 0x40) != 0;
        job.earlierSearch = (scene & 0x80) != 0;
        bus.portKnown[0] = (more & 1) == 0;
        bus.portKnown[1] = (more & 2) == 0;
        bus.sharedSerial = (more & 4) != 0 && bus.portKnown[0] && bus.portKnown[1];
        job.chosenUnit = (more & 8) != 0 ? 1 : 0;
        job.file = (more >> 4) & 3;
    }
    VirtualClock clock;
    ScriptedBus unitBus(bytes, clock, bus);
    unitBus.refuseWrite = refuseWrite;
    unitBus.failWrite = (scene & 1) != 0;
    DeviceLink link(&unitBus);
    if (bus.locks) {
        link.setLocks(&unitBus);
    }
    RecordingSink sink;
    AppState state;
    Messages messages(sink, state.texts);
    AppContext context{link, messages, clock, state};

    // The service window's readings go out on the handle the last refresh left.
    if (job.earlierSearch || procedure == 5) {
        const UnitClaim earlier(link);
        link.reopen();
    }
    std::optional<LinkHold> otherUpdate;
    if (job.gate) {
        otherUpdate.emplace(link);
    }
    {
        const UnitClaim claim(link);
        std::optional<UnitPin> chosen;
        if (job.chosen) {
            chosen.emplace(link, unitBus.identityOf(job.chosenUnit));
        }
        if (job.survey) {
            surveyAndCheck(link, unitBus, clock);
        }
        const Mark mark{unitBus.log.size(), unitBus.opens.size(), unitBus.listings.size(),
                        unitBus.calls, clock.nowMs};
        const int64_t bound = runProcedure(procedure, context, unitBus, bytes, sink, job, mark);
        require(clock.nowMs - mark.ms <= bound);
        // A window's job reaches the chosen unit alone; an update, the unit its first search
        // found, across its restarts.
        if (job.chosen) {
            require(onlyTo(unitBus, mark.log, job.chosenUnit));
        }
        if (procedure == 2 || procedure == 3) {
            require(onlyTo(unitBus, mark.log, firstOpened(unitBus, mark.opens)));
        }
        // A box that says nothing was sent to the unit: nothing was, but for Step 2's clock
        // report, which the step sends before it asks for its file.
        if (sink.shown("nothing was sent to it")) {
            require(unitBus.log.size() == mark.log);
        }
        if (sink.shown("Nothing was sent to the MQ-418")) {
            for (size_t i = mark.log; i < unitBus.log.size(); ++i) {
                require(procedure == 3 && isCommand(unitBus.log[i], op::kClock));
            }
        }
    }
    checkBus(unitBus);
    require(unitBus.calls < 5000);
}

}  // namespace
}  // namespace mq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mq::fuzz::run(data, size);
    return 0;
}
