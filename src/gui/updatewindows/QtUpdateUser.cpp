// The Qt windows behind the update procedures' user.
#include "updatewindows/QtUpdateUser.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "mainwindow/OpenFileDialog.h"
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
    if (confirmation_ == nullptr) {
        return kNo;
    }
    const bool interface = request.kind == UpdateKind::Interface;
    confirmation_->prepare(interface, interface && currentVersion_ ? currentVersion_() : QString(),
                           QString::fromStdString(request.file),
                           QString::fromStdString(request.note));
    return confirmation_->exec();
}

void QtUpdateUser::setStatus(const std::string& text) {
    if (progress_ != nullptr) {
        progress_->Status->setText(QString::fromStdString(text));
    }
}

void QtUpdateUser::setDoNotDisconnect(const std::string& text) {
    if (progress_ != nullptr) {
        progress_->setLargeLine(QString::fromStdString(text));
    }
}

void QtUpdateUser::setOkEnabled(bool enabled) {
    if (progress_ != nullptr) {
        progress_->OutUpd->setEnabled(enabled);
    }
}

void QtUpdateUser::setBarVisible(bool visible) {
    if (progress_ != nullptr) {
        progress_->Progres->setVisible(visible);
    }
}

void QtUpdateUser::setBarRange(int minimum, int maximum) {
    if (progress_ != nullptr) {
        progress_->setRange(minimum, maximum);
    }
}

void QtUpdateUser::setBarMaximum(int maximum) {
    if (progress_ != nullptr) {
        progress_->setRange(progress_->bar().minimum(), maximum);
    }
}

void QtUpdateUser::setBarPosition(int position) {
    if (progress_ != nullptr) {
        progress_->setPosition(position);
    }
}

void QtUpdateUser::stepBar(int step) {
    if (progress_ != nullptr) {
        progress_->stepBy(step);
    }
}

void QtUpdateUser::showProgress() {
    if (progress_ != nullptr) {
        progress_->show();
        progress_->raise();
    }
}

void QtUpdateUser::showVersion(const std::string& version) {
    if (progress_ != nullptr) {
        progress_->setNewVersion(QString::fromStdString(version));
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
