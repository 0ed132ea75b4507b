// The Qt windows behind the update procedures' user.
#include "updatewindows/QtUpdateUser.h"

#include <QApplication>
#include <QStringList>

#include "mainwindow/OpenFileDialog.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/UpdateProgressDialog.h"

namespace mq {

// Restores the cursor if busy(true) was never undone, so the wait cursor does not outlive this
// user.
QtUpdateUser::~QtUpdateUser() {
    busy(false);
}

void QtUpdateUser::setFileFolder(const std::string& folder) {
    dialog_.setInitialDir(QString::fromStdString(folder));
}

// Returns an empty string when the dialog is cancelled.
std::string QtUpdateUser::chooseFile() {
    if (!dialog_.execute()) {
        return {};
    }
    return dialog_.fileName().toStdString();
}

bool QtUpdateUser::confirm(const ConfirmRequest& request) {
    // Without a confirmation dialog the answer is No.
    if (confirmation_ == nullptr) {
        return false;
    }
    const bool interface = request.kind == UpdateKind::Interface;
    // Without a shownUnit_ callback the unit is a default UnitSide.
    const UnitSide unit = shownUnit_ ? shownUnit_() : UnitSide{};
    QStringList facts;
    for (const std::string& line : confirmFactLines(request, unit)) {
        facts << QString::fromStdString(line);
    }
    // The shown unit's version goes to the dialog only for an interface update; otherwise it gets
    // an empty text.
    confirmation_->prepare(interface, interface ? QString::fromStdString(unit.version) : QString(),
                           QString::fromStdString(request.file),
                           QString::fromStdString(request.note), facts);
    // Only kYes counts as consent; any other result is No.
    return confirmation_->exec() == ConfirmUpdateDialog::kYes;
}

void QtUpdateUser::started(const TransferPlan& plan) {
    if (progress_ != nullptr) {
        progress_->started(plan);
    }
}

void QtUpdateUser::progress(const PhaseProgress& progress) {
    if (progress_ != nullptr) {
        progress_->progress(progress);
    }
}

void QtUpdateUser::finished(const UpdateResult& result) {
    if (progress_ != nullptr) {
        progress_->finished(result);
    }
}

// Qt stacks override cursors, so each set needs its own restore; busy_ keeps at most one set, so
// busy(true) twice then busy(false) once leaves none.
void QtUpdateUser::busy(bool on) {
    if (on == busy_) {
        return;
    }
    busy_ = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace mq
