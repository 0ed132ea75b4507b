// The diagnosis as a device job and the support report written from it. The window program's
// report names the trace it writes now (else the one last noted), Qt as loaded, and its own
// settings; everything else is gathered as mq418 report gathers it.
#include "mainwindow/SupportTools.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QtGlobal>
#include <memory>

#include "ConnectionDoctor.h"
#include "HistoryFile.h"
#include "SupportFacts.h"
#include "device/JobRunner.h"
#include "mainwindow/DiagnosisDialog.h"
#include "program/AppContext.h"
#include "protocol/DeviceLink.h"
#include "texts/Messages.h"

namespace mq {

// The window is the QObject parent, so these tools are deleted with it. The default chooser is a
// save dialog owned by that window. setFileChooser replaces it.
SupportTools::SupportTools(QWidget* window, AppContext& context, JobRunner& jobs, bool simulated)
    : QObject(window), window_(window), context_(context), jobs_(jobs), simulated_(simulated) {
    chooseFile_ = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(window_, tr("Save a support report"), suggested,
                                            tr("Text files (*.txt);;JSON files (*.json)"));
    };
}

SupportTools::~SupportTools() = default;

// running_ is set before the job is posted and cleared only in the second callback. The shared
// Diagnosis is filled by the first callback and read by the second. simulated_ is copied at post
// time, so a later setSimulated does not change a job already queued.
void SupportTools::runChecks(std::function<void(const Diagnosis&)> done) {
    running_ = true;
    auto result = std::make_shared<Diagnosis>();
    jobs_.post(
        [this, result, simulated = simulated_] {
            const std::string path = historyFilePath();
            HistoryFile history(path);
            DoctorSettings settings;
            settings.qtVersion = qVersion();
            settings.recovery = kWindowRecovery;
            // With no history path, the checks get no history. The HistoryFile built from the
            // empty path is then not used.
            settings.history = path.empty() ? nullptr : &history;
            // The simulated instrument has no system devices to probe.
            settings.probeTheSystem = !simulated;
            *result = diagnoseConnection(context_.link, context_.link.hasTransport(), settings);
        },
        [this, result, done = std::move(done)] {
            running_ = false;
            done(*result);
        });
}

// The dialog is made and connected once, then reused. While checks run, both this call and "run
// again" only show the dialog and start nothing new.
void SupportTools::diagnose() {
    if (dialog_ == nullptr) {
        dialog_ = new DiagnosisDialog(window_);
        connect(dialog_, &DiagnosisDialog::runAgainRequested, this, [this] {
            if (!running_) {
                dialog_->showRunning();
                runChecks(
                    [this](const Diagnosis& diagnosis) { dialog_->showDiagnosis(diagnosis); });
            }
        });
        connect(dialog_, &DiagnosisDialog::saveReportRequested, this, &SupportTools::saveReport);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    if (!running_) {
        dialog_->showRunning();
        runChecks([this](const Diagnosis& diagnosis) { dialog_->showDiagnosis(diagnosis); });
    }
}

// The name carries the minute, as yyyyMMdd-HHmm, so two saves within the same minute suggest the
// same file. Documents is used where it exists, else the home folder.
QString SupportTools::suggestedReportFile() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return folder + "/mq418-report-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmm") +
           ".txt";
}

void SupportTools::saveReport() {
    // An empty path means the user cancelled: no checks run and no signal is emitted.
    const QString path = chooseFile_(suggestedReportFile());
    if (path.isEmpty()) {
        return;
    }
    // The report always runs checks of its own rather than reusing the dialog's last result.
    runChecks([this, path](const Diagnosis& diagnosis) {
        const std::string programFolder = context_.state.programFolder;
        SupportFacts facts = gatherSupportFacts("mq418-updater", programFolder, std::string());
        facts.versions.push_back({"Qt", qVersion()});
        facts.diagnosisText = diagnosisText(diagnosis);
        facts.diagnosisJson = diagnosisJson(diagnosis);
        // The format follows the chosen extension in any case: "report.JSON" is written as JSON,
        // and any other name as text.
        const bool json = path.endsWith(".json", Qt::CaseInsensitive);
        // An empty returned text means the write succeeded.
        const QString problem =
            QString::fromStdString(writeSupportReport(path.toStdString(), facts, json));
        if (problem.isEmpty()) {
            context_.messages.show(
                MessageIcon::Information, tr("Support report").toStdString(),
                tr("The support report is in %1. Attach it to your message to support; it is "
                   "plain text, so you can read first what it holds.")
                    .arg(path)
                    .toStdString());
        } else {
            context_.messages.show(MessageIcon::Warning, Messages::kWarning, problem.toStdString());
        }
        // This is emitted on success and on failure, after the message has been shown.
        emit reportSaved(path, problem);
    });
}

}  // namespace mq
