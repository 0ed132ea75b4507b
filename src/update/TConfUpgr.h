// The confirmation dialog both updates ask before anything is sent: names the update, the
// interface's current version (interface update only) and the file, and answers Yes (modal
// result 1) or No (2; the close box and Escape count as No).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace mq {
struct AppContext;
}

class TConfUpgr : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kYes = 1;
    static constexpr int kNo = 2;

    explicit TConfUpgr(mq::AppContext& context);

    QLabel* VersioActual;
    QLabel* Confirm;
    QLabel* VersionTo;
    QPushButton* SI;
    QPushButton* NO;

  public slots:
    // Fills the caption, the version line and the file line from the program-wide state.
    void FormShow();
    void SIClick() { done(kYes); }
    void NOClick() { done(kNo); }
    void reject() override { done(kNo); }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    mq::AppContext& context_;
};
