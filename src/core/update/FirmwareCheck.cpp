// The firmware check, and the box that tells of a refusal.
#include "update/FirmwareCheck.h"

#include "formats/AnalyserFile.h"
#include "formats/RefusalText.h"
#include "formats/TextFile.h"
#include "texts/Messages.h"
#include "update/UpdateSteps.h"
#include "util/EndsWith.h"

namespace mq {

namespace {

// A file refused for what it holds: the box carries the file, the line and the reason.
constexpr int kBadChecksum = 201;

// The image checked here is the one sent: a file cut short or holding nothing to send is
// refused as a bad line is, so the interface is erased only for an image that is there in full.
FirmwareCheck checkHex(CheckedFirmware firmware, const TextFile& file) {
    HexParseResult parsed = parseIntelHex(file.text());
    if (const HexRefusal* refusal = parsed.refusal()) {
        return FirmwareCheck(FileRefusal{UpdateCause::BadContent, refusal->line,
                                         hexRefusalText(*refusal, firmware.path)});
    }
    firmware.image = *parsed.image();
    return FirmwareCheck(std::move(firmware));
}

// The records are the file's non-empty lines: a blank line, sent, would be refused six times
// after the erase.
FirmwareCheck checkAnalyserFile(CheckedFirmware firmware, TextFile& file) {
    const SRecordCheck check = checkSRecordFile(file);
    if (!check.ok) {
        return FirmwareCheck(FileRefusal{UpdateCause::BadContent, check.line,
                                         sRecordRefusalText(check, firmware.path)});
    }
    firmware.summary = check.summary;
    std::string line;
    while (file.nextLine(line)) {
        if (!line.empty()) {
            firmware.records.push_back({line, file.lineNumber()});
        }
    }
    return FirmwareCheck(std::move(firmware));
}

}  // namespace

FirmwareCheck checkFirmwareFile(const std::string& path, UpdateKind kind,
                                const std::function<void()>& reading) {
    const bool hex = kind == UpdateKind::Interface;
    if (hex ? !endsWith(path, ".hex") : !isAnalyserFileName(path)) {
        return FirmwareCheck(FileRefusal{UpdateCause::WrongName, 0, wrongExtensionReason(kind)});
    }
    TextFile file;
    if (!file.open(path)) {
        return FirmwareCheck(
            FileRefusal{UpdateCause::Unreadable, 0, unopenedFileReason(path, file)});
    }
    if (reading) {
        reading();
    }
    CheckedFirmware firmware;
    firmware.kind = kind;
    firmware.path = path;
    firmware.size = file.size();
    return hex ? checkHex(std::move(firmware), file) : checkAnalyserFile(std::move(firmware), file);
}

FirmwareToSend firmwareFor(const UpdateRequest& request, UpdateKind kind, const std::string& path,
                           Messages& messages, const std::function<void()>& reading) {
    // Firmware checked for the other update is not this update's: the file is checked here.
    if (request.checked != nullptr && request.checked->kind == kind) {
        if (reading) {
            reading();
        }
        return {request.checked, {}};
    }
    FirmwareCheck check = checkFirmwareFile(path, kind, reading);
    if (const FileRefusal* refusal = check.refusal()) {
        showRefusal(messages, path, kind, *refusal);
        return {nullptr, *refusal};
    }
    return {std::make_shared<const CheckedFirmware>(std::move(*check.firmware())), {}};
}

void showRefusal(Messages& messages, const std::string& path, UpdateKind kind,
                 const FileRefusal& refusal) {
    if (refusal.cause == UpdateCause::WrongName) {
        refuseFileFormat(messages, path, kind);
    } else if (refusal.cause == UpdateCause::BadContent && kind == UpdateKind::Interface) {
        messages.showMessage(kBadChecksum, refusal.text + ". " + kNothingSent);
    } else {
        messages.show(MessageIcon::Warning, Messages::kWarning, refusal.text + ". " + kNothingSent);
    }
}

}  // namespace mq
