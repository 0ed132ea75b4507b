// Whatever a unit answers: the connection panel's refresh, the command line's unit facts, both
// updates and the service and test windows' reads run against a unit whose every reply comes
// from the fuzzer's bytes (ScriptedUnit). Each run must end within the time limits of the
// replies it waited for, on a virtual clock, and a success must have been earned: an update
// that reports success saw every acknowledgement it needs in what the unit really answered.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ScriptedUnit.h"
#include "formats/AnalyserFile.h"
#include "formats/IntelHex.h"
#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"
#include "program/AppContext.h"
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
#include "update/InterfaceLoader.h"
#include "update/InterfaceUpdate.h"
#include "update/StepTimeline.h"

namespace mq::fuzz {
namespace {

// A failed requirement: said on standard error with its line, and libFuzzer keeps the input
// that led here.
void check(bool condition, int line) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_unit_replies.cpp:%d: requirement failed\n", line);
        std::abort();
    }
}
#define require(condition) check((condition), __LINE__)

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

// The two firmware files, written once into a folder of this process's own and removed at exit.
class Files {
  public:
    Files() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() /
                  ("mq418-fuzz-unit-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        std::ofstream(hex()) << kHexFile;
        std::ofstream(analyser()) << kAnalyserFile;
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string hex() const { return (folder_ / "interface.hex").string(); }
    std::string analyser() const { return (folder_ / "analyser.mq418").string(); }

  private:
    std::filesystem::path folder_;
};

const Files& files() {
    static const Files instance;
    return instance;
}

class QuietSink : public MessageSink {
  public:
    void show(MessageIcon, const std::string&, const std::string&) override {}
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
        if (timeline.permille() >= 1000) {
            std::abort();
        }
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

bool isLoaderReport(const Exchange& e) {
    return e.request[1] != kCommandReport;
}
bool isCommand(const Exchange& e, uint8_t opcode) {
    return e.request[1] == kCommandReport && e.request[2] == opcode;
}
uint8_t statusOf(const Exchange& e) {
    return e.answered ? e.reply[kStatusByte] : 0;
}
std::string requestText(const Exchange& e) {
    std::string text;
    for (size_t i = kPayload; i < e.request.size() && e.request[i] != 13 && e.request[i] != 0;
         ++i) {
        text.push_back(static_cast<char>(e.request[i]));
    }
    return text;
}

// Step 1's success: every loader report of the run went out whole (the closing command's write
// aside: the interface restarts with it, and whether it did shows only in the version request
// after it), none after a refused one, and the last version request after the closing command was
// answered with the very text the result names, a readable one.
void checkInterfaceUpdate(const ScriptedUnit& unit, const Record& record) {
    require(record.finishes == record.starts);
    bool refused = false;
    int loaderReports = 0;
    size_t closing = unit.log.size();
    for (size_t i = 0; i < unit.log.size(); ++i) {
        const Exchange& e = unit.log[i];
        if (!isLoaderReport(e)) {
            continue;
        }
        require(!refused);  // nothing goes to the loader after a report it did not take
        ++loaderReports;
        if (e.request[1] == loader::kMode && e.request[7] == 0) {
            closing = i;
        } else {
            refused = e.taken != static_cast<int>(kReportSize);
        }
    }
    if (!record.result.succeeded) {
        return;
    }
    require(!refused);
    const HexParseResult parsed = parseIntelHex(kHexFile);
    const HexImage& image = *parsed.image();
    require(loaderReports == loaderReportCount(planBlocks(image.end, image.lastStored)));
    require(closing < unit.log.size());
    std::optional<std::string> answer;
    for (size_t i = closing + 1; i < unit.log.size(); ++i) {
        const Exchange& e = unit.log[i];
        if (isCommand(e, op::kVersion) && e.answered) {
            answer = replyText(e.reply, kPayload);
        }
    }
    require(answer.has_value() && isPrintableText(*answer));
    require(latin1ToUtf8(*answer) == record.result.version);
}

// Step 2's success: the update mode, the six erases, every record of the file in order and
// the restart were each answered with an acceptance.
void checkAnalyserUpdate(const ScriptedUnit& unit, const UpdateOutcome& outcome) {
    if (outcome.cause != UpdateCause::Succeeded) {
        return;
    }
    bool updateMode = false;
    bool restarted = false;
    std::vector<bool> erased(8, false);
    std::vector<std::vector<uint8_t>> accepted;
    for (const Exchange& e : unit.log) {
        if (isCommand(e, op::kCommand) && statusOf(e) != 0) {
            const std::string text = requestText(e);
            updateMode = updateMode || text == "*RS2";
            restarted = restarted || (text == "*RS0" && accepted.size() == kAnalyserRecords);
        } else if (isCommand(e, op::kErase)) {
            const std::string text = requestText(e);
            const uint8_t status = statusOf(e);
            if (text.size() == 4 && text[3] >= '2' && text[3] <= '7' &&
                (status == 1 || status == 2)) {
                erased[text[3] - '0'] = true;
            }
        } else if (isCommand(e, op::kRecord) && statusOf(e) == 1) {
            const size_t count = e.request[kPayload + 5];
            accepted.emplace_back(e.request.begin() + kPayload,
                                  e.request.begin() + kPayload + count + 6);
        }
    }
    require(updateMode && restarted);
    for (int sector = 2; sector <= 7; ++sector) {
        require(erased[sector]);
    }
    std::vector<std::vector<uint8_t>> expected;
    std::vector<uint8_t> record = newAnalyserRecord();
    std::string text = kAnalyserFile;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty()) {
            continue;
        }
        lineToRecord(line, record);
        expected.emplace_back(record.begin(), record.begin() + record[5] + 6);
    }
    require(accepted == expected);
}

