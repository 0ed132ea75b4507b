// The analyser update, step by step.
#include "update/AnalyserUpdate.h"

#include <climits>
#include <string>
#include <vector>

#include "formats/AnalyserFile.h"
#include "formats/SRecordCheck.h"
#include "formats/TextFile.h"
#include "protocol/Exchanges.h"
#include "protocol/InstrumentText.h"
#include "shell/AppContext.h"
#include "update/DeviceClock.h"
#include "update/EsperaMs.h"
#include "update/LinkFaultText.h"
#include "update/UpdateRun.h"
#include "update/UpdateSteps.h"
#include "update/UpdateUser.h"

namespace mq {

namespace {

constexpr const char* kUpdateMode = "*RS2";
constexpr const char* kRestart = "*RS0";
constexpr const char* kCorrection = "*I2A00F8004E900501B011B340100700188";
constexpr const char* kCorrectionQuery = "*?I2A00F8010";
constexpr std::string_view kCorrectionPassed = "*I204";
constexpr int kFirstSector = 2;
constexpr int kLastSector = 7;
constexpr int kAttempts = 6;
constexpr int kRetryPauseMs = 500;  // 50 slices of 10 ms
constexpr int kAfterUpdateModeMs = 2000;
constexpr int kBeforeRecordsMs = 200;
// The analyser restarts after "*RS0"; the program waits it out without pumping.
constexpr int kRestartPauseMs = 12000;

// After the restart pause the analyser may still be on its way back: it is looked for every
// kSearchEveryMs for up to kComeBackMs more before the run gives up on it.
constexpr int kSearchEveryMs = 250;
constexpr int kComeBackMs = 10000;
constexpr const char* kRunAgain = " The records were written: run Step 2 again.";

class AnalyserUpdate {
  public:
    AnalyserUpdate(AppContext& context, UpdateUser& user) : c_(context), user_(user) {}
    AnalyserOutcome Run();

  private:
    // The file must be a whole S-record file, or it is refused before anything is erased.
    bool CheckFile(const std::string& path);
    // The bar's full range: the file's size on disk, as an int.
    int BarSize() const { return static_cast<int>(std::min<int64_t>(file_.Size(), INT_MAX)); }
    AnalyserOutcome Transfer();
    bool EraseMemory();
    bool SendRecords();
    // Sends one record up to kAttempts times; true once the analyser accepts it.
    bool SendRecord(const std::vector<uint8_t>& record);
    // The closing steps once every record was taken: "*RS0", the pause, the correction.
    AnalyserOutcome Finish();
    bool WaitForAnalyser();
    AnalyserOutcome Fail(const std::string& reason);

