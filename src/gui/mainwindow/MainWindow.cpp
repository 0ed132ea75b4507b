// Main window layout, menu, start-up work and connection panel.
#include "mainwindow/MainWindow.h"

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

#include "mainwindow/AboutInstrumentDialog.h"
#include "mainwindow/AboutUpdaterDialog.h"
#include "mainwindow/Artwork.h"
#include "mainwindow/OpenFileDialog.h"
#include "mainwindow/WidgetColours.h"
#include "ports/DeviceWatch.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/ReportTrace.h"
#include "servicewindows/ServiceWindow.h"
#include "shell/AppContext.h"
#include "shell/Version.h"
#include "update/AnalyserUpdate.h"
#include "update/DeviceClock.h"
#include "update/InterfaceUpdate.h"
#include "updatewindows/QtUpdateUser.h"

namespace {
using mq::setBackground;
using mq::setTextColour;
const QColor kWindowColour(119, 153, 255);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);

// The instrument's texts are 8-bit, one byte per character: an erased EEPROM byte (0xFF)
// shows as U+00FF, and bytes that happen to form a UTF-8 sequence stay separate characters.
QString latin1Text(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
}  // namespace

MainWindow::MainWindow(mq::AppContext& context) : context_(context) {
    setObjectName("Form1");
    setWindowTitle("MQ-418 Updater");
    setWindowIcon(mq::artwork::programIcon());
    buildMenu();
    buildControls();
    // 775 × 548 is the outer size with a Windows frame; this is its client area, menu included.
    setFixedSize(767, 521);
    // The program opens in the middle of the desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    CarregarHex = new OpenFileDialog(this);
    CarregarHex->setObjectName("CarregarHex");
    qtUser_ = std::make_unique<mq::QtUpdateUser>(*CarregarHex);
    qtUser_->setCurrentVersion([this] { return FV->text(); });
}

void MainWindow::setCompanions(const Companions& companions) {
    companions_ = companions;
    qtUser_->setDialogs(companions.progress, companions.confirmation);
}

bool MainWindow::showsConnected() const {
    return Connexio->text() ==
           QString::fromStdString(context_.state.texts[mq::TextTable::kConnectedText]);
}

