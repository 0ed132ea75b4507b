// The diagnosis window: the verdict on top in words, every check below in a fixed-width face so
// the "Fix:" lines sit under their checks as on a terminal.
#include "mainwindow/DiagnosisDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ControlNames.h"

namespace names = mq::names::diagnosisControls;

DiagnosisDialog::DiagnosisDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle("Diagnose the connection");
    verdict_ = new QLabel(this);
    verdict_->setWordWrap(true);
    verdict_->setTextFormat(Qt::PlainText);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(names::kText);
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setAccessibleName("Checks of the connection");
    text_->setAccessibleDescription(
        "One line per check: ok, warning or problem, what was found and, for a problem, the fix.");
    runAgain_ = new QPushButton("&Run again", this);
    runAgain_->setObjectName(names::kRunAgain);
    copy_ = new QPushButton("&Copy", this);
    copy_->setObjectName(names::kCopy);
    copy_->setAccessibleDescription("Copies the checks to the clipboard.");
    saveReport_ = new QPushButton("&Save a support report\u2026", this);
    saveReport_->setObjectName(names::kSaveReport);
    auto* close = new QPushButton("C&lose", this);
    close->setObjectName(names::kClose);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(runAgain_, QDialogButtonBox::ActionRole);
    buttons->addButton(copy_, QDialogButtonBox::ActionRole);
    buttons->addButton(saveReport_, QDialogButtonBox::ActionRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(verdict_);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);
    resize(760, 420);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(runAgain_, &QPushButton::clicked, this, &DiagnosisDialog::runAgainRequested);
    connect(saveReport_, &QPushButton::clicked, this, &DiagnosisDialog::saveReportRequested);
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(text()); });
}

void DiagnosisDialog::showRunning() {
    verdict_->setText("Checking the connection\u2026");
    text_->clear();
    for (QPushButton* button : {runAgain_, copy_, saveReport_}) {
        button->setEnabled(false);
    }
}

void DiagnosisDialog::showDiagnosis(const mq::Diagnosis& diagnosis) {
    verdict_->setText(QString::fromStdString(mq::verdictSentence(diagnosis)));
    text_->setPlainText(QString::fromStdString(mq::diagnosisText(diagnosis)));
    for (QPushButton* button : {runAgain_, copy_, saveReport_}) {
        button->setEnabled(true);
    }
    // A screen reader hears the verdict when the checks are done.
    QAccessibleEvent changed(verdict_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString DiagnosisDialog::text() const {
    return text_->toPlainText();
}
