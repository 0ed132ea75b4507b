// The confirmation dialog both updates ask before anything is sent: names the update, the
// interface's current version (interface update only), the file, and the facts of the unit and
// the file, and answers kYes or kNo (the close box and Escape count as No).
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace mq {
struct AppContext;
}

class ConfirmUpdateDialog : public QDialog {
    Q_OBJECT
  public:
    ConfirmUpdateDialog();

    // What exec() returns.
    static constexpr int kYes = 1;
    static constexpr int kNo = 2;

  public slots:
    // Fills the caption, the version line, the file line, the facts and the note for the next
    // showing: the interface update names the interface's current version, the analyser update
    // none; `facts` (the core's lines on the unit and the file) show under the file's path, one
    // line each. The version and the file's name are data: shown inert.
    void prepare(bool interfaceUpdate, const QString& version, const QString& file,
                 const QString& note, const QStringList& facts = {});
    // The window it opens centred over.
    void setCentreOver(QWidget* window) { centreOver_ = window; }
    void onYes() { done(kYes); }
    void onNo() { done(kNo); }
    void reject() override { done(kNo); }

  protected:
    void showEvent(QShowEvent* event) override;
    // A language was loaded: the texts are said again in it, the unit's and the file's kept.
    void changeEvent(QEvent* event) override;

  private:
    // The controls; tests and tools find them by their object names.
    QLabel* currentVersion_;
    QLabel* question_;
    QLabel* fileLine_;
    // The unit (serial number, interface version) and the file (size, date, what it writes).
    QLabel* facts_;
    // What of the file will not be written; hidden when there is nothing to say.
    QLabel* outsideNote_;
    QPushButton* yesButton_;
    QPushButton* noButton_;

    QWidget* centreOver_ = nullptr;
    // What prepare was given, to say it again in another language.
    bool prepared_ = false;
    bool interfaceUpdate_ = false;
    QString version_;
    QString note_;
    QStringList factsEnglish_;

    void retranslate();
};
