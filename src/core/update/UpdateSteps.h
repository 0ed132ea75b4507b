// What both update procedures tell their user the same way: the refusal of a file by its name
// or what it holds, and that the user should wait from the file's check to the end of the run.
// The reasons are worded here once, for the window's boxes and mq418's lines alike.
#pragma once

#include <string>

#include "ports/UpdateObserver.h"
#include "update/UpdateRequest.h"

namespace mq {

class DeviceLink;
class Messages;
class TextFile;

// What follows a refusal of the file: the unit has not been touched.
constexpr const char* kNothingSent = "Nothing was sent to the MQ-418.";

// Why a file's name is refused and what the step takes instead, without a full stop:
// "Step 1 takes an Intel HEX file, its name ending in ".hex" in lower case".
std::string wrongExtensionReason(UpdateKind kind);
// Why a file `path` that `file` failed to open cannot be taken, without a full stop:
// "PATH cannot be opened: it does not exist", "PATH is larger than 64 MB: it is not a
// firmware file".
std::string unopenedFileReason(const std::string& path, const TextFile& file);
// A search found no MQ-418, and what to do, without a full stop.
std::string notFoundReason();

// The box after a search that found no MQ-418 to work with: message 207's text and why, or,
// when one is on the bus but its node may not be opened, why and the udev rule that mends it.
void showNotFound(Messages& messages, const DeviceLink& link);

// The box for a file whose name is not of the kind the update takes: "Unrecognizable file
// format.", then the file and the reason.
void refuseFileFormat(Messages& messages, const std::string& path, UpdateKind kind);

// Why a search found no unit to work with, as showNotFound tells it: NotFound, NotPermitted or
// InUse.
UpdateCause notFoundCause(const DeviceLink& link);
// Why a transfer broke off, from the link's last fault: the unit refused the step (no fault),
// or it went silent or away, or its node or lock could not be had.
UpdateCause brokeOffCause(const DeviceLink& link);
// The outcome of a transfer that ended with `result`; `brokeOff` is its cause if it failed.
UpdateOutcome outcomeOf(UpdateCause brokeOff, const UpdateResult& result);

// The user is told to wait from the moment this is made until the run ends, whichever way.
class BusyCursor {
  public:
    explicit BusyCursor(UpdateObserver& observer);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    UpdateObserver& observer_;
};

}  // namespace mq
