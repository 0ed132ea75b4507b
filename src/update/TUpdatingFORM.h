// The progress window both updates show while reports are sent: a state line, a large line
// that says whether the instrument may be unplugged, a progress bar and an OK button. It stays
// on top, has no close box and closes only through OK, which the caller enables at the end.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

class TUpdatingFORM : public QDialog {
    Q_OBJECT
  public:
    TUpdatingFORM();

    QLabel* Status;
    QWidget* Panel1;
    QLabel* DoNotDisconnect;
    QProgressBar* Progres;
    QPushButton* OutUpd;

    // Advances Progres by `step`, stopping at its maximum.
    void StepBy(int step);
    // Sets Progres's range, keeping the position inside it (QProgressBar would reset it). A
    // range of no width becomes one unit wide, so the bar stays still and empty.
    void SetRange(int minimum, int maximum);
    // Sets Progres's position, taking a value outside the range as its nearest end.
    void SetPosition(int position);

  public slots:
    // Hides the window; it stays for the next update.
    void OutUpdClick() { hide(); }
    // Escape and the window manager's close request do nothing: only OK closes the window.
    void reject() override {}

  protected:
    void showEvent(QShowEvent* event) override;
};