mq::QtUpdateUser& MainWindow::updateUser() {
    return *qtUser_;
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::makeLabel(QWidget* parent, const char* name, int left, int top,
                              const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    Archivo1 = bar->addMenu("File");
    Archivo1->setObjectName("Archivo1");
    Salir1 = Archivo1->addAction("Exit", this, &MainWindow::onExit);
    Salir1->setObjectName("Salir1");
    Idioma1 = bar->addMenu("Language");
    Idioma1->setObjectName("Idioma1");
    Idioma1->menuAction()->setEnabled(false);
    Ayuda1 = bar->addMenu("Help");
    Ayuda1->setObjectName("Ayuda1");
    AboutKESTRO52 = Ayuda1->addAction("About MQ-418", this, &MainWindow::onAboutInstrument);
    AboutKESTRO52->setObjectName("AboutKESTRO52");
    AboutKESTRO52Updater =
        Ayuda1->addAction("About MQ-418 Updater", this, &MainWindow::onAboutUpdater);
    AboutKESTRO52Updater->setObjectName("AboutKESTRO52Updater");
}

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setBackground(client, kWindowColour);
    setCentralWidget(client);

    Panel1 = new QWidget(client);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 767, 40);
    setBackground(Panel1, kNavy);

    Logo = new QLabel(Panel1);
    Logo->setObjectName("Logo");
    Logo->setGeometry(560, 8, 144, 24);
    Logo->setPixmap(mq::artwork::Logo(144, 24));

    Bandera = new QLabel(Panel1);
    Bandera->setObjectName("Bandera");
    Bandera->setGeometry(712, 8, 32, 24);
    Bandera->setPixmap(mq::artwork::flag());
    Bandera->setAlignment(Qt::AlignCenter);

    CStatus = new QGroupBox("MQ-418 USB CONNECTION STATUS", client);
    CStatus->setObjectName("CStatus");
    CStatus->setGeometry(455, 63, 290, 89);
    QFont bold = CStatus->font();
    bold.setBold(true);
    CStatus->setFont(bold);

    QFont normal = bold;
    normal.setBold(false);
    Connexio = makeLabel(CStatus, "Connexio", 8, 16, "Connection ??");
    QFont connexioFont = bold;
    connexioFont.setPixelSize(16);
    Connexio->setFont(connexioFont);
    Connexio->adjustSize();
    setTextColour(Connexio, kBlue);

    Model = makeLabel(CStatus, "Model", 8, 40, "Model");
    SNumber = makeLabel(CStatus, "SNumber", 8, 56, "Serial Number");
    FVersion = makeLabel(CStatus, "FVersion", 8, 72, "Connector Version");
    for (QLabel* caption : {Model, SNumber, FVersion}) {
        caption->setFont(normal);
        caption->adjustSize();
    }
    Mod = makeLabel(CStatus, "Mod", 56, 40, "");
    SN = makeLabel(CStatus, "SN", 100, 56, "");
    FV = makeLabel(CStatus, "FV", 112, 72, "");
    for (QLabel* value : {Mod, SN, FV}) {
        setTextColour(value, kNavy);
    }

    Usb = new QLabel(CStatus);
    Usb->setObjectName("Usb");
    Usb->setGeometry(216, 16, 64, 40);
    Usb->setPixmap(mq::artwork::usbSymbol(true));
    Nousb = new QLabel(CStatus);
    Nousb->setObjectName("Nousb");
    Nousb->setGeometry(216, 16, 65, 41);
    Nousb->setPixmap(mq::artwork::usbSymbol(false));
    Nousb->hide();

    ActualitzarConnector = new QPushButton("Step 1: Update input-output interface", client);
    ActualitzarConnector->setObjectName("ActualitzarConnector");
    ActualitzarConnector->setGeometry(104, 208, 265, 129);
    connect(ActualitzarConnector, &QPushButton::clicked, this, &MainWindow::onStep1);
    ActualitzarKx52 = new QPushButton("Step 2: Update MQ-418", client);
    ActualitzarKx52->setObjectName("ActualitzarKx52");
    ActualitzarKx52->setGeometry(416, 208, 265, 129);
    connect(ActualitzarKx52, &QPushButton::clicked, this, &MainWindow::runAnalyserUpdate);

    Label1 = makeLabel(client, "Label1", 564, 453, mq::kProgramCaption);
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
    connect(Timer2, &QTimer::timeout, this, &MainWindow::onRefreshDue);
}

void MainWindow::start() {
    fillLanguageMenu();
    readLanguage();
    // Numbers are written and read with "." whatever the user's regional settings say.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    refreshConnection();
    hooked_ = true;
    hookDeviceWatch();
    // The firmware file given on the command line is sent at once.
    if (!context_.state.commandLinePath.empty()) {
        runInterfaceUpdate();
    }
}

MainWindow::UpdateControls MainWindow::updateControlsOff() {
    const UpdateControls was{ActualitzarConnector->isEnabled(), ActualitzarKx52->isEnabled(),
                             AboutKESTRO52->isEnabled(), AboutKESTRO52Updater->isEnabled()};
    ActualitzarConnector->setEnabled(false);
    ActualitzarKx52->setEnabled(false);
    AboutKESTRO52->setEnabled(false);
    AboutKESTRO52Updater->setEnabled(false);
    return was;
}

void MainWindow::restoreControls(const UpdateControls& was) {
    ActualitzarConnector->setEnabled(was.step1);
    ActualitzarKx52->setEnabled(was.step2);
    AboutKESTRO52->setEnabled(was.about1);
    AboutKESTRO52Updater->setEnabled(was.about2);
}

void MainWindow::runInterfaceUpdate() {
    const UpdateControls was = updateControlsOff();
    mq::runInterfaceUpdate(context_, updateUser(), updateUser());
    restoreControls(was);
}

void MainWindow::setDeviceWatch(std::unique_ptr<mq::DeviceWatch> watch) {
    watch_ = std::move(watch);
    hookDeviceWatch();
}

void MainWindow::hookDeviceWatch() {
    if (hooked_ && watch_ != nullptr) {
        watch_->setHandler([this] {
            bool handled = false;
            onDevicesChanged(kDeviceChange, handled);
        });
    }
}