// The last `n` writes were answered requests of `opcode`.
bool lastAnswered(const ScriptedUnit& unit, uint8_t opcode, size_t n) {
    if (unit.log.size() < n) {
        return false;
    }
    for (size_t i = unit.log.size() - n; i < unit.log.size(); ++i) {
        if (!isCommand(unit.log[i], opcode) || !unit.log[i].answered) {
            return false;
        }
    }
    return true;
}

void run(const uint8_t* data, size_t size) {
    ByteSource bytes(data, size);
    const uint8_t procedure = bytes.next();
    VirtualClock clock;
    ScriptedUnit unit(bytes, clock);
    unit.refuseWrite = bytes.next();
    unit.failWrite = (bytes.next() & 1) != 0;
    DeviceLink link(&unit);
    QuietSink sink;
    AppState state;
    Messages messages(sink, state.texts);
    AppContext context{link, messages, clock, state};

    int64_t bound = 0;
    switch (procedure % 8) {
        case 0: {  // the connection panel's refresh: 8 + 1 + 8 exchanges
            const ConnectionFacts facts = readConnection(link, true);
            require(facts.serial.size() <= 15 && facts.serviceSerial.size() <= 15);
            require(!facts.found || facts.model == "MQ-418");
            bound = 17 * kReply;
            break;
        }
        case 1: {  // mq418 info: page 0, the version, page 1
            if (link.reopen()) {
                const UnitFacts facts = readUnitFacts(link, true);
                require(!facts.answered || lastAnswered(unit, op::kReadBlock, 8));
            }
            bound = 17 * kReply;
            break;
        }
        case 2: {
            Answers answers(files().hex());
            Record record;
            const UpdateOutcome outcome = runInterfaceUpdate(context, answers, record);
            // The outcome the command line turns into its exit code says what the result says.
            require((outcome.cause == UpdateCause::Succeeded) == record.result.succeeded);
            require(outcome.cause != UpdateCause::Succeeded ||
                    outcome.version == record.result.version);
            checkInterfaceUpdate(unit, record);
            bound = kStep1Bound;
            break;
        }
        case 3: {
            Answers answers(files().analyser());
            Record record;
            const UpdateOutcome outcome = runAnalyserUpdate(context, answers, record);
            require(record.finishes == record.starts);
            require((outcome.cause == UpdateCause::Succeeded) ==
                    (record.finishes == 1 && record.result.succeeded));
            checkAnalyserUpdate(unit, outcome);
            bound = kStep2Bound;
            break;
        }
        case 4: {  // the service window's page read
            NoWindow window;
            Lum82Service service(context, window);
            service.selectPage(bytes.next() % 2);
            if (service.readPageIntoGrid()) {
                require(lastAnswered(unit, op::kReadBlock, 8));
            }
            bound = 8 * kReply;
            break;
        }
        case 5: {  // the service window's readings and the wavelength editor's list
            NoWindow window;
            Lum82Service service(context, window);
            link.reopen();
            const std::optional<Readings> readings = service.readValues();
            require(readings.has_value());
            require(!readings->answered || lastAnswered(unit, op::kRecord, 1));
            const std::optional<std::vector<int>> list = receiveWavelengths(link);
            require(!list || (list->size() <= static_cast<size_t>(kWavelengthRows) &&
                              lastAnswered(unit, op::kErase, 1)));
            bound = 2 * kReply;
            break;
        }
        case 6: {  // the test window's command and a query
            const bool accepted =
                testmode::send(link, messages, testmode::prepareCommand(testmode::Chip::IC21));
            require(!accepted || statusOf(unit.log.back()) != 0);
            const std::string reply = sendQuery(link, "*?I2A00F8010");
            require(reply.size() <= kReportSize - kQueryReplyText);
            bound = 2 * kReply;
            break;
        }
        default: {  // the service window's serial number line through the refresh
            link.reopen();
            const std::string version = readVersion(link);
            require(version.size() <= kReportSize - kPayload);
            bound = kReply;
            break;
        }
    }
    require(clock.nowMs <= bound);
    require(unit.calls < 5000);
}

}  // namespace
}  // namespace mq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mq::fuzz::run(data, size);
    return 0;
}
