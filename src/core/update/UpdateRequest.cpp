// The one entry to both updates, and what their causes mean to a caller.
#include "update/UpdateRequest.h"

#include "update/AnalyserUpdate.h"
#include "update/InterfaceUpdate.h"

namespace mq {

bool transferBrokeOff(UpdateCause cause) {
    // Only these four causes follow a transfer that began. A refused file and a declined
    // confirmation are not among them.
    return cause == UpdateCause::UnitRefused || cause == UpdateCause::UnitSilent ||
           cause == UpdateCause::NodeDenied || cause == UpdateCause::UnitTaken;
}

bool fileSpent(UpdateCause cause) {
    // Declined, and every failure after the transfer began, leave the file unspent.
    return cause == UpdateCause::Succeeded || cause == UpdateCause::WrongName ||
           cause == UpdateCause::Unreadable || cause == UpdateCause::BadContent;
}

UpdateOutcome runUpdate(AppContext& context, UpdateQuestions& questions, UpdateObserver& observer,
                        const UpdateRequest& request) {
    // The choice rests on the kind alone: any kind but Interface runs the analyser update.
    return request.kind == UpdateKind::Interface
               ? runInterfaceUpdate(context, questions, observer, request)
               : runAnalyserUpdate(context, questions, observer, request);
}

}  // namespace mq
