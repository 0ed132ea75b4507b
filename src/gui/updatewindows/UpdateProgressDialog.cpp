// The progress window's controls, and how each of an update's events shows in them.
#include "updatewindows/UpdateProgressDialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "mainwindow/WidgetColours.h"

namespace {
using mq::setBackground;
// The colour of an inactive caption's gradient on the system the window was drawn for.
const QColor kBackground(215, 228, 242);
const QColor kSkyBlue(166, 202, 240);
}  // namespace

UpdateProgressDialog::UpdateProgressDialog() {
    setObjectName("UpdatingFORM");
    setWindowTitle("Updating Firmware");
    // A title bar and nothing else on it: no system menu, no minimise, maximise or close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(348, 188);
    setBackground(this, kBackground);

    Status = new QLabel("Updating....", this);
    Status->setObjectName("Status");
    Status->setGeometry(16, 8, 316, 20);
    QFont statusFont = Status->font();
    statusFont.setBold(true);
    statusFont.setPixelSize(13);
    Status->setFont(statusFont);

    NewVersion = new QLabel(this);
    NewVersion->setObjectName("NewVersion");
    NewVersion->setGeometry(176, 8, 156, 20);
    NewVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NewVersion->hide();

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 36, 332, 76);
    setBackground(Panel1, kSkyBlue);

    DoNotDisconnect = new QLabel("DoNotDisconnect", Panel1);
    DoNotDisconnect->setObjectName("DoNotDisconnect");
    DoNotDisconnect->setGeometry(16, 6, 300, 64);
    DoNotDisconnect->setWordWrap(true);
    QFont bigFont = DoNotDisconnect->font();
    bigFont.setPixelSize(21);
    DoNotDisconnect->setFont(bigFont);

    Progres = new QProgressBar(this);
    Progres->setObjectName("Progres");
    Progres->setGeometry(8, 120, 332, 17);
    showBar();
    Progres->setTextVisible(false);

    OutUpd = new QPushButton("OK", this);
    OutUpd->setObjectName("OutUpd");
    OutUpd->setGeometry(136, 150, 75, 25);
    connect(OutUpd, &QPushButton::clicked, this, &UpdateProgressDialog::onOk);
}

void UpdateProgressDialog::setLargeLine(const QString& text) {
    constexpr int kLargest = 21;
    constexpr int kSmallest = 9;
    QFont font = DoNotDisconnect->font();
    const QRect room(0, 0, DoNotDisconnect->width(), DoNotDisconnect->height());
    for (int size = kLargest; size >= kSmallest; --size) {
        font.setPixelSize(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, text);
        if (needed.height() <= room.height() && needed.width() <= room.width()) {
            break;
        }
    }
    DoNotDisconnect->setFont(font);
    DoNotDisconnect->setText(text);
    DoNotDisconnect->setToolTip(font.pixelSize() < kLargest ? text : QString());
}

void UpdateProgressDialog::setNewVersion(const QString& version) {
    NewVersion->setText(version);
    NewVersion->setVisible(!version.isEmpty());
}

void UpdateProgressDialog::started(mq::UpdateKind kind) {
    model_.started(kind);
    showModel();
    show();
    raise();
}

void UpdateProgressDialog::phase(mq::UpdatePhase phase) {
    model_.phase(phase);
    Status->setText(QString::fromStdString(model_.status()));
}

void UpdateProgressDialog::progress(int64_t done, int64_t total) {
    model_.progress(done, total);
    showBar();
}

void UpdateProgressDialog::finished(const mq::UpdateResult& result) {
    model_.finished(result);
    showModel();
}

void UpdateProgressDialog::showModel() {
    Status->setText(QString::fromStdString(model_.status()));
    setLargeLine(QString::fromStdString(model_.largeLine()));
    setNewVersion(QString::fromStdString(model_.version()));
    Progres->setVisible(model_.barVisible());
    OutUpd->setEnabled(model_.okEnabled());
    showBar();
}

void UpdateProgressDialog::showBar() {
    const mq::ProgressBar& bar = model_.bar();
    Progres->setRange(bar.minimum(), bar.maximum());
    Progres->setValue(bar.position());
}

void UpdateProgressDialog::showEvent(QShowEvent* event) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
