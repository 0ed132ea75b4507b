// The analyser update, step by step.
#include "update/AnalyserUpdate.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/AnalyserFile.h"
#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"
#include "program/AppContext.h"
#include "protocol/DeviceClock.h"
#include "protocol/Exchanges.h"
#include "protocol/InstrumentText.h"
#include "texts/ComposedTexts.h"
#include "texts/TranslatableText.h"
#include "update/ConfirmFacts.h"
#include "update/FirmwareCheck.h"
#include "update/LinkFaultText.h"
#include "update/PhaseReporter.h"
#include "update/UpdateSteps.h"

namespace mq {

namespace {

// What a success says: how the correction went, and what to do next.
constexpr const char* kPassed = MQ_TRANSLATABLE(
    "Core", "The analyser restarted with its new firmware and passed its correction check.");
constexpr const char* kRefusedAndPassed =
    MQ_TRANSLATABLE("Core",
                    "The analyser restarted with its new firmware; it refused the correction "
                    "(error 2) and passed its correction check.");
constexpr const char* kAnswered = MQ_TRANSLATABLE(
    "Core", "The analyser restarted with its new firmware; its correction check answered \"%1\".");
constexpr const char* kRefusedAndAnswered =
    MQ_TRANSLATABLE("Core",
                    "The analyser restarted with its new firmware; it refused the correction "
                    "(error 2); its correction check answered \"%1\".");
constexpr const char* kDisconnectNow = MQ_TRANSLATABLE("Core", "You can disconnect MQ-418 now");
// The box on a correction check that did not pass: the analyser's own answer after the colon.
constexpr const char* kCorrectionError = MQ_TRANSLATABLE("Core", "Correction error: %1");

// Why a step failed, and what to do; the link's own words go where %1 (or the last part) is.
constexpr const char* kRefused = MQ_TRANSLATABLE("Core", "the MQ-418 refused it");
constexpr const char* kRefusedTimes = MQ_TRANSLATABLE("Core", "the MQ-418 refused it %1 times");
constexpr const char* kEnterFailed = MQ_TRANSLATABLE(
    "Core",
    "Entering the update mode failed: %1. Nothing was erased; the MQ-418 keeps its firmware: "
    "check the cable and run Step 2 again.");
constexpr const char* kRestartFailed = MQ_TRANSLATABLE(
    "Core", "Restarting the analyser failed: %1. The records were written: run Step 2 again.");
constexpr const char* kNotBack = MQ_TRANSLATABLE(
    "Core",
    "The MQ-418 did not come back after its restart: %1. The records were written: run Step 2 "
    "again.");
constexpr const char* kCorrectionFailed = MQ_TRANSLATABLE(
    "Core",
    "The correction after the restart failed: %1. The records were written: run Step 2 again.");
constexpr const char* kCheckFailed = MQ_TRANSLATABLE(
    "Core",
    "The correction check after the restart failed: %1. The records were written: run Step 2 "
    "again.");
constexpr const char* kSectorRefused =
    MQ_TRANSLATABLE("Core", "The analyser refused to erase sector %1 of its memory.");
constexpr const char* kSectorFailed = MQ_TRANSLATABLE(
    "Core",
    "Erasing sector %1 failed: %2. The analyser may be left without firmware: run Step 2 again.");
constexpr const char* kRecordFailed = MQ_TRANSLATABLE(
    "Core",
    "Record %1 (line %2) failed: %3. The analyser holds no whole firmware: run Step 2 again.");

constexpr const char* kUpdateMode = "*RS2";
constexpr const char* kRestart = "*RS0";
constexpr const char* kCorrection = "*I2A00F8004E900501B011B340100700188";
constexpr const char* kCorrectionQuery = "*?I2A00F8010";
constexpr std::string_view kCorrectionPassed = "*I204";
constexpr int kFirstSector = 2;
constexpr int kLastSector = 7;
constexpr int kAttempts = 6;
constexpr int kRetryPauseMs = 500;
constexpr int kAfterUpdateModeMs = 2000;
constexpr int kBeforeRecordsMs = 200;
// The analyser restarts after "*RS0" and is left alone meanwhile.
constexpr int kRestartPauseMs = 12000;

// After the restart pause the analyser may still be on its way back: it is looked for every
// kSearchEveryMs for up to kComeBackMs more before the run gives up on it.
constexpr int kSearchEveryMs = 250;
constexpr int kComeBackMs = 10000;

class AnalyserUpdate {
  public:
    AnalyserUpdate(AppContext& context, UpdateQuestions& questions, UpdateObserver& observer)
        : c_(context),
          questions_(questions),
          observer_(observer),
          phases_(context.clock, observer) {}
    UpdateOutcome run(const UpdateRequest& request);

