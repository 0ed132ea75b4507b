// Checking the file and naming why it is refused.
#include "CheckedRequest.h"

#include "update/FirmwareCheck.h"
#include "update/RecordedUpdate.h"

namespace mq::cli {

// Returns either a request holding the checked firmware and exit 0, or no request and the code
// that output.finish gives back for the refusal.
CheckedRequest checkedRequest(Output& output, const std::string& command, const std::string& file,
                              UpdateKind kind, UpdateHistory& history) {
    FirmwareCheck check = checkFirmwareFile(file, kind);
    if (const FileRefusal* refusal = check.refusal()) {
        const ExitCode exit = exitCodeFor(refusal->cause);
        const std::string reason = refusedFileReason(file, refusal->cause, refusal->text);
        // The refusal goes into the history before the command finishes, so a refused file counts
        // as one attempt.
        history.refusedFile(file, kind, exit, reason, output);
        return {std::nullopt, output.finish(command, exit, reason, {{"file", file}})};
    }
    // The checked firmware is moved out of the check into one shared, read-only object.
    return {UpdateRequest{kind, file,
                          std::make_shared<const CheckedFirmware>(std::move(*check.firmware()))},
            0};
}

}  // namespace mq::cli
