// The open-file dialog.
#include "app/OpenFileDialog.h"

OpenFileDialog::OpenFileDialog(QWidget* parent) : QFileDialog(parent) {
    // Qt's own dialog on every platform: the same behaviour everywhere, and it can be driven
    // like any other window.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
}

bool OpenFileDialog::Execute() {
    if (!initialDir_.isEmpty()) {
        setDirectory(initialDir_);
    }
    if (exec() != QDialog::Accepted) {
        return false;
    }
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty()) {
        return false;
    }
    fileName_ = chosen.front();
    return true;
}
