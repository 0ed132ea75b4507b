// "Diagnose the connection": the same checks as mq418 doctor, one line each with its fix, in a
// window the user can read, copy from, run again, and turn into a support report.
#pragma once

#include <QDialog>

#include "diagnosis/Diagnosis.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class DiagnosisDialog : public QDialog {
    Q_OBJECT
  public:
    explicit DiagnosisDialog(QWidget* parent);

    // While the checks run: the buttons that would start more wait.
    void showRunning();
    void showDiagnosis(const mq::Diagnosis& diagnosis);
    QString text() const;

  signals:
    void runAgainRequested();
    void saveReportRequested();

  protected:
    // A language was loaded: the window's texts are said again in it.
    void changeEvent(QEvent* event) override;

  private:
    // Says the window's fixed texts in the language spoken now.
    void retranslate();

    bool running_ = false;  // the checks run: the verdict line says so
    QLabel* verdict_;
    QPlainTextEdit* text_;
    QPushButton* runAgain_;
    QPushButton* copy_;
    QPushButton* saveReport_;
    QPushButton* close_;
};
