// The main window's open-file dialog as the update procedures use it: shown modally, it keeps
// the last file chosen (its file name) and opens in the folder it was last given.
#pragma once

#include <QFileDialog>

class OpenFileDialog : public QFileDialog {
    Q_OBJECT
  public:
    explicit OpenFileDialog(QWidget* parent);

    // Shows the dialog modally; true when the user chose a file, which becomes fileName().
    bool execute();
    // The full name of the last file chosen; a cancelled showing leaves it as it was.
    QString fileName() const { return fileName_; }
    // The folder the next showing opens in.
    void setInitialDir(const QString& folder) { initialDir_ = folder; }

  private:
    QString fileName_;
    QString initialDir_;
};
