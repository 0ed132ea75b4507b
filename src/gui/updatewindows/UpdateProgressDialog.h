// The progress window both updates show while reports are sent: a state line, a large line
// that says whether the instrument may be unplugged, a progress bar and an OK button. It stays
// on top, has no close box and closes only through OK, which the caller enables at the end.
#pragma once

#include <QDialog>

#include "update/ProgressBar.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

class UpdateProgressDialog : public QDialog {
    Q_OBJECT
  public:
    UpdateProgressDialog();

    QLabel* Status;
    QWidget* Panel1;
    QLabel* DoNotDisconnect;
    // The version the updated unit reports, beside "Updated successfully"; hidden when empty.
    QLabel* NewVersion;
    QProgressBar* Progres;
    QPushButton* OutUpd;

    // Each moves the bar by ProgressBar's rules and shows the result in Progres.
    void stepBy(int step);
    void setRange(int minimum, int maximum);
    void setPosition(int position);
    const mq::ProgressBar& bar() const { return bar_; }
    // Sets the large line, in the largest font up to its own 21 pixels that fits the panel:
    // a failure's reason is longer than the usual few words.
    void setLargeLine(const QString& text);
    void setNewVersion(const QString& version);

  public slots:
    // Hides the window; it stays for the next update.
    void onOk() { hide(); }
    // Escape and the window manager's close request do nothing: only OK closes the window.
    void reject() override {}

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Copies bar_ into Progres, which would reset or ignore a value outside its range.
    void showBar();

    mq::ProgressBar bar_;
};
