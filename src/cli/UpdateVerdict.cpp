// The verdict of one unit's update: a stop, a declined confirmation, a success, a transfer that
// broke off, or a procedure that ended before its transfer.
#include "UpdateVerdict.h"

#include "Interrupts.h"

namespace mq::cli {

UpdateVerdict verdictOf(const UpdateOutcome& outcome, const UnitStop& stop, bool transferStarted) {
    // A stop is only ever asked for before the erase began, and from then on the gate let no
    // report out: whatever the procedure made of that, nothing was erased.
    if (stop.stopRequested()) {
        return {ExitCode::Cancelled,
                "Stopped by " + stop.stopCause() +
                    (transferStarted
                         ? " before anything was erased. The MQ-418 may be waiting in its update "
                           "mode: unplug it and plug it in again."
                         : " before the update began; nothing was erased.")};
    }
    const ExitCode exit = exitCodeFor(outcome.cause);
    if (outcome.cause == UpdateCause::Declined) {
        return {exit, stop.terminalGone()
                          ? "The terminal went away before the update was confirmed; nothing "
                            "was erased."
                          : "The update was not confirmed; nothing was erased."};
    }
    if (outcome.cause == UpdateCause::Succeeded) {
        return {exit, ""};
    }
    if (transferBrokeOff(outcome.cause)) {
        return {exit, "Updating failed: " + outcome.text};
    }
    // The procedure stopped before its transfer; its message already said why.
    return {exit, "The update did not start; nothing was erased."};
}

void addSuccessFields(const UpdateOutcome& outcome, nlohmann::ordered_json& fields) {
    if (!outcome.version.empty()) {
        fields["version"] = outcome.version;
    }
    fields["state"] = outcome.text;
    fields["next"] = outcome.next;
}

}  // namespace mq::cli