    AppContext& c_;
    UpdateUser& user_;
    TextFile file_;
    std::string failure_;  // why the step that returned false failed
};

AnalyserOutcome AnalyserUpdate::Run() {
    if (!c_.link.CercaDispositiu()) {
        c_.messages.MostraMissatge(207);
        return AnalyserOutcome::NotFound;
    }
    // Every command's search, the one after the analyser's restart too, stays with this unit.
    UnitPin pin(c_.link);
    SendClock(c_.link, c_.clock);
    c_.state.EsInterficie = false;

    const std::string path = user_.ChooseFile();
    if (path.empty()) {
        return AnalyserOutcome::Cancelled;
    }
    if (!IsAnalyserFileName(path)) {
        RefuseFileFormat(c_.messages);
        return AnalyserOutcome::WrongExtension;
    }
    if (!file_.Open(path)) {
        if (file_.TooLarge()) {
            RefuseTooLarge(c_.messages, path);
        } else {
            RefuseUnreadable(c_.messages, path, file_.Problem());
        }
        user_.SetOkEnabled(true);
        return AnalyserOutcome::CannotOpen;
    }

    BusyCursor busy(user_);
    c_.pump.Pump();
    if (!CheckFile(path)) {
        file_.Close();
        return AnalyserOutcome::Refused;
    }
    if (user_.Confirm() != UpdateUser::kYes) {
        file_.Close();
        return AnalyserOutcome::Declined;
    }
    const AnalyserOutcome outcome = Transfer();
    file_.Close();
    user_.SetOkEnabled(true);
    return outcome;
}

bool AnalyserUpdate::CheckFile(const std::string& path) {
    const SRecordCheck check = CheckSRecordFile(file_);
    if (check.ok) {
        return true;
    }
    if (check.line == 0) {
        RefuseFile(c_.messages, path, check.reason);
    } else {
        c_.messages.Show(MessageIcon::Warning, Messages::kWarning,
                         "Line " + std::to_string(check.line) + " of " + path +
                             " is not a valid S-record: " + check.reason +
                             ". Nothing was sent to the MQ-418.");
    }
    return false;
}

AnalyserOutcome AnalyserUpdate::Transfer() {
    OpenProgress(user_, c_.pump, BarSize());

    if (EnviaComanda(c_.link, kUpdateMode) == 0) {
        return Fail(
            "Entering the update mode failed: " + LinkFaultText(c_.link, "the MQ-418 refused it") +
            ". Nothing was erased; the MQ-418 keeps its firmware.");
    }
    user_.SetStatus("Erasing memory...");
    EsperaMs(c_.clock, c_.pump, kAfterUpdateModeMs);
    if (!EraseMemory()) {
        return Fail(failure_);
    }
    user_.SetStatus("Updating. Please wait.");
    EsperaMs(c_.clock, c_.pump, kBeforeRecordsMs);
    if (!SendRecords()) {
        return Fail(failure_);
    }
    return Finish();
}

AnalyserOutcome AnalyserUpdate::Finish() {
    if (EnviaComanda(c_.link, kRestart) == 0) {
        // Left as it stood, the window could never be closed: it says so and offers OK.
        return Fail("Restarting the analyser failed: " +
                    LinkFaultText(c_.link, "the MQ-418 refused it") + "." + kRunAgain);
    }
    c_.clock.SleepMs(kRestartPauseMs);
    if (!WaitForAnalyser()) {
        return Fail("The MQ-418 did not come back after its restart: " +
                    LinkFaultText(c_.link, "") + "." + kRunAgain);
    }
    if (EnviaComanda(c_.link, kCorrection) == 0) {
        // A refusal the analyser answered is its own to report; no answer at all means the
        // correction never reached it.
        if (c_.link.LastFault() != LinkFault::None) {
            return Fail("The correction after the restart failed: " + LinkFaultText(c_.link, "") +
                        "." + kRunAgain);
        }
        c_.messages.Show(MessageIcon::Information, Messages::kWarning, "error 2");
    }
    const std::string reply = ConsultaComanda(c_.link, kCorrectionQuery);
    if (c_.link.LastFault() != LinkFault::None) {
        return Fail("The correction check after the restart failed: " + LinkFaultText(c_.link, "") +
                    "." + kRunAgain);
    }
    if (reply.compare(0, kCorrectionPassed.size(), kCorrectionPassed) != 0) {
        c_.messages.Show(MessageIcon::Information, Messages::kWarning,
                         "Correction error: " + Latin1ToUtf8(reply));
    }
    ShowUpdated(user_);
    user_.SetBarPosition(BarSize());
    return AnalyserOutcome::Succeeded;
}

bool AnalyserUpdate::WaitForAnalyser() {
    const int64_t giveUpAt = c_.clock.MonotonicMs() + kComeBackMs;
    while (!c_.link.CercaDispositiu()) {
        if (c_.clock.MonotonicMs() >= giveUpAt) {
            return false;
        }
        c_.clock.SleepMs(kSearchEveryMs);
    }
    return true;
}

bool AnalyserUpdate::EraseMemory() {
    for (int sector = kFirstSector; sector <= kLastSector; ++sector) {
        // Status 2 has shown message 209 and the erase goes on; 0 has shown 207.
        if (EsborraSector(c_.link, c_.messages, sector) == 0) {
            failure_ = "Erasing sector " + std::to_string(sector) +
                       " failed: " + LinkFaultText(c_.link, "the MQ-418 refused it") +
                       ". The analyser may be left without firmware: run Step 2 again.";
            return false;
        }
    }
    return true;
}

bool AnalyserUpdate::SendRecords() {
    std::vector<uint8_t> record = RegistreAnalitzador();
    std::string line;
    int number = 0;
    while (file_.NextLine(line)) {
        // A blank line is no record: sent, it would be refused six times after the erase.
        if (line.empty()) {
            continue;
        }
        const int length = LineToRecord(line, record);
        ++number;
        if (!SendRecord(record)) {
            failure_ = "Record " + std::to_string(number) + " (line " +
                       std::to_string(file_.LineNumber()) + ") failed: " + failure_ +
                       ". The analyser holds no whole firmware: run Step 2 again.";
            return false;
        }
        // The line's size in the file with its CR LF.
        user_.StepBar(length + 2);
        c_.pump.Pump();
    }
    return true;
}

bool AnalyserUpdate::SendRecord(const std::vector<uint8_t>& record) {
    for (int attempt = 1;; ++attempt) {
        if (EnviaRegistre(c_.link, record) == 1) {
            return true;
        }
        if (attempt == kAttempts) {
            failure_ = LinkFaultText(
                c_.link, "the MQ-418 refused it " + std::to_string(kAttempts) + " times");
            return false;
        }
        EsperaMs(c_.clock, c_.pump, kRetryPauseMs);
    }
}

AnalyserOutcome AnalyserUpdate::Fail(const std::string& reason) {
    ShowUpdateFailed(user_, reason);
    return AnalyserOutcome::Failed;
}

}  // namespace

AnalyserOutcome ActualitzarKx52Click(AppContext& context, UpdateUser& user) {
    UpdateRun run(context.state);
    if (run.Refused() || context.link.Held()) {
        return AnalyserOutcome::Busy;
    }
    LinkHold hold(context.link);
    return AnalyserUpdate(context, user).Run();
}

}  // namespace mq
