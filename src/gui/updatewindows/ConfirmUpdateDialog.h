// The confirmation dialog both updates ask before anything is sent: names the update, the
// interface's current version (interface update only) and the file, and answers Yes or No as
// UpdateUser's kYes and kNo (the close box and Escape count as No).
#pragma once

#include <QDialog>

#include "update/UpdateUser.h"

class QLabel;
class QPushButton;

namespace mq {
struct AppContext;
}

class ConfirmUpdateDialog : public QDialog {
    Q_OBJECT
  public:
    ConfirmUpdateDialog();

    QLabel* VersioActual;
    QLabel* Confirm;
    QLabel* VersionTo;
    // What of the file will not be written; hidden when there is nothing to say.
    QLabel* OutsideNote;
    QPushButton* SI;
    QPushButton* NO;

  public slots:
    // Fills the caption, the version line, the file line and the note for the next showing:
    // the interface update names the interface's current version, the analyser update none.
    void prepare(bool interfaceUpdate, const QString& version, const QString& file,
                 const QString& note);
    // The window it opens centred over.
    void setCentreOver(QWidget* window) { centreOver_ = window; }
    void SIClick() { done(mq::UpdateUser::kYes); }
    void NOClick() { done(mq::UpdateUser::kNo); }
    void reject() override { done(mq::UpdateUser::kNo); }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* centreOver_ = nullptr;
};
