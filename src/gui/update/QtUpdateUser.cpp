// The Qt windows behind the update procedures' user.
#include "update/QtUpdateUser.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "shell/OpenFileDialog.h"
#include "shell/Windows.h"
#include "update/TConfUpgr.h"
#include "update/TUpdatingFORM.h"

namespace mq {

// SetBusy(false) does nothing unless a busy cursor is still up, so destroying the user restores
// any wait cursor a procedure left set and otherwise leaves the cursor alone.
QtUpdateUser::~QtUpdateUser() {
    SetBusy(false);
}

void QtUpdateUser::SetDialogFolder(const std::string& folder) {
    dialog_.SetInitialDir(QString::fromStdString(folder));
}

// Runs the dialog modally and answers an empty string when the user cancels, so callers treat
// empty as "no file chosen".
std::string QtUpdateUser::ChooseFile() {
    if (!dialog_.Execute()) {
        return {};
    }
    return dialog_.FileName().toStdString();
}

// Reads the dialog's file name without opening it: whatever the last Execute chose, or what the
// dialog already held.
std::string QtUpdateUser::DialogFileName() const {
    return dialog_.FileName().toStdString();
}

// With no ConfUpgr window the answer is kNo, so the update does not go ahead; otherwise it is
// whatever the modal run returns.
int QtUpdateUser::Confirm() {
    if (ConfUpgr == nullptr) {
        return kNo;
    }
    return ConfUpgr->exec();
}

void QtUpdateUser::SetConfirmNote(const std::string& note) {
    if (ConfUpgr != nullptr) {
        ConfUpgr->SetNote(QString::fromStdString(note));
    }
}

// This and each progress-window setter below do nothing while UpdatingFORM is null.
void QtUpdateUser::SetStatus(const std::string& text) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->Status->setText(QString::fromStdString(text));
    }
}

void QtUpdateUser::SetDoNotDisconnect(const std::string& text) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->SetLargeLine(QString::fromStdString(text));
    }
}

void QtUpdateUser::SetOkEnabled(bool enabled) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->OutUpd->setEnabled(enabled);
    }
}

void QtUpdateUser::SetBarVisible(bool visible) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->Progres->setVisible(visible);
    }
}

void QtUpdateUser::SetBarRange(int minimum, int maximum) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->SetRange(minimum, maximum);
    }
}

void QtUpdateUser::SetBarMaximum(int maximum) {
    if (UpdatingFORM != nullptr) {
        // Keeps the bar's present minimum and changes only the top: a range of 0 to 100 becomes 0
        // to 250 after SetBarMaximum(250).
        UpdatingFORM->SetRange(UpdatingFORM->Bar().Minimum(), maximum);
    }
}

void QtUpdateUser::SetBarPosition(int position) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->SetPosition(position);
    }
}

void QtUpdateUser::StepBar(int step) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->StepBy(step);
    }
}

void QtUpdateUser::ShowProgress() {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->show();
        // Raising brings a progress window that was already shown, but covered, back on top.
        UpdatingFORM->raise();
    }
}

void QtUpdateUser::ShowVersion(const std::string& version) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->SetNewVersion(QString::fromStdString(version));
    }
}

void QtUpdateUser::SetBusy(bool busy) {
    // Qt stacks override cursors, and each one set needs its own restore; busy_ keeps at most one
    // on the stack, so a single SetBusy(false) clears it.
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace mq
