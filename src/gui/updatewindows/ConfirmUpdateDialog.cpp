// The confirmation dialog's controls and what it shows on each showing.
#include "updatewindows/ConfirmUpdateDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ControlNames.h"
#include "language/CoreTexts.h"
#include "mainwindow/PlainText.h"
#include "mainwindow/WidgetColours.h"

namespace controls = mq::names::confirmControls;

namespace {
const QColor kBackground(136, 153, 255);
const QColor kRed(255, 0, 0);
}  // namespace

ConfirmUpdateDialog::ConfirmUpdateDialog() {
    setObjectName(controls::kWindow);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(631, 164);
    mq::setBackground(this, kBackground);

    // The window's placeholders until the first update fills it.
    currentVersion_ = mq::plainLabel(new QLabel("version ", this));
    currentVersion_->setObjectName(controls::kCurrentVersion);
    mq::setTextColour(currentVersion_, kRed);

    question_ = new QLabel(this);
    // A longer question in another language wraps rather than runs out of the window.
    question_->setWordWrap(true);
    question_->setObjectName(controls::kQuestion);
    QFont bold = question_->font();
    bold.setBold(true);
    question_->setFont(bold);

    fileLine_ = mq::plainLabel(new QLabel("VersionTo", this));
    fileLine_->setObjectName(controls::kFileLine);
    fileLine_->setWordWrap(true);

    facts_ = mq::plainLabel(new QLabel(this));
    facts_->setObjectName(controls::kFacts);
    facts_->setWordWrap(true);
    facts_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    facts_->hide();

    outsideNote_ = mq::plainLabel(new QLabel(this));
    outsideNote_->setObjectName(controls::kOutsideNote);
    outsideNote_->setWordWrap(true);
    mq::setTextColour(outsideNote_, kRed);
    outsideNote_->hide();

    yesButton_ = new QPushButton(this);
    yesButton_->setObjectName(controls::kYes);
    noButton_ = new QPushButton(this);
    noButton_->setObjectName(controls::kNo);
    // No, the safe answer, is the default button and has the focus at every showing, whatever
    // was answered the time before: Enter declines unless the user moved to Yes.
    for (QPushButton* button : {yesButton_, noButton_}) {
        // 75 × 25, or as wide as a longer word needs.
        button->setMinimumSize(75, 25);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    noButton_->setDefault(true);
    setTabOrder(yesButton_, noButton_);
    connect(yesButton_, &QPushButton::clicked, this, &ConfirmUpdateDialog::onYes);
    connect(noButton_, &QPushButton::clicked, this, &ConfirmUpdateDialog::onNo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yesButton_);
    buttons->addSpacing(120);
    buttons->addWidget(noButton_);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(currentVersion_);
    column->addWidget(question_);
    column->addWidget(fileLine_);
    column->addWidget(facts_);
    column->addWidget(outsideNote_);
    column->addStretch();
    column->addLayout(buttons);
    retranslate();
}

void ConfirmUpdateDialog::prepare(bool interfaceUpdate, const QString& version, const QString& file,
                                  const QString& note, const QStringList& facts) {
    prepared_ = true;
    interfaceUpdate_ = interfaceUpdate;
    version_ = mq::inertText(version);
    note_ = note;
    factsEnglish_ = facts;
    fileLine_->setText(mq::inertText(file));
    facts_->setVisible(!facts.isEmpty());
    outsideNote_->setVisible(!note.isEmpty());
    retranslate();
}

void ConfirmUpdateDialog::retranslate() {
    if (interfaceUpdate_) {
        currentVersion_->setText(tr("Input-output interface %1").arg(version_));
        setWindowTitle(tr("Confirm input-output interface Update"));
    } else if (prepared_) {
        currentVersion_->clear();
        setWindowTitle(tr("Confirm Firmware Update"));
    } else {
        setWindowTitle(tr("Confirm update"));
    }
    question_->setText(tr("Are you sure you want to update the firmware with this version?"));
    yesButton_->setText(tr("&Yes"));
    noButton_->setText(tr("&No"));
    // The facts come from the core one per line, each said in the language spoken, the unit's
    // and the file's texts in them inert: a line of the unit cannot become two.
    QStringList lines;
    for (const QString& line : factsEnglish_) {
        lines << mq::coreText(line.toStdString());
    }
    facts_->setText(lines.join('\n'));
    outsideNote_->setText(mq::coreText(note_.toStdString()));
    // The window grows by the facts' and the note's lines, so the buttons keep their room.
    resize(std::max(631, minimumSizeHint().width()), std::max(164, sizeHint().height()));
}

void ConfirmUpdateDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

void ConfirmUpdateDialog::showEvent(QShowEvent* event) {
    if (centreOver_ != nullptr) {
        move(centreOver_->frameGeometry().center() - rect().center());
    }
    yesButton_->setDefault(false);
    noButton_->setDefault(true);
    noButton_->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}
