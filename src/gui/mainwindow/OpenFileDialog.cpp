// Qt's own dialog rather than the platform's, and the completer popup hidden after every
// showing.
#include "mainwindow/OpenFileDialog.h"

#include <QAbstractItemView>
#include <QCompleter>

OpenFileDialog::OpenFileDialog(QWidget* parent) : QFileDialog(parent) {
    // Qt's own dialog on every platform: the same behaviour everywhere, and it can be driven
    // like any other window.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
}

bool OpenFileDialog::execute() {
    if (!initialDir_.isEmpty()) {
        setDirectory(initialDir_);
    }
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
    return true;
}
