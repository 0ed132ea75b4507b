// The progress window's controls, and how each of an update's events shows in them.
#include "updatewindows/UpdateProgressDialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "ControlNames.h"
#include "language/CoreTexts.h"
#include "mainwindow/PlainText.h"
#include "mainwindow/WidgetColours.h"

namespace controls = mq::names::progressControls;

namespace {
using mq::setBackground;
// The colour of an inactive caption's gradient on the system the window was drawn for.
const QColor kBackground(215, 228, 242);
const QColor kSkyBlue(166, 202, 240);
}  // namespace

UpdateProgressDialog::UpdateProgressDialog() {
    setObjectName(controls::kWindow);
    // A title bar and nothing else on it: no system menu, no minimise, maximise or close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    // The result stays up after the main window closed at the update's end (Exit chosen during
    // it): the program ends when the user has read it, not before.
    setFixedSize(348, 212);
    setBackground(this, kBackground);

    status_ = mq::plainLabel(new QLabel(this));
    status_->setObjectName(controls::kStatus);
    status_->setGeometry(16, 8, 316, 20);
    QFont statusFont = status_->font();
    statusFont.setBold(true);
    statusFont.setPixelSize(13);
    status_->setFont(statusFont);

    newVersion_ = mq::plainLabel(new QLabel(this));
    newVersion_->setObjectName(controls::kNewVersion);
    newVersion_->setGeometry(176, 8, 156, 20);
    newVersion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    newVersion_->hide();

    panel_ = new QWidget(this);
    panel_->setObjectName(controls::kPanel);
    panel_->setGeometry(8, 36, 332, 76);
    setBackground(panel_, kSkyBlue);

    largeLine_ = mq::plainLabel(new QLabel(panel_));
    largeLine_->setObjectName(controls::kDoNotDisconnect);
    largeLine_->setGeometry(16, 6, 300, 64);
    largeLine_->setWordWrap(true);
    QFont bigFont = largeLine_->font();
    bigFont.setPixelSize(21);
    largeLine_->setFont(bigFont);

    bar_ = new QProgressBar(this);
    bar_->setObjectName(controls::kBar);
    bar_->setGeometry(8, 120, 332, 17);
    showBar();
    bar_->setTextVisible(false);

    phaseLine_ = mq::plainLabel(new QLabel(this));
    phaseLine_->setObjectName(controls::kPhase);
    phaseLine_->setGeometry(8, 141, 332, 28);
    phaseLine_->setWordWrap(true);
    phaseLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    okButton_ = new QPushButton(this);
    // Enter closes the window once the update has ended (the button is off until then).
    okButton_->setDefault(true);
    okButton_->setObjectName(controls::kOk);
    okButton_->setGeometry(136, 176, 75, 25);
    connect(okButton_, &QPushButton::clicked, this, &UpdateProgressDialog::onOk);
    retranslate();
}

void UpdateProgressDialog::retranslate() {
    setWindowTitle(tr("Updating Firmware"));
    okButton_->setText(tr("&OK"));
    if (model_.status().empty()) {
        // Before the first update: the lines the window was drawn with.
        status_->setText(tr("Updating...."));
        setLargeLine(tr("Do not disconnect"));
    } else {
        showModel();
    }
}

void UpdateProgressDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

QString UpdateProgressDialog::phaseText() const {
    QStringList parts;
    for (const std::string& part : model_.phaseParts()) {
        parts << mq::coreText(part);
    }
    return parts.join(QString::fromUtf8(mq::ProgressWindowModel::kPartSeparator));
}

void UpdateProgressDialog::setLargeLine(const QString& text) {
    constexpr int kLargest = 21;
    constexpr int kSmallest = 9;
    QFont font = largeLine_->font();
    const QRect room(0, 0, largeLine_->width(), largeLine_->height());
    for (int size = kLargest; size >= kSmallest; --size) {
        font.setPixelSize(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, text);
        if (needed.height() <= room.height() && needed.width() <= room.width()) {
            break;
        }
    }
    largeLine_->setFont(font);
    largeLine_->setText(text);
    largeLine_->setToolTip(font.pixelSize() < kLargest ? mq::plainToolTip(text) : QString());
}

void UpdateProgressDialog::setNewVersion(const QString& version) {
    newVersion_->setText(version);
    newVersion_->setVisible(!version.isEmpty());
}

void UpdateProgressDialog::started(const mq::TransferPlan& plan) {
    model_.started(plan);
    showModel();
    show();
    raise();
}

void UpdateProgressDialog::progress(const mq::PhaseProgress& progress) {
    model_.progress(progress);
    status_->setText(mq::coreText(model_.status()));
    phaseLine_->setText(phaseText());
    showBar();
}

void UpdateProgressDialog::finished(const mq::UpdateResult& result) {
    model_.finished(result);
    showModel();
}

void UpdateProgressDialog::showModel() {
    status_->setText(mq::coreText(model_.status()));
    setLargeLine(mq::coreText(model_.largeLine()));
    // The version the unit reports now: data, shown inert.
    setNewVersion(mq::inertText(model_.version()));
    phaseLine_->setText(phaseText());
    bar_->setVisible(model_.barVisible());
    okButton_->setEnabled(model_.okEnabled());
    showBar();
}

void UpdateProgressDialog::showBar() {
    const mq::ProgressBar& bar = model_.bar();
    bar_->setRange(bar.minimum(), bar.maximum());
    bar_->setValue(bar.position());
}

void UpdateProgressDialog::reject() {
    if (okButton_->isEnabled()) {
        onOk();
    }
}

void UpdateProgressDialog::showEvent(QShowEvent* event) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
