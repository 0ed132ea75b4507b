// The analyser update, step by step.
#include "update/AnalyserUpdate.h"

#include <climits>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "device/Exchanges.h"
#include "device/InstrumentText.h"
#include "update/AnalyserFile.h"
#include "update/DeviceClock.h"
#include "update/EsperaMs.h"
#include "update/TextFile.h"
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

class AnalyserUpdate {
  public:
    AnalyserUpdate(AppContext& context, UpdateUser& user) : c_(context), user_(user) {}
    AnalyserOutcome Run();

  private:
    // Every line must hold what its count announces and the file at least one record, or it is
    // refused before anything is erased.
    bool CheckLines(const std::string& path);
    // The bar's full range: the file's size on disk, as an int.
    int BarSize() const { return static_cast<int>(std::min<int64_t>(file_.Size(), INT_MAX)); }
    AnalyserOutcome Transfer();
    bool EraseMemory();
    bool SendRecords();
    // Sends one record up to kAttempts times; true once the analyser accepts it.
    bool SendRecord(const std::vector<uint8_t>& record);
    void CheckCorrection();
    AnalyserOutcome Fail();

    AppContext& c_;
    UpdateUser& user_;
    TextFile file_;
};

AnalyserOutcome AnalyserUpdate::Run() {
    if (!c_.link.CercaDispositiu()) {
        c_.messages.MostraMissatge(207);
        return AnalyserOutcome::NotFound;
    }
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
        }
        user_.SetOkEnabled(true);
        return AnalyserOutcome::CannotOpen;
    }

    BusyCursor busy(user_);
    c_.pump.Pump();
    if (!CheckLines(path)) {
        file_.Close();
        return AnalyserOutcome::Incomplete;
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

bool AnalyserUpdate::CheckLines(const std::string& path) {
    std::string line;
    int records = 0;
    while (file_.NextLine(line)) {
        if (line.empty()) {
            continue;
        }
        if (!LineIsComplete(line)) {
            c_.messages.Show(MessageIcon::Warning, Messages::kWarning,
                             "Line " + std::to_string(file_.LineNumber()) + " of " + path +
                                 " is incomplete. Nothing was sent to the MQ-418.");
            return false;
        }
        ++records;
    }
    // With no record the run would erase the analyser and report success with nothing in it.
    if (records == 0) {
        c_.messages.Show(MessageIcon::Warning, Messages::kWarning,
                         path + " holds no records. Nothing was sent to the MQ-418.");
        return false;
    }
    file_.Rewind();
    return true;
}

AnalyserOutcome AnalyserUpdate::Transfer() {
    OpenProgress(user_, c_.pump, BarSize());

    if (EnviaComanda(c_.link, kUpdateMode) == 0) {
        return Fail();
    }
    user_.SetStatus("Erasing memory...");
    EsperaMs(c_.clock, c_.pump, kAfterUpdateModeMs);
    if (!EraseMemory()) {
        return Fail();
    }
    user_.SetStatus("Updating. Please wait.");
    EsperaMs(c_.clock, c_.pump, kBeforeRecordsMs);
    if (!SendRecords()) {
        return Fail();
    }

    if (EnviaComanda(c_.link, kRestart) == 0) {
        // Left as it stood, the window could never be closed: it says so and offers OK.
        return Fail();
    }
    c_.clock.SleepMs(kRestartPauseMs);
    if (EnviaComanda(c_.link, kCorrection) == 0) {
        c_.messages.Show(MessageIcon::Information, Messages::kWarning, "error 2");
    }
    CheckCorrection();
    ShowUpdated(user_);
    user_.SetBarPosition(BarSize());
    return AnalyserOutcome::Succeeded;
}

bool AnalyserUpdate::EraseMemory() {
    for (int sector = kFirstSector; sector <= kLastSector; ++sector) {
        // Status 2 has shown message 209 and the erase goes on; 0 has shown 207.
        if (EsborraSector(c_.link, c_.messages, sector) == 0) {
            return false;
        }
    }
    return true;
}

bool AnalyserUpdate::SendRecords() {
    std::vector<uint8_t> record = RegistreAnalitzador();
    std::string line;
    while (file_.NextLine(line)) {
        // A blank line is no record: sent, it would be refused six times after the erase.
        if (line.empty()) {
            continue;
        }
        const int length = LineToRecord(line, record);
        if (!SendRecord(record)) {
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
            return false;
        }
        EsperaMs(c_.clock, c_.pump, kRetryPauseMs);
    }
}

void AnalyserUpdate::CheckCorrection() {
    const std::string reply = ConsultaComanda(c_.link, kCorrectionQuery);
    if (reply.compare(0, kCorrectionPassed.size(), kCorrectionPassed) != 0) {
        c_.messages.Show(MessageIcon::Information, Messages::kWarning,
                         "Correction error: " + Latin1ToUtf8(reply));
    }
}

AnalyserOutcome AnalyserUpdate::Fail() {
    ShowUpdateFailed(user_);
    user_.SetBarVisible(false);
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
