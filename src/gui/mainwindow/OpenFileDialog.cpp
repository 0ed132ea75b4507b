// The desktop's own file dialog where the platform has one (a native or portal dialog; Qt's own
// elsewhere, as on the offscreen platform of the tests), the step's title and filters, and the
// start folder with its memory.
#include "mainwindow/OpenFileDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
constexpr const char* kLastFolderKey = "firmware/lastFolder";

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}
}  // namespace

OpenFileDialog::OpenFileDialog(QWidget* parent) : QFileDialog(parent) {
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    prepareFor(mq::UpdateKind::Interface);
}

void OpenFileDialog::prepareFor(mq::UpdateKind kind) {
    kind_ = kind;
    if (kind == mq::UpdateKind::Interface) {
        setWindowTitle(tr("Step 1: choose the interface firmware (Intel HEX)"));
        setNameFilters({tr("Intel HEX files (*.hex *.HEX)"), tr("All files (*)")});
    } else {
        setWindowTitle(tr("Step 2: choose the analyser firmware (.mq418)"));
        setNameFilters({tr("MQ-418 analyser files (*.mq418 *.MQ418)"), tr("All files (*)")});
    }
}

void OpenFileDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        prepareFor(kind_);
    }
    QFileDialog::changeEvent(event);
}

void OpenFileDialog::setMemoryFile(const QString& path) {
    memoryFile_ = path;
    if (!path.isEmpty()) {
        const QString remembered =
            QSettings(path, QSettings::IniFormat).value(kLastFolderKey).toString();
        if (!remembered.isEmpty()) {
            lastFolder_ = remembered;
        }
    }
}

QString OpenFileDialog::startFolder() const {
    if (isFolder(lastFolder_)) {
        return lastFolder_;
    }
    if (isFolder(initialDir_)) {
        return initialDir_;
    }
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return isFolder(downloads) ? downloads : QDir::homePath();
}

bool OpenFileDialog::execute() {
    setDirectory(startFolder());
    const int result = exec();
    // A name typed and accepted with Return can leave the name completer's list on screen after
    // the dialog has gone, where it would swallow the next click in whatever window comes next.
    for (QCompleter* completer : findChildren<QCompleter*>()) {
        completer->popup()->hide();
    }
    if (result != QDialog::Accepted) {
        return false;
    }
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty()) {
        return false;
    }
    fileName_ = chosen.front();
    lastFolder_ = QFileInfo(fileName_).absolutePath();
    if (!memoryFile_.isEmpty()) {
        QSettings memory(memoryFile_, QSettings::IniFormat);
        memory.setValue(kLastFolderKey, lastFolder_);
    }
    return true;
}
