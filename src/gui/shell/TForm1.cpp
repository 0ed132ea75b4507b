// Main window layout, menu, start-up work and connection panel.
#include "shell/TForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <clocale>

#include "ports/DeviceWatch.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/ReportTrace.h"
#include "service/TLum82.h"
#include "shell/AppContext.h"
#include "shell/Artwork.h"
#include "shell/OpenFileDialog.h"
#include "shell/TFinestraAbout1.h"
#include "shell/TFinestraAbout2.h"
#include "shell/Version.h"
#include "shell/WidgetColours.h"
#include "shell/Windows.h"
#include "update/Actualitzar.h"
#include "update/AnalyserUpdate.h"
#include "update/DeviceClock.h"
#include "update/QtUpdateUser.h"

namespace {
using mq::SetBackground;
using mq::SetTextColour;
const QColor kWindowColour(119, 153, 255);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);

// The instrument's texts are 8-bit, one byte per character: an erased EEPROM byte (0xFF)
// shows as U+00FF, and bytes that happen to form a UTF-8 sequence stay separate characters.
QString Latin1Text(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
}  // namespace

TForm1::TForm1(mq::AppContext& context) : context_(context) {
    setObjectName("Form1");
    setWindowTitle("MQ-418 Updater");
    setWindowIcon(mq::artwork::ProgramIcon());
    BuildMenu();
    BuildControls();
    // 775 × 548 is the outer size with a Windows frame; this is its client area, menu included.
    setFixedSize(767, 521);
    // The program opens in the middle of the desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    CarregarHex = new OpenFileDialog(this);
    CarregarHex->setObjectName("CarregarHex");
    qtUser_ = std::make_unique<mq::QtUpdateUser>(*CarregarHex);
}

mq::UpdateUser& TForm1::UpdateUserOf() {
    return *qtUser_;
}

TForm1::~TForm1() = default;

QLabel* TForm1::MakeLabel(QWidget* parent, const char* name, int left, int top,
                          const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    Archivo1 = bar->addMenu("File");
    Archivo1->setObjectName("Archivo1");
    Salir1 = Archivo1->addAction("Exit", this, &TForm1::Salir1Click);
    Salir1->setObjectName("Salir1");
    Idioma1 = bar->addMenu("Language");
    Idioma1->setObjectName("Idioma1");
    Idioma1->menuAction()->setEnabled(false);
    Ayuda1 = bar->addMenu("Help");
    Ayuda1->setObjectName("Ayuda1");
    AboutKESTRO52 = Ayuda1->addAction("About MQ-418", this, &TForm1::AboutKESTRO52Click);
    AboutKESTRO52->setObjectName("AboutKESTRO52");
    AboutKESTRO52Updater =
        Ayuda1->addAction("About MQ-418 Updater", this, &TForm1::AboutKESTRO52UpdaterClick);
    AboutKESTRO52Updater->setObjectName("AboutKESTRO52Updater");
}

