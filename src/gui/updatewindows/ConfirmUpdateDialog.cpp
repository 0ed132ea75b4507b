// The confirmation dialog's controls and what it shows on each showing.
#include "updatewindows/ConfirmUpdateDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QColor kBackground(136, 153, 255);
const QColor kRed(255, 0, 0);
}  // namespace

ConfirmUpdateDialog::ConfirmUpdateDialog() {
    setObjectName("ConfUpgr");
    setWindowTitle("Confirm update");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(631, 164);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);

    VersioActual = new QLabel("version ", this);
    VersioActual->setObjectName("VersioActual");
    QPalette red = VersioActual->palette();
    red.setColor(QPalette::WindowText, kRed);
    VersioActual->setPalette(red);

    Confirm = new QLabel("Are you sure you want to update the firmware with this version?", this);
    Confirm->setObjectName("Confirm");
    QFont bold = Confirm->font();
    bold.setBold(true);
    Confirm->setFont(bold);

    VersionTo = new QLabel("VersionTo", this);
    VersionTo->setObjectName("VersionTo");
    VersionTo->setWordWrap(true);

    OutsideNote = new QLabel(this);
    OutsideNote->setObjectName("Note");
    OutsideNote->setWordWrap(true);
    OutsideNote->setPalette(red);
    OutsideNote->hide();

    SI = new QPushButton("Yes", this);
    SI->setObjectName("SI");
    NO = new QPushButton("No", this);
    NO->setObjectName("NO");
    // Neither is the default button: Enter acts on the focused one, as in any dialog.
    for (QPushButton* button : {SI, NO}) {
        button->setDefault(false);
        button->setFixedSize(75, 25);
    }
    setTabOrder(SI, NO);
    connect(SI, &QPushButton::clicked, this, &ConfirmUpdateDialog::onYes);
    connect(NO, &QPushButton::clicked, this, &ConfirmUpdateDialog::onNo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SI);
    buttons->addSpacing(120);
    buttons->addWidget(NO);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(VersioActual);
    column->addWidget(Confirm);
    column->addWidget(VersionTo);
    column->addWidget(OutsideNote);
    column->addStretch();
    column->addLayout(buttons);
}

void ConfirmUpdateDialog::prepare(bool interfaceUpdate, const QString& version, const QString& file,
                                  const QString& note) {
    if (interfaceUpdate) {
        VersioActual->setText("Input-output interface " + version);
        setWindowTitle("Confirm input-output interface Update");
    } else {
        VersioActual->clear();
        setWindowTitle("Confirm Firmware Update");
    }
    VersionTo->setText(file);
    OutsideNote->setText(note);
    OutsideNote->setVisible(!note.isEmpty());
    // The window grows by the note's lines, so the buttons keep their room.
    resize(width(), std::max(164, sizeHint().height()));
}

void ConfirmUpdateDialog::showEvent(QShowEvent* event) {
    if (centreOver_ != nullptr) {
        move(centreOver_->frameGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
