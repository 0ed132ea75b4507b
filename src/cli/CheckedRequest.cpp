// Checking the file and naming why it is refused.
#include "CheckedRequest.h"

#include "update/FirmwareCheck.h"

namespace mq::cli {

CheckedRequest checkedRequest(Output& output, const std::string& command, const std::string& file,
                              UpdateKind kind, UpdateHistory& history) {
    FirmwareCheck check = checkFirmwareFile(file, kind);
    if (const FileRefusal* refusal = check.refusal()) {
        const std::string why = refusal->cause == UpdateCause::WrongName
                                    ? file + ": unrecognizable file format: " + refusal->text
                                    : refusal->text;
        const ExitCode exit = exitCodeFor(refusal->cause);
        const std::string reason = why + ". Nothing was sent to the MQ-418.";
        history.refusedFile(file, kind, exit, reason, output);
        return {std::nullopt, output.finish(command, exit, reason, {{"file", file}})};
    }
    return {UpdateRequest{kind, file,
                          std::make_shared<const CheckedFirmware>(std::move(*check.firmware()))},
            0};
}

}  // namespace mq::cli
