// What both update procedures show their user the same way: the progress window as a transfer
// starts and as it ends, the refusal of a file by its name, and the busy cursor held from the
// file's check to the end of the run.
#pragma once

#include <optional>
#include <string>

namespace mq {

class DeviceLink;
class EventPump;
class Messages;
class UpdateUser;

// The progress window as a transfer starts: the bar at 0 (over 0..barMaximum when given),
// shown, OK off, "Please wait", "Do not disconnect". Pumps once so the window is drawn before
// the first report goes out.
void openProgress(UpdateUser& user, EventPump& pump, std::optional<int> barMaximum = {});

// The window's texts after a whole transfer: success, and that the instrument may be unplugged.
void showUpdated(UpdateUser& user);

// The window after a transfer broke off: "Updating failed" with the reason in the large line
// (which no longer says "Do not disconnect"), the bar hidden and OK enabled.
void showUpdateFailed(UpdateUser& user, const std::string& reason);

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

// The hourglass from the moment it is set until the run ends, whichever way it ends.
class BusyCursor {
  public:
    explicit BusyCursor(UpdateUser& user);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    UpdateUser& user_;
};

}  // namespace mq
