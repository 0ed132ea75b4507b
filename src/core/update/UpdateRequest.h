// What an update is asked to do and how it ended. A caller hands a procedure its request (which
// update, and the firmware file when the caller has one, checked or not) and reads its outcome:
// one enumerated cause, which mq418 maps to its exit codes and the window to what it does next.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ports/UpdateObserver.h"

namespace mq {

struct AppContext;
struct CheckedFirmware;
class UpdateQuestions;

// Which update, and on which file.
struct UpdateRequest {
    UpdateKind kind = UpdateKind::Interface;
    // The firmware file; empty: the procedure asks UpdateQuestions::chooseFile.
    std::string file;
    // The file as the caller already checked it (checkFirmwareFile): the procedure sends it as
    // it is, without reading the file again. Null: the procedure checks `file` itself, once.
    std::shared_ptr<const CheckedFirmware> checked;
};

// Why a run ended, as far as the procedures can tell it apart.
enum class UpdateCause {
    Succeeded,  // the unit runs the new firmware
    // Nothing but the search (and Step 2's clock) reached the unit:
    AnotherUpdate,  // another update runs or holds the link: nothing was done
    NotFound,       // no MQ-418 to work with (message 207's box)
    NotPermitted,   // an MQ-418 is there but this user may not open its node (the udev box)
    InUse,          // another program holds the MQ-418 (the in-use box)
    NoFile,         // the file question was cancelled
    WrongName,      // the file's name is not of the kind the update takes
    Unreadable,     // the file cannot be opened or read, or is too large to be firmware
    BadContent,     // the file is not whole, valid firmware (the box names the line and reason)
    Declined,       // the confirmation was not answered Yes
    // The transfer began and broke off; `text` says what failed and what to do:
    UnitRefused,  // the unit answered but refused a step
    UnitSilent,   // the unit did not answer, took a report short, or left the bus
    NodeDenied,   // the unit came back under a node this user may not open
    UnitTaken,    // another program took the unit's lock
};

// How a run ended. `text`: a failure's reason (a refused file's, or the transfer's as the
// progress window shows it), or a success's state ("The interface reports version IO 2.14.");
// empty where only a box said why. `version`: the version the updated interface reports.
// `next`: after a success, what the user does now.
struct UpdateOutcome {
    UpdateCause cause = UpdateCause::AnotherUpdate;
    std::string text;
    std::string version;
    std::string next;
};

// A run that ended before any transfer: its cause and, where there is one, why.
inline UpdateOutcome endedBy(UpdateCause cause, std::string text = {}) {
    return {cause, std::move(text), {}, {}};
}

// The transfer began and broke off: the unit may hold no whole firmware.
bool transferBrokeOff(UpdateCause cause);
// The file was sent or refused: the run is done with it. The window's command-line file stays
// Step 1's file until then.
bool fileSpent(UpdateCause cause);

// Runs the update the request names: runInterfaceUpdate or runAnalyserUpdate.
UpdateOutcome runUpdate(AppContext& context, UpdateQuestions& questions, UpdateObserver& observer,
                        const UpdateRequest& request);

}  // namespace mq
