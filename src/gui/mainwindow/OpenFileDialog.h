// The main window's open-file dialog as the update procedures use it: titled and filtered for
// the step that asks, shown modally, it keeps the last file chosen and opens in the folder the
// user last took a firmware file from (remembered across runs), else the firmware folder the
// update names, else the user's Downloads or home folder.
#pragma once

#include <QFileDialog>

#include "ports/UpdateObserver.h"

class OpenFileDialog : public QFileDialog {
    Q_OBJECT
  public:
    explicit OpenFileDialog(QWidget* parent);

    // Title and file filters for the step about to ask for its file.
    void prepareFor(mq::UpdateKind kind);
    // Shows the dialog modally; true when the user chose a file, which becomes fileName().
    bool execute();
    // The full name of the last file chosen; a cancelled showing leaves it as it was.
    QString fileName() const { return fileName_; }
    // The firmware folder the update names: the next showing opens there unless the user has
    // taken a file from another folder before.
    void setInitialDir(const QString& folder) { initialDir_ = folder; }
    // The file that remembers the last folder across runs; empty: remembered for this run only.
    void setMemoryFile(const QString& path);
    // The folder the next showing opens in.
    QString startFolder() const;

  protected:
    // A language was loaded: the title and the filters are said again in it.
    void changeEvent(QEvent* event) override;

  private:
    mq::UpdateKind kind_ = mq::UpdateKind::Interface;
    QString fileName_;
    QString initialDir_;
    QString lastFolder_;
    QString memoryFile_;
};
