// What both update procedures tell their user the same way: the refusal of a file by its name
// or what it holds, and that the user should wait from the file's check to the end of the run.
#pragma once

#include <string>

namespace mq {

class DeviceLink;
class Messages;
class UpdateObserver;

// The box after a search that found no MQ-418 to work with: message 207, or, when one is on
// the bus but its node may not be opened, why and the udev rule that mends it.
void showNotFound(Messages& messages, const DeviceLink& link);

// The box for a file whose name is not of the kind the update takes.
void refuseFileFormat(Messages& messages);

// The box for a file refused for what it holds: "<path> <reason>. Nothing was sent to the
// MQ-418." Nothing has been erased when it shows.
void refuseFile(Messages& messages, const std::string& path, const std::string& reason);

// The box for a file that cannot be opened, with the system's reason.
void refuseUnreadable(Messages& messages, const std::string& path, const std::string& reason);

// The box for a file too large to be firmware (TextFile::kMaxSize); nothing was read or sent.
void refuseTooLarge(Messages& messages, const std::string& path);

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
