// The Qt windows behind the update procedures' user.
#include "updatewindows/QtUpdateUser.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "mainwindow/OpenFileDialog.h"
#include "mainwindow/Windows.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/UpdateProgressDialog.h"

namespace mq {

QtUpdateUser::~QtUpdateUser() {
    setBusy(false);
}

void QtUpdateUser::setDialogFolder(const std::string& folder) {
    dialog_.setInitialDir(QString::fromStdString(folder));
}

std::string QtUpdateUser::chooseFile() {
    if (!dialog_.execute()) {
        return {};
    }
    return dialog_.fileName().toStdString();
}

std::string QtUpdateUser::dialogFileName() const {
    return dialog_.fileName().toStdString();
}

int QtUpdateUser::confirm(const ConfirmRequest& request) {
    if (ConfUpgr == nullptr) {
        return kNo;
    }
    const bool interface = request.kind == UpdateKind::Interface;
    ConfUpgr->prepare(interface, interface && currentVersion_ ? currentVersion_() : QString(),
                      QString::fromStdString(request.file), QString::fromStdString(request.note));
    return ConfUpgr->exec();
}

void QtUpdateUser::setStatus(const std::string& text) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->Status->setText(QString::fromStdString(text));
    }
}

void QtUpdateUser::setDoNotDisconnect(const std::string& text) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->setLargeLine(QString::fromStdString(text));
    }
}

void QtUpdateUser::setOkEnabled(bool enabled) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->OutUpd->setEnabled(enabled);
    }
}

void QtUpdateUser::setBarVisible(bool visible) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->Progres->setVisible(visible);
    }
}

void QtUpdateUser::setBarRange(int minimum, int maximum) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->setRange(minimum, maximum);
    }
}

void QtUpdateUser::setBarMaximum(int maximum) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->setRange(UpdatingFORM->bar().minimum(), maximum);
    }
}

void QtUpdateUser::setBarPosition(int position) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->setPosition(position);
    }
}

void QtUpdateUser::stepBar(int step) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->stepBy(step);
    }
}

void QtUpdateUser::showProgress() {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->show();
        UpdatingFORM->raise();
    }
}

void QtUpdateUser::showVersion(const std::string& version) {
    if (UpdatingFORM != nullptr) {
        UpdatingFORM->setNewVersion(QString::fromStdString(version));
    }
}

void QtUpdateUser::setBusy(bool busy) {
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
