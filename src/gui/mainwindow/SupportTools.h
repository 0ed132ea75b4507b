// Help's "Diagnose the connection…" and "Save a support report…": the diagnosis runs where the
// device work runs (it opens and asks each unit), its result comes back to the GUI thread, and
// the report is written from it with the rest of the support facts.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "diagnosis/Diagnosis.h"
#include "texts/TranslatableText.h"

class DiagnosisDialog;
class QWidget;

namespace mq {

// In the window, what brings back an interface left in its loader: its own Step 1.
constexpr const char* kWindowRecovery = MQ_TRANSLATABLE(
    "Core", "\"Step 1: Update input-output interface\" with the interface's .hex file");

struct AppContext;
class JobRunner;

class SupportTools : public QObject {
    Q_OBJECT
  public:
    SupportTools(QWidget* window, AppContext& context, JobRunner& jobs, bool simulated);
    ~SupportTools() override;

    // Opens the diagnosis window and runs the checks.
    void diagnose();
    // Asks where to save the report, runs the checks and writes it there.
    void saveReport();
    // Where the report goes: by default a save dialog; tests answer with a path (empty: the
    // user cancelled).
    void setFileChooser(std::function<QString(const QString& suggested)> chooser) {
        chooseFile_ = std::move(chooser);
    }
    DiagnosisDialog* dialog() const { return dialog_; }
    // The simulated instrument: the system's udev, seat and nodes are not part of its checks.
    void setSimulated(bool simulated) { simulated_ = simulated; }

  signals:
    // The report has been written to `path`, or could not be (`problem`).
    void reportSaved(const QString& path, const QString& problem);

  private:
    void runChecks(std::function<void(const Diagnosis&)> done);
    QString suggestedReportFile() const;

    QWidget* window_;
    AppContext& context_;
    JobRunner& jobs_;
    bool simulated_;
    DiagnosisDialog* dialog_ = nullptr;
    bool running_ = false;
    std::function<QString(const QString&)> chooseFile_;
};

}  // namespace mq