void MainWindow::onDevicesChanged(unsigned message, bool& /*handled*/) {
    if (message == kDeviceChange && !Timer2->isActive()) {
        Timer2->start();
    }
}

void MainWindow::onRefreshDue() {
    // A refresh that did not run (an update holds the link, or the tick came while a refresh
    // pumps messages) keeps the timer armed.
    if (refreshConnection()) {
        Timer2->stop();
    }
}

std::string MainWindow::readVersion() {
    return mq::readVersion(context_.link);
}

std::string MainWindow::readSerial() {
    return mq::readSerial(context_.link);
}

bool MainWindow::refreshConnection() {
    mq::DeviceLink& link = context_.link;
    if (link.held()) {
        // A search now would close the handle the update is working on. The trace notes the
        // deferral once, when it arms the timer, not at every tick of it.
        if (!Timer2->isActive()) {
            if (link.trace() != nullptr) {
                link.trace()->note("connection refresh deferred: an update holds the link");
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
    const mq::TextTable& texts = context_.state.texts;
    const bool found = link.reopen();
    Usb->setVisible(found);
    Nousb->setVisible(!found);
    if (found) {
        Connexio->setText(QString::fromStdString(texts[mq::TextTable::kConnectedText]));
        setTextColour(Connexio, kBlue);
        Model->setEnabled(true);
        Mod->setText(QString::fromStdString(link.model()));
        SNumber->setEnabled(true);
        SN->setText(latin1Text(readSerial()));
        context_.pump.pump();
        FVersion->setEnabled(true);
        FV->setText(latin1Text(readVersion()));
        context_.pump.pump();
        Mod->move(Model->x() + Model->width() + 3, Mod->y());
        SN->move(SNumber->x() + SNumber->width() + 3, SN->y());
        FV->move(FVersion->x() + FVersion->width() + 3, FV->y());
        for (QLabel* value : {Mod, SN, FV}) {
            value->adjustSize();
        }
        if (companions_.service != nullptr) {
            companions_.service->ConnexioCalib->setText(
                QString::fromStdString(texts[mq::TextTable::kConnectedText]));
            setBackground(companions_.service->ConnexioCalib, kBlue);
            companions_.service->SerialCalib->setText("Serial: " + latin1Text(readSerial()));
        }
    } else {
        Connexio->setText(QString::fromStdString(texts[mq::TextTable::kDisconnectedText]));
        setTextColour(Connexio, kRed);
        Mod->clear();
        Model->setEnabled(false);
        SN->clear();
        SNumber->setEnabled(false);
        FV->clear();
        FVersion->setEnabled(false);
        if (companions_.service != nullptr) {
            companions_.service->ConnexioCalib->setText(
                QString::fromStdString(texts[mq::TextTable::kDisconnectedText]));
            setBackground(companions_.service->ConnexioCalib, kRed);
            companions_.service->SerialCalib->clear();
        }
    }
    refreshing_ = false;
    return true;
}

void MainWindow::onSetClock() {
    // An update in progress owns the link; a clock report in the middle of it would be taken
    // for part of its exchange.
    if (context_.link.held()) {
        return;
    }
    if (!context_.link.reopen()) {
        context_.messages.showMessage(207);
        return;
    }
    mq::sendClock(context_.link, context_.clock);
}

void MainWindow::runAnalyserUpdate() {
    // The controls come back as they were, so a refused start cannot re-enable them under
    // another run; this button itself was just clicked, so it was on.
    UpdateControls was = updateControlsOff();
    was.step2 = true;
    mq::runAnalyserUpdate(context_, updateUser(), updateUser());
    restoreControls(was);
}

void MainWindow::onExit() {
    close();
}

void MainWindow::onAboutInstrument() {
    if (companions_.aboutInstrument != nullptr) {
        companions_.aboutInstrument->exec();
    }
}

void MainWindow::onAboutUpdater() {
    if (companions_.aboutUpdater != nullptr) {
        companions_.aboutUpdater->exec();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing releases the device. In the middle of an update (it pumps messages, so "Exit" can
    // come in) that would cut the transfer short and leave the interface or the analyser with
    // half a firmware: the window stays until the update is over.
    if (context_.state.updateRunning) {
        event->ignore();
        return;
    }
    context_.link.release();
    event->accept();
}
