// The diagnosis window: the verdict on top in words, every check below in a fixed-width face so
// the "Fix:" lines sit under their checks as on a terminal.
#include "mainwindow/DiagnosisDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ControlNames.h"
#include "mainwindow/PlainText.h"

namespace names = mq::names::diagnosisControls;

// Only the controls and their wiring are built here. The texts are set by retranslate, and the
// contents by showRunning and showDiagnosis.
DiagnosisDialog::DiagnosisDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    // Every fixed text comes with the others (retranslate).
    verdict_ = new QLabel(this);
    verdict_->setWordWrap(true);
    // The verdict comes from the diagnosis, so it is shown as plain text and never read as markup.
    verdict_->setTextFormat(Qt::PlainText);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(names::kText);
    text_->setReadOnly(true);
    // The checks can't be edited, but they can still be selected with the mouse or keyboard, so
    // the user can copy a part of them.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    runAgain_ = new QPushButton(this);
    runAgain_->setObjectName(names::kRunAgain);
    copy_ = new QPushButton(this);
    copy_->setObjectName(names::kCopy);
    saveReport_ = new QPushButton(this);
    saveReport_->setObjectName(names::kSaveReport);
    close_ = new QPushButton(this);
    close_->setObjectName(names::kClose);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(runAgain_, QDialogButtonBox::ActionRole);
    buttons->addButton(copy_, QDialogButtonBox::ActionRole);
    buttons->addButton(saveReport_, QDialogButtonBox::ActionRole);
    // Close takes the reject role, so Escape and the button end the window the same way. The box
    // orders the buttons as the platform does.
    buttons->addButton(close_, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(verdict_);
    // The stretch factor of 1 gives any extra height to the checks, not to the verdict or the
    // buttons.
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);
    resize(760, 420);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // Run again and Save only emit signals. The owner does the work and reports back through
    // showRunning and showDiagnosis.
    connect(runAgain_, &QPushButton::clicked, this, &DiagnosisDialog::runAgainRequested);
    connect(saveReport_, &QPushButton::clicked, this, &DiagnosisDialog::saveReportRequested);
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(text()); });
    retranslate();
}

void DiagnosisDialog::retranslate() {
    setWindowTitle(tr("Diagnose the connection"));
    text_->setAccessibleName(tr("Checks of the connection"));
    text_->setAccessibleDescription(tr(
        "One line per check: ok, warning or problem, what was found and, for a problem, the fix."));
    runAgain_->setText(tr("&Run again"));
    copy_->setText(tr("&Copy"));
    copy_->setAccessibleDescription(tr("Copies the checks to the clipboard."));
    saveReport_->setText(tr("&Save a support report\u2026"));
    close_->setText(tr("C&lose"));
    // The verdict is translated here only while the checks run. After they finish, it is a
    // sentence from verdictSentence, so it is left as it is.
    if (running_) {
        verdict_->setText(tr("Checking the connection\u2026"));
    }
}

void DiagnosisDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

void DiagnosisDialog::showRunning() {
    running_ = true;
    verdict_->setText(tr("Checking the connection\u2026"));
    text_->clear();
    // Close stays enabled, so the window can still be left while the checks run.
    for (QPushButton* button : {runAgain_, copy_, saveReport_}) {
        button->setEnabled(false);
    }
}

void DiagnosisDialog::showDiagnosis(const mq::Diagnosis& diagnosis) {
    // Cleared first, so a later language change does not overwrite the verdict with "Checking".
    running_ = false;
    verdict_->setText(QString::fromStdString(mq::verdictSentence(diagnosis)));
    // The checks' lines as mq418 prints them; what they quote of a unit, a process or the
    // history is data, so each stays one line, inert.
    QStringList lines;
    for (const mq::DiagnosisCheck& check : diagnosis.checks) {
        for (const std::string& line : mq::checkLines(check)) {
            lines << mq::inertText(line);
        }
    }
    // The verdict is also the last line, so a copy holds it too. The trailing newline ends that
    // last line.
    lines << QString::fromStdString(mq::verdictSentence(diagnosis));
    text_->setPlainText(lines.join('\n') + '\n');
    for (QPushButton* button : {runAgain_, copy_, saveReport_}) {
        button->setEnabled(true);
    }
    // A screen reader hears the verdict when the checks are done.
    QAccessibleEvent changed(verdict_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// This is exactly what Copy puts on the clipboard, with the verdict included.
QString DiagnosisDialog::text() const {
    return text_->toPlainText();
}