void TForm1::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    SetBackground(client, kWindowColour);
    setCentralWidget(client);

    Panel1 = new QWidget(client);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 767, 40);
    SetBackground(Panel1, kNavy);

    Logo = new QLabel(Panel1);
    Logo->setObjectName("Logo");
    Logo->setGeometry(560, 8, 144, 24);
    Logo->setPixmap(mq::artwork::Logo(144, 24));

    Bandera = new QLabel(Panel1);
    Bandera->setObjectName("Bandera");
    Bandera->setGeometry(712, 8, 32, 24);
    Bandera->setPixmap(mq::artwork::Flag());
    Bandera->setAlignment(Qt::AlignCenter);

    CStatus = new QGroupBox("MQ-418 USB CONNECTION STATUS", client);
    CStatus->setObjectName("CStatus");
    CStatus->setGeometry(455, 63, 290, 89);
    QFont bold = CStatus->font();
    bold.setBold(true);
    CStatus->setFont(bold);

    QFont normal = bold;
    normal.setBold(false);
    Connexio = MakeLabel(CStatus, "Connexio", 8, 16, "Connection ??");
    QFont connexioFont = bold;
    connexioFont.setPixelSize(16);
    Connexio->setFont(connexioFont);
    Connexio->adjustSize();
    SetTextColour(Connexio, kBlue);

    Model = MakeLabel(CStatus, "Model", 8, 40, "Model");
    SNumber = MakeLabel(CStatus, "SNumber", 8, 56, "Serial Number");
    FVersion = MakeLabel(CStatus, "FVersion", 8, 72, "Connector Version");
    for (QLabel* caption : {Model, SNumber, FVersion}) {
        caption->setFont(normal);
        caption->adjustSize();
    }
    Mod = MakeLabel(CStatus, "Mod", 56, 40, "");
    SN = MakeLabel(CStatus, "SN", 100, 56, "");
    FV = MakeLabel(CStatus, "FV", 112, 72, "");
    for (QLabel* value : {Mod, SN, FV}) {
        SetTextColour(value, kNavy);
    }

    Usb = new QLabel(CStatus);
    Usb->setObjectName("Usb");
    Usb->setGeometry(216, 16, 64, 40);
    Usb->setPixmap(mq::artwork::UsbSymbol(true));
    Nousb = new QLabel(CStatus);
    Nousb->setObjectName("Nousb");
    Nousb->setGeometry(216, 16, 65, 41);
    Nousb->setPixmap(mq::artwork::UsbSymbol(false));
    Nousb->hide();

    ActualitzarConnector = new QPushButton("Step 1: Update input-output interface", client);
    ActualitzarConnector->setObjectName("ActualitzarConnector");
    ActualitzarConnector->setGeometry(104, 208, 265, 129);
    connect(ActualitzarConnector, &QPushButton::clicked, this, &TForm1::Firmware1Click);
    ActualitzarKx52 = new QPushButton("Step 2: Update MQ-418", client);
    ActualitzarKx52->setObjectName("ActualitzarKx52");
    ActualitzarKx52->setGeometry(416, 208, 265, 129);
    connect(ActualitzarKx52, &QPushButton::clicked, this, &TForm1::ActualitzarKx52Click);

    Label1 = MakeLabel(client, "Label1", 564, 453, mq::kProgramCaption);
    QFont big = normal;
    big.setPixelSize(21);
    // A condensed face keeps the 21-pixel caption inside the window from its fixed left.
    big.setStretch(QFont::Condensed);
    Label1->setFont(big);
    Label1->adjustSize();

    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(200);
    // Repeating, as the handler itself disarms it: a timer still armed while its refresh runs
    // is what lets that refresh absorb notifications arriving meanwhile.
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
}

void TForm1::AlExecutar() {
    OmpleMenuIdiomes();
    LlegeixIdioma();
    // Numbers are written and read with "." whatever the user's regional settings say.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    ConnectionStatus();
    hooked_ = true;
    HookDeviceWatch();
    // The firmware file given on the command line is sent at once.
    if (!context_.state.CommandLinePath.empty()) {
        Actualitzar();
    }
}

TForm1::UpdateControls TForm1::UpdateControlsOff() {
    const UpdateControls was{ActualitzarConnector->isEnabled(), ActualitzarKx52->isEnabled(),
                             AboutKESTRO52->isEnabled(), AboutKESTRO52Updater->isEnabled()};
    ActualitzarConnector->setEnabled(false);
    ActualitzarKx52->setEnabled(false);
    AboutKESTRO52->setEnabled(false);
    AboutKESTRO52Updater->setEnabled(false);
    return was;
}

void TForm1::RestoreControls(const UpdateControls& was) {
    ActualitzarConnector->setEnabled(was.step1);
    ActualitzarKx52->setEnabled(was.step2);
    AboutKESTRO52->setEnabled(was.about1);
    AboutKESTRO52Updater->setEnabled(was.about2);
}

void TForm1::Actualitzar() {
    const UpdateControls was = UpdateControlsOff();
    mq::Actualitzar(context_, UpdateUserOf());
    RestoreControls(was);
}

void TForm1::SetDeviceWatch(std::unique_ptr<mq::DeviceWatch> watch) {
    watch_ = std::move(watch);
    HookDeviceWatch();
}

void TForm1::HookDeviceWatch() {
    if (hooked_ && watch_ != nullptr) {
        watch_->SetHandler([this] {
            bool handled = false;
            AppMessage(kDeviceChange, handled);
        });
    }
}

void TForm1::AppMessage(unsigned message, bool& /*handled*/) {
    if (message == kDeviceChange && !Timer2->isActive()) {
        Timer2->start();
    }
}

void TForm1::Timer2Timer() {
    // A refresh that did not run (an update holds the link, or the tick came while a refresh
    // pumps messages) keeps the timer armed.
    if (ConnectionStatus()) {
        Timer2->stop();
    }
}

