// The confirmation dialog's controls and what it shows on each showing.
#include "updatewindows/ConfirmUpdateDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ControlNames.h"
#include "mainwindow/PlainText.h"
#include "mainwindow/WidgetColours.h"

namespace controls = mq::names::confirmControls;

namespace {
const QColor kBackground(136, 153, 255);
const QColor kRed(255, 0, 0);
}  // namespace

ConfirmUpdateDialog::ConfirmUpdateDialog() {
    setObjectName(controls::kWindow);
    setWindowTitle("Confirm update");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(631, 164);
    mq::setBackground(this, kBackground);

    currentVersion_ = mq::plainLabel(new QLabel("version ", this));
    currentVersion_->setObjectName(controls::kCurrentVersion);
    mq::setTextColour(currentVersion_, kRed);

    question_ = new QLabel("Are you sure you want to update the firmware with this version?", this);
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

    yesButton_ = new QPushButton("&Yes", this);
    yesButton_->setObjectName(controls::kYes);
    noButton_ = new QPushButton("&No", this);
    noButton_->setObjectName(controls::kNo);
    // No, the safe answer, is the default button and has the focus at every showing, whatever
    // was answered the time before: Enter declines unless the user moved to Yes.
    for (QPushButton* button : {yesButton_, noButton_}) {
        button->setMinimumSize(75, 25);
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
}

void ConfirmUpdateDialog::prepare(bool interfaceUpdate, const QString& version, const QString& file,
                                  const QString& note, const QString& facts) {
    if (interfaceUpdate) {
        currentVersion_->setText("Input-output interface " + version);
        setWindowTitle("Confirm input-output interface Update");
    } else {
        currentVersion_->clear();
        setWindowTitle("Confirm Firmware Update");
    }
    fileLine_->setText(file);
    facts_->setText(facts);
    facts_->setVisible(!facts.isEmpty());
    outsideNote_->setText(note);
    outsideNote_->setVisible(!note.isEmpty());
    // The window grows by the facts' and the note's lines, so the buttons keep their room.
    resize(width(), std::max(164, sizeHint().height()));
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
