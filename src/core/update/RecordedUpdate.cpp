// Stands between the procedure and its user: notes the file chosen, writes the attempt's start
// as the transfer begins (the unit as the link found it), and its end from the outcome.
#include "update/RecordedUpdate.h"

#include <optional>

#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"
#include "program/AppContext.h"
#include "update/UpdateSteps.h"

namespace mq {

namespace {

// Passes every question and report on to the caller's own, so runUpdate can use it as both. Along
// the way it keeps the file actually chosen and the record written at the start, so the ended line
// names the same unit and file.
class RecordingUser : public UpdateQuestions, public UpdateObserver {
  public:
    RecordingUser(AppContext& context, UpdateQuestions& questions, UpdateObserver& observer,
                  const UpdateRequest& request, AttemptLog& attempts, const UnitSide& shown)
        : context_(context),
          questions_(questions),
          observer_(observer),
          kind_(request.kind),
          file_(request.file),
          attempts_(attempts),
          shown_(shown) {}

    void setFileFolder(const std::string& folder) override { questions_.setFileFolder(folder); }
    // The chosen path replaces the request's file, which may have been empty, so recordNow and the
    // ended reason name what the user picked. A cancelled choice is stored as it was returned.
    std::string chooseFile() override { return file_ = questions_.chooseFile(); }
    bool confirm(const ConfirmRequest& request) override { return questions_.confirm(request); }

    // Confirmed, and no report of the transfer out yet: the start goes to the disk first.
    void started(const TransferPlan& plan) override {
        // The record is written before observer_.started, so the history's start line comes before
        // any report of the transfer. It is also kept for ended().
        record_ = recordNow();
        tell(attempts_.started(*record_));
        observer_.started(plan);
    }
    void progress(const PhaseProgress& progress) override { observer_.progress(progress); }
    void finished(const UpdateResult& result) override { observer_.finished(result); }
    void busy(bool on) override { observer_.busy(on); }

    void ended(const UpdateOutcome& outcome) {
        // Runs that stopped before they had a file write nothing, not even an ended line.
        if (!isAttempt(outcome.cause)) {
            return;
        }
        // A refused file or a declined confirmation ended before the transfer: the link still
        // has the unit its search found.
        UpdateRecord record = record_ ? *record_ : recordNow();
        record.versionAfter = outcome.version;
        tell(attempts_.ended(record, attemptOutcome(outcome.cause), attemptReason(outcome, file_)));
    }

  private:
    UpdateRecord recordNow() {
        UpdateRecord record = attempts_.attempt(kind_, file_);
        const DeviceLink& link = context_.link;
        // The unit is named from the link as it stands now, together with the serial and version
        // the panel showed. HidDeviceInfo's second field is left empty.
        const HidDeviceInfo device{link.openPath(), {}, link.unit().port, link.unit().serial};
        AttemptLog::nameUnit(record, device, shown_.serial, shown_.version);
        return record;
    }

    // An empty string from the log means the line was written. Any other text is shown as a
    // warning, and the update goes on.
    void tell(const std::string& warning) {
        if (!warning.empty()) {
            context_.messages.notify(MessageIcon::Warning, Messages::kWarning, warning);
        }
    }

    AppContext& context_;
    UpdateQuestions& questions_;
    UpdateObserver& observer_;
    UpdateKind kind_;
    std::string file_;
    AttemptLog& attempts_;
    UnitSide shown_;
    // Empty until started(). Without it, ended() builds a fresh record from the link.
    std::optional<UpdateRecord> record_;
};

}  // namespace

bool isAttempt(UpdateCause cause) {
    // Only the causes from before a file was in hand return false. Declined and the refused files
    // count as attempts.
    switch (cause) {
        case UpdateCause::AnotherUpdate:
        case UpdateCause::NotFound:
        case UpdateCause::NotPermitted:
        case UpdateCause::InUse:
        case UpdateCause::NoFile:
            return false;
        default:
            return true;
    }
}

AttemptOutcome attemptOutcome(UpdateCause cause) {
    // Refused covers both a file refused before sending and a step the unit refused. Any cause not
    // listed, such as a silent unit, a denied node or a taken lock, counts as Failed.
    switch (cause) {
        case UpdateCause::Succeeded:
            return AttemptOutcome::Succeeded;
        case UpdateCause::WrongName:
        case UpdateCause::Unreadable:
        case UpdateCause::BadContent:
        case UpdateCause::UnitRefused:
            return AttemptOutcome::Refused;
        case UpdateCause::Declined:
            return AttemptOutcome::Cancelled;
        default:
            return AttemptOutcome::Failed;
    }
}

std::string refusedFileReason(const std::string& file, UpdateCause cause, const std::string& text) {
    // Only WrongName adds the path and the format note. For file a.hex and text T the reason is
    // "a.hex: unrecognizable file format: T. " followed by kNothingSent. The other two causes give
    // "T. " followed by kNothingSent.
    const std::string why =
        cause == UpdateCause::WrongName ? file + ": unrecognizable file format: " + text : text;
    return why + ". " + kNothingSent;
}

std::string attemptReason(const UpdateOutcome& outcome, const std::string& file) {
    switch (outcome.cause) {
        case UpdateCause::Succeeded:
            return {};
        case UpdateCause::Declined:
            return "The update was not confirmed; nothing was erased.";
        case UpdateCause::WrongName:
        case UpdateCause::Unreadable:
        case UpdateCause::BadContent:
            return refusedFileReason(file, outcome.cause, outcome.text);
        default:
            // A transfer that broke off gets the "Updating failed: " prefix. Every other cause
            // passes its text unchanged, and that text may be empty.
            return transferBrokeOff(outcome.cause) ? "Updating failed: " + outcome.text
                                                   : outcome.text;
    }
}

UpdateOutcome runRecordedUpdate(AppContext& context, UpdateQuestions& questions,
                                UpdateObserver& observer, const UpdateRequest& request,
                                AttemptLog& attempts, const UnitSide& shown) {
    RecordingUser user(context, questions, observer, request, attempts, shown);
    // The wrapper stands in for both the questions and the observer. ended() runs only after
    // runUpdate has returned, so the ended line follows every report.
    const UpdateOutcome outcome = runUpdate(context, user, user, request);
    user.ended(outcome);
    return outcome;
}

}  // namespace mq