  private:
    // The bar's full range: the file's size on disk, as an int.
    int barSize() const { return static_cast<int>(std::min<int64_t>(firmware_->size, INT_MAX)); }
    UpdateOutcome transfer();
    bool eraseMemory();
    bool sendRecords();
    // Sends one record up to kAttempts times; true once the analyser accepts it.
    bool sendRecordWithRetries(const std::vector<uint8_t>& record);
    // The closing steps once every record was taken: "*RS0", the pause, the correction.
    UpdateOutcome finish();
    bool waitForAnalyser();
    UpdateOutcome fail(const std::string& reason);

    AppContext& c_;
    UpdateQuestions& questions_;
    UpdateObserver& observer_;
    PhaseReporter phases_;
    // The checked file: what the confirmation tells of it and the records sent.
    std::shared_ptr<const CheckedFirmware> firmware_;
    std::string failure_;  // why the step that returned false failed
    int64_t sent_ = 0;     // the records' size in the file so far, with their line ends
};

UpdateOutcome AnalyserUpdate::run(const UpdateRequest& request) {
    if (!c_.link.reopen()) {
        showNotFound(c_.messages, c_.link);
        return endedBy(notFoundCause(c_.link));
    }
    // Every command's search, the one after the analyser's restart too, stays with this unit.
    UnitPin pin(c_.link);
    sendClock(c_.link, c_.clock);

    const std::string path = !request.file.empty() ? request.file : questions_.chooseFile();
    if (path.empty()) {
        return endedBy(UpdateCause::NoFile);
    }
    std::optional<BusyCursor> busy;
    const FirmwareToSend toSend = firmwareFor(request, UpdateKind::Analyser, path, c_.messages,
                                              [&] { busy.emplace(observer_); });
    if (toSend.firmware == nullptr) {
        return endedBy(toSend.refusal.cause, toSend.refusal.text);
    }
    firmware_ = toSend.firmware;
    if (!questions_.confirm(
            {UpdateKind::Analyser,
             path,
             {},
             analyserFileFacts(path, firmware_->size, firmware_->summary, c_.clock)})) {
        return endedBy(UpdateCause::Declined);
    }
    return transfer();
}

UpdateOutcome AnalyserUpdate::transfer() {
    observer_.started({UpdateKind::Analyser, barSize()});
    phases_.begin(UpdatePhase::Switching, 1);
    if (sendCommand(c_.link, kUpdateMode) == 0) {
        return fail(fillPattern(kEnterFailed, {linkFaultText(c_.link, kRefused)}));
    }
    phases_.begin(UpdatePhase::WaitingForLoader, kAfterUpdateModeMs);
    phases_.pause(kAfterUpdateModeMs);
    if (!eraseMemory()) {
        return fail(failure_);
    }
    phases_.begin(UpdatePhase::Writing, barSize());
    phases_.pause(kBeforeRecordsMs);
    if (!sendRecords()) {
        return fail(failure_);
    }
    return finish();
}

UpdateOutcome AnalyserUpdate::finish() {
    phases_.begin(UpdatePhase::Closing, 1);
    if (sendCommand(c_.link, kRestart) == 0) {
        // Left as it stood, the window could never be closed: it says so and offers OK.
        return fail(fillPattern(kRestartFailed, {linkFaultText(c_.link, kRefused)}));
    }
    phases_.advance(1);
    phases_.begin(UpdatePhase::WaitingForRestart, kRestartPauseMs);
    phases_.pause(kRestartPauseMs);
    if (!waitForAnalyser()) {
        return fail(fillPattern(kNotBack, {linkFaultText(c_.link, "")}));
    }
    phases_.begin(UpdatePhase::Checking, 2);
    bool refusedCorrection = false;
    if (sendCommand(c_.link, kCorrection) == 0) {
        // A refusal the analyser answered is its own to report; no answer at all means the
        // correction never reached it.
        if (c_.link.lastFault() != LinkFault::None) {
            return fail(fillPattern(kCorrectionFailed, {linkFaultText(c_.link, "")}));
        }
        c_.messages.show(MessageIcon::Information, Messages::kWarning, "error 2");
        refusedCorrection = true;
    }
    phases_.advance(1);
    const std::string reply = sendQuery(c_.link, kCorrectionQuery);
    if (c_.link.lastFault() != LinkFault::None) {
        return fail(fillPattern(kCheckFailed, {linkFaultText(c_.link, "")}));
    }
    phases_.advance(2);
    if (reply.compare(0, kCorrectionPassed.size(), kCorrectionPassed) != 0) {
        c_.messages.show(MessageIcon::Information, Messages::kWarning,
                         fillPattern(kCorrectionError, {latin1ToUtf8(reply)}));
    }
    const bool passed = reply.compare(0, kCorrectionPassed.size(), kCorrectionPassed) == 0;
    const std::string state = passed
                                  ? std::string(refusedCorrection ? kRefusedAndPassed : kPassed)
                                  : fillPattern(refusedCorrection ? kRefusedAndAnswered : kAnswered,
                                                {latin1ToUtf8(reply)});
    const UpdateResult result{true, {}, {}, state, kDisconnectNow};
    observer_.finished(result);
    return outcomeOf(UpdateCause::Succeeded, result);
}

bool AnalyserUpdate::waitForAnalyser() {
    const int64_t giveUpAt = c_.clock.monotonicMs() + kComeBackMs;
    while (!c_.link.reopen()) {
        if (c_.clock.monotonicMs() >= giveUpAt) {
            return false;
        }
        // Past the pause: the countdown runs on to the search's limit.
        phases_.extend(giveUpAt - phases_.phaseStartMs());
        phases_.pause(kSearchEveryMs);
    }
    return true;
}

bool AnalyserUpdate::eraseMemory() {
    phases_.begin(UpdatePhase::Erasing, kLastSector - kFirstSector + 1);
    for (int sector = kFirstSector; sector <= kLastSector; ++sector) {
        // Status 2: message 209 and the erase goes on; 0: message 207 and the run ends; any
        // other status ends it without a box.
        const uint8_t status = eraseSector(c_.link, sector);
        if (status == 2) {
            c_.messages.showMessage(209, fillPattern(kSectorRefused, {std::to_string(sector)}));
        } else if (status == 0) {
            c_.messages.showMessage(207);
        }
        if (status != 1 && status != 2) {
            failure_ = fillPattern(kSectorFailed,
                                   {std::to_string(sector), linkFaultText(c_.link, kRefused)});
            return false;
        }
        phases_.advance(sector - kFirstSector + 1);
    }
    return true;
}

bool AnalyserUpdate::sendRecords() {
    std::vector<uint8_t> record = newAnalyserRecord();
    int number = 0;
    for (const AnalyserRecord& line : firmware_->records) {
        const int length = lineToRecord(line.text, record);
        ++number;
        if (!sendRecordWithRetries(record)) {
            failure_ = fillPattern(kRecordFailed,
                                   {std::to_string(number), std::to_string(line.line), failure_});
            return false;
        }
        // The line's size in the file with its CR LF.
        sent_ += length + 2;
        phases_.advance(sent_);
    }
    return true;
}

bool AnalyserUpdate::sendRecordWithRetries(const std::vector<uint8_t>& record) {
    for (int attempt = 1;; ++attempt) {
        if (sendRecord(c_.link, record) == 1) {
            return true;
        }
        if (attempt == kAttempts) {
            failure_ =
                linkFaultText(c_.link, fillPattern(kRefusedTimes, {std::to_string(kAttempts)}));
            return false;
        }
        phases_.pause(kRetryPauseMs);
    }
}

UpdateOutcome AnalyserUpdate::fail(const std::string& reason) {
    const UpdateCause cause = brokeOffCause(c_.link);
    const UpdateResult result{false, reason, {}, {}, {}};
    observer_.finished(result);
    return outcomeOf(cause, result);
}

}  // namespace

UpdateOutcome runAnalyserUpdate(AppContext& context, UpdateQuestions& questions,
                                UpdateObserver& observer, const UpdateRequest& request) {
    const LinkHold hold(context.link);
    if (hold.refused()) {
        return endedBy(UpdateCause::AnotherUpdate);
    }
    return AnalyserUpdate(context, questions, observer).run(request);
}

std::vector<const char*> analyserUpdatePatterns() {
    return {kAnswered,    kRefusedAndAnswered, kCorrectionError, kRefusedTimes,
            kEnterFailed, kRestartFailed,      kNotBack,         kCorrectionFailed,
            kCheckFailed, kSectorRefused,      kSectorFailed,    kRecordFailed};
}

}  // namespace mq