std::string TForm1::GetVersion() {
    return mq::GetVersion(context_.link);
}

std::string TForm1::GetSerial() {
    return mq::GetSerial(context_.link);
}

bool TForm1::ConnectionStatus() {
    mq::DeviceLink& link = context_.link;
    if (link.Held()) {
        // A search now would close the handle the update is working on. The trace notes the
        // deferral once, when it arms the timer, not at every tick of it.
        if (!Timer2->isActive()) {
            if (link.Trace() != nullptr) {
                link.Trace()->Note("connection refresh deferred: an update holds the link");
            }
            Timer2->start();
        }
        return false;
    }
    // Called while the running refresh pumps messages: that refresh absorbs the call, and a
    // refresh nested inside another would only repeat its exchanges (and, with a silent
    // instrument, nest again at every pump).
    if (refreshing_) {
        return false;
    }
    refreshing_ = true;
    const mq::TextTable& texts = context_.state.Texts;
    const bool found = link.CercaDispositiu();
    Usb->setVisible(found);
    Nousb->setVisible(!found);
    if (found) {
        Connexio->setText(QString::fromStdString(texts[mq::TextTable::kConnectedText]));
        SetTextColour(Connexio, kBlue);
        Model->setEnabled(true);
        Mod->setText(QString::fromStdString(link.DeviceModel()));
        SNumber->setEnabled(true);
        SN->setText(Latin1Text(GetSerial()));
        context_.pump.Pump();
        FVersion->setEnabled(true);
        FV->setText(Latin1Text(GetVersion()));
        context_.pump.Pump();
        Mod->move(Model->x() + Model->width() + 3, Mod->y());
        SN->move(SNumber->x() + SNumber->width() + 3, SN->y());
        FV->move(FVersion->x() + FVersion->width() + 3, FV->y());
        for (QLabel* value : {Mod, SN, FV}) {
            value->adjustSize();
        }
        if (Lum82 != nullptr) {
            Lum82->ConnexioCalib->setText(
                QString::fromStdString(texts[mq::TextTable::kConnectedText]));
            SetBackground(Lum82->ConnexioCalib, kBlue);
            Lum82->SerialCalib->setText("Serial: " + Latin1Text(GetSerial()));
        }
    } else {
        Connexio->setText(QString::fromStdString(texts[mq::TextTable::kDisconnectedText]));
        SetTextColour(Connexio, kRed);
        Mod->clear();
        Model->setEnabled(false);
        SN->clear();
        SNumber->setEnabled(false);
        FV->clear();
        FVersion->setEnabled(false);
        if (Lum82 != nullptr) {
            Lum82->ConnexioCalib->setText(
                QString::fromStdString(texts[mq::TextTable::kDisconnectedText]));
            SetBackground(Lum82->ConnexioCalib, kRed);
            Lum82->SerialCalib->clear();
        }
    }
    refreshing_ = false;
    return true;
}

void TForm1::Puestaenhora1Click() {
    // An update in progress owns the link; a clock report in the middle of it would be taken
    // for part of its exchange.
    if (context_.link.Held()) {
        return;
    }
    if (!context_.link.CercaDispositiu()) {
        context_.messages.MostraMissatge(207);
        return;
    }
    mq::SendClock(context_.link, context_.clock);
}

void TForm1::ActualitzarKx52Click() {
    // The controls come back as they were, so a refused start cannot re-enable them under
    // another run; this button itself was just clicked, so it was on.
    UpdateControls was = UpdateControlsOff();
    was.step2 = true;
    mq::ActualitzarKx52Click(context_, UpdateUserOf());
    RestoreControls(was);
}

void TForm1::Salir1Click() {
    close();
}

void TForm1::AboutKESTRO52Click() {
    if (FinestraAbout1 != nullptr) {
        FinestraAbout1->exec();
    }
}

void TForm1::AboutKESTRO52UpdaterClick() {
    if (FinestraAbout2 != nullptr) {
        FinestraAbout2->exec();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing releases the device. In the middle of an update (it pumps messages, so "Exit" can
    // come in) that would cut the transfer short and leave the interface or the analyser with
    // half a firmware: the window stays until the update is over.
    if (context_.state.UpdateRunning) {
        event->ignore();
        return;
    }
    context_.link.Release();
    event->accept();
}
