// The one check of a firmware file, for both updates, mq418's "check" and both programs: the
// name, the reading, the content, in that order, and what passed it is what is sent. Step 1's
// file becomes its Intel HEX image, Step 2's its S-records; a refused file comes back with the
// cause, the line and the reason.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "formats/IntelHex.h"
#include "formats/SRecordCheck.h"
#include "ports/UpdateObserver.h"
#include "update/UpdateRequest.h"

namespace mq {

class Messages;

// One non-empty line of an analyser file, sent as one record.
struct AnalyserRecord {
    std::string text;  // the line without its line end
    int line = 0;      // its 1-based line in the file
};

// A file that passed the check, read once.
struct CheckedFirmware {
    UpdateKind kind = UpdateKind::Interface;
    std::string path;
    int64_t size = 0;  // bytes on disk
    // Step 1: the image the blocks are cut from.
    HexImage image;
    // Step 2: what the file holds, and its records in file order.
    SRecordSummary summary;
    std::vector<AnalyserRecord> records;
};

// Why a file was refused; nothing was sent.
struct FileRefusal {
    UpdateCause cause = UpdateCause::BadContent;  // WrongName, Unreadable or BadContent
    int line = 0;  // BadContent: the 1-based line the reason is about; 0: the whole file
    // Without a full stop. WrongName: what the update takes instead (wrongExtensionReason);
    // Unreadable: unopenedFileReason; BadContent: hexRefusalText or sRecordRefusalText.
    std::string text;
};

class FirmwareCheck {
  public:
    explicit FirmwareCheck(CheckedFirmware firmware) : value_(std::move(firmware)) {}
    explicit FirmwareCheck(FileRefusal refusal) : value_(std::move(refusal)) {}

    // The checked firmware; null for a refused file.
    const CheckedFirmware* firmware() const { return std::get_if<CheckedFirmware>(&value_); }
    CheckedFirmware* firmware() { return std::get_if<CheckedFirmware>(&value_); }
    // Why the file was refused; null for one that passed.
    const FileRefusal* refusal() const { return std::get_if<FileRefusal>(&value_); }

  private:
    std::variant<CheckedFirmware, FileRefusal> value_;
};

// Checks `path` as the update `kind` takes it: a name ending in ".hex" or ".mq418" (lower
// case), a file that opens and is not larger than TextFile::kMaxSize, then a whole Intel HEX
// image for the interface or whole S-records for the analyser. `reading`, when given, is
// called once the file is open, before its content is judged (the updates tell their user to
// wait from there).
FirmwareCheck checkFirmwareFile(const std::string& path, UpdateKind kind,
                                const std::function<void()>& reading = {});

// The firmware the update `kind` sends for `request`, whose file is `path`: the caller's
// checked firmware as it is when it was checked for `kind`, else `path` checked here, once.
// `reading` is called once the file is open (or at once for a checked one). A refused file is shown
// in its box before it comes back.
struct FirmwareToSend {
    std::shared_ptr<const CheckedFirmware> firmware;  // null: the file was refused
    FileRefusal refusal;
};
FirmwareToSend firmwareFor(const UpdateRequest& request, UpdateKind kind, const std::string& path,
                           Messages& messages, const std::function<void()>& reading);

// The box of a procedure that refused `path`: "Unrecognizable file format." for its name, the
// reason it could not be read, or the line and reason of its content; each ends in "Nothing was
// sent to the MQ-418."
void showRefusal(Messages& messages, const std::string& path, UpdateKind kind,
                 const FileRefusal& refusal);

}  // namespace mq
