// The progress window both updates show while reports are sent: a state line, a large line
// that says whether the instrument may be unplugged, a progress bar and an OK button. It stays
// on top, has no close box and closes only once the update has ended (OK, which the end enables,
// or a request to close). It draws what its ProgressWindowModel works out from the update's events.
#pragma once

#include <QDialog>

#include "ports/UpdateObserver.h"
#include "updatewindows/ProgressWindowModel.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

class UpdateProgressDialog : public QDialog, public mq::UpdateObserver {
    Q_OBJECT
  public:
    UpdateProgressDialog();

    // An update's events: the window shows itself as a transfer starts and follows it.
    void started(const mq::TransferPlan& plan) override;
    void progress(const mq::PhaseProgress& progress) override;
    void finished(const mq::UpdateResult& result) override;
    const mq::ProgressWindowModel& model() const { return model_; }

    // Sets the large line, in the largest font up to its own 21 pixels that fits the panel:
    // a failure's reason is longer than the usual few words.
    void setLargeLine(const QString& text);
    void setNewVersion(const QString& version);

  public slots:
    // Closes the window (it stays for the next update). Closed, not merely hidden: when it is
    // the program's last window, the program ends with it.
    void onOk() { accept(); }
    // During an update Escape and a close request do nothing; once the update has ended they are
    // its OK, so a program asked to end (SIGTERM) can close every window, this one too.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    // A language was loaded: the window says what it shows again in it.
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    // The phase line's parts, each in the language spoken, joined as the model joins them.
    QString phaseText() const;
    // The controls; tests and tools find them by their object names.
    QLabel* status_;
    QWidget* panel_;
    QLabel* largeLine_;
    // The version the updated unit reports, beside "Updated successfully"; hidden when empty.
    QLabel* newVersion_;
    QProgressBar* bar_;
    // Under the bar: the phase, its count or countdown, the percentage and the time left.
    QLabel* phaseLine_;
    QPushButton* okButton_;

    // Copies the model's bar into bar_, which would reset or ignore a value outside its range.
    void showBar();
    // Copies every text and state of the model into the controls.
    void showModel();

    mq::ProgressWindowModel model_;
};
