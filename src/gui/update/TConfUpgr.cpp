// The confirmation dialog's controls and what it shows on each showing.
#include "update/TConfUpgr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/AppContext.h"
#include "shell/OpenFileDialog.h"
#include "shell/TForm1.h"
#include "shell/Windows.h"

namespace {
// The dialog's background, and the red of the current-version line and the note.
const QColor kBackground(136, 153, 255);
const QColor kRed(255, 0, 0);
}  // namespace

TConfUpgr::TConfUpgr(mq::AppContext& context) : context_(context) {
    setObjectName("ConfUpgr");
    setWindowTitle("Confirm update");
    // A tool window with only a title and a close box; WA_QuitOnClose false means that closing it
    // never counts as closing the application's last window.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(631, 164);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);

    // These are placeholder texts: FormShow rewrites the version line and the file line, and the
    // window title, on every showing.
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

    Note = new QLabel(this);
    Note->setObjectName("Note");
    Note->setWordWrap(true);
    // The note shares the red palette and stays hidden until SetNote gives it some text.
    Note->setPalette(red);
    Note->hide();

    // Both buttons are kept at 75 by 25 pixels and are centred as a pair with a 120-pixel gap
    // between them.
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
    connect(SI, &QPushButton::clicked, this, &TConfUpgr::SIClick);
    connect(NO, &QPushButton::clicked, this, &TConfUpgr::NOClick);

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
    column->addWidget(Note);
    column->addStretch();
    column->addLayout(buttons);
}

void TConfUpgr::FormShow() {
    const mq::AppState& state = context_.state;
    // EsInterficie chooses between the two wordings; the interface's version is read from Form1's
    // FV field, or is left empty when there is no Form1.
    if (state.EsInterficie) {
        const QString version = Form1 != nullptr ? Form1->FV->text() : QString();
        VersioActual->setText("Input-output interface " + version);
        setWindowTitle("Confirm input-output interface Update");
    } else {
        VersioActual->clear();
        setWindowTitle("Confirm Firmware Update");
    }
    // A command-line path is shown only for an interface update and only when it is not empty;
    // otherwise the file line shows the load dialog's file name, or stays blank.
    if (state.EsInterficie && !state.CommandLinePath.empty()) {
        VersionTo->setText(QString::fromStdString(state.CommandLinePath));
    } else if (Form1 != nullptr && Form1->CarregarHex != nullptr) {
        VersionTo->setText(Form1->CarregarHex->FileName());
    } else {
        VersionTo->clear();
    }
}

void TConfUpgr::SetNote(const QString& note) {
    Note->setText(note);
    // An empty note hides the label, so it takes no room in the column.
    Note->setVisible(!note.isEmpty());
    // The window grows by the note's lines, so the buttons keep their room.
    resize(width(), std::max(164, sizeHint().height()));
}

void TConfUpgr::showEvent(QShowEvent* event) {
    // The texts are filled in at every showing, so they always match the state at that moment.
    FormShow();
    if (Form1 != nullptr) {
        // rect() is in the dialog's own coordinates, so its centre is half the dialog's size: with
        // Form1 centred at (500,400), a 631 by 164 dialog moves to (185,319).
        move(Form1->frameGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
