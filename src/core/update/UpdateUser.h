// How the two update procedures talk to their user: the open-file dialog, the confirmation
// dialog, the progress window and the busy cursor. The Qt windows implement it for real; tests
// implement it with scripted answers and record what the user would have seen.
#pragma once

#include <string>

namespace mq {

// Which update a confirmation is about.
enum class UpdateKind { Interface, Analyser };

// What the confirmation shows: the update, the file that will be sent and, where the file holds
// something that will not be written, a line that says so.
struct ConfirmRequest {
    UpdateKind kind = UpdateKind::Interface;
    std::string file;
    std::string note;
};

class UpdateUser {
  public:
    virtual ~UpdateUser() = default;

    // The open-file dialog CarregarHex. Sets its initial folder for the next showing.
    virtual void setDialogFolder(const std::string& folder) = 0;
    // Shows the dialog; returns the chosen file, or the empty text when cancelled.
    virtual std::string chooseFile() = 0;
    // The full name the dialog holds now (its last choice).
    virtual std::string dialogFileName() const = 0;

    // The confirmation dialog's answers.
    static constexpr int kYes = 1;
    static constexpr int kNo = 2;  // also its close box and Escape

    // The confirmation dialog, modal: kYes or kNo.
    virtual int confirm(const ConfirmRequest& request) = 0;

    // The progress window's operations.
    virtual void setStatus(const std::string& text) = 0;
    virtual void setDoNotDisconnect(const std::string& text) = 0;
    virtual void setOkEnabled(bool enabled) = 0;
    virtual void setBarVisible(bool visible) = 0;
    virtual void setBarRange(int minimum, int maximum) = 0;
    // Sets only the maximum; the minimum stays as it was.
    virtual void setBarMaximum(int maximum) = 0;
    // Positions outside the range are taken as its nearest end.
    virtual void setBarPosition(int position) = 0;
    // Advances the bar by `step`, stopping at its maximum.
    virtual void stepBar(int step) = 0;
    virtual void showProgress() = 0;
    // The version the updated unit now reports, shown beside "Updated successfully"; empty
    // hides it.
    virtual void showVersion(const std::string& version) = 0;

    // The application-wide busy cursor.
    virtual void setBusy(bool busy) = 0;
};

}  // namespace mq
