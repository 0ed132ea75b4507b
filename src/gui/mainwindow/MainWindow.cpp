// Main window layout, menu, start-up work and connection panel.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <initializer_list>

#include "ControlNames.h"
#include "HistoryFile.h"
#include "SilentUnitHint.h"
#include "device/DeviceSideUser.h"
#include "device/JobRunner.h"
#include "device/OnGuiThread.h"
#include "diagnosis/LoaderHint.h"
#include "history/AttemptLog.h"
#include "language/CoreTexts.h"
#include "language/LanguageSwitch.h"
#include "language/WindowTexts.h"
#include "mainwindow/AboutInstrumentDialog.h"
#include "mainwindow/AboutUpdaterDialog.h"
#include "mainwindow/Artwork.h"
#include "mainwindow/HistoryDialog.h"
#include "mainwindow/OpenFileDialog.h"
#include "mainwindow/PlainText.h"
#include "mainwindow/SupportTools.h"
#include "mainwindow/UnitChoiceBox.h"
#include "mainwindow/WidgetColours.h"
#include "ports/DeviceWatch.h"
#include "program/AppContext.h"
#include "program/Version.h"
#include "protocol/BusSurvey.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/InstrumentText.h"
#include "protocol/ReportTrace.h"
#include "servicewindows/ServiceWindow.h"
#include "texts/ConnectionTexts.h"
#include "update/LinkFaultText.h"
#include "update/RecordedUpdate.h"
#include "update/UpdateRequest.h"
#include "update/UpdateSteps.h"
#include "updatewindows/QtUpdateUser.h"

namespace controls = mq::names::mainControls;

namespace {
using mq::setBackground;
using mq::setTextColour;
const QColor kWindowColour(119, 153, 255);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);
// Where the connection box's line, its USB tile and its first caption sit.
constexpr int kLineLeft = 8;
constexpr int kLineTop = 16;
constexpr int kUsbTileLeft = 216;
constexpr int kModelTop = 40;
constexpr int kLinePixels = 16;
constexpr int kSmallestLinePixels = 9;
QString simulatedTip() {
    return MainWindow::tr(
        "The simulated instrument (--simulate): no USB device is used; nothing is written to a "
        "real MQ-418.");
}
QString diagnoseTip() {
    return MainWindow::tr(
        "Help \u2192 Diagnose the connection\u2026 checks the cable, the permissions and other "
        "programs and names the fix.");
}
QString notAnsweringText() {
    return MainWindow::tr("Not answering");
}
}  // namespace

MainWindow::MainWindow(mq::AppContext& context, mq::JobRunner& jobs)
    : context_(context), jobs_(jobs), languageSwitch_(std::make_unique<mq::LanguageSwitch>()) {
    setObjectName(controls::kWindow);
    setWindowIcon(mq::artwork::programIcon());
    buildMenu();
    buildControls();
    // 775 × 548 is the outer size with a Windows frame; this is its client area, menu included.
    setFixedSize(767, 521);
    // The program opens in the middle of the desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    supportTools_ = new mq::SupportTools(this, context_, jobs_, simulated_);
    retranslate();
    openFileDialog_ = new OpenFileDialog(this);
    openFileDialog_->setObjectName(controls::kFileDialog);
    qtUser_ = std::make_unique<mq::QtUpdateUser>(*openFileDialog_);
    historyFile_ = std::make_unique<mq::HistoryFile>(mq::historyFilePath());
    attempts_ = std::make_unique<mq::AttemptLog>(*historyFile_, "mq418-updater");
    jobs_.onExchangesChanged([this] { updateChoiceEnabled(); });
    qtUser_->setShownUnit([this] { return shownUnit(); });
}

void MainWindow::setCompanions(const Companions& companions) {
    companions_ = companions;
    qtUser_->setDialogs(companions.progress, companions.confirmation);
}

bool MainWindow::showsConnected() const {
    return connectionState_->text() ==
           QString::fromStdString(mq::connectedText(context_.state.texts));
}

mq::QtUpdateUser& MainWindow::updateUser() {
    return *qtUser_;
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::makeLabel(QWidget* parent, const char* name, int left, int top,
                              const QString& text) {
    // Every label of the window shows its text plainly: the values come from the unit, the
    // captions from language files.
    auto* label = mq::plainLabel(new QLabel(text, parent));
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(controls::kMenuBar);
    // Every text of the menus comes with the others (retranslate).
    fileMenu_ = bar->addMenu(QString());
    fileMenu_->setObjectName(controls::kFileMenu);
    exitAction_ = fileMenu_->addAction(QString(), this, &MainWindow::onExit);
    exitAction_->setObjectName(controls::kExit);
    // Ctrl+Q on every system (Qt's own Quit key is empty on Windows); it closes the window as
    // Exit does, so during an update the program ends once the update has ended.
    exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    languageMenu_ = bar->addMenu(QString());
    languageMenu_->setObjectName(controls::kLanguageMenu);
    languageItems_ = new QActionGroup(languageMenu_);
    languageItems_->setExclusive(true);
    helpMenu_ = bar->addMenu(QString());
    helpMenu_->setObjectName(controls::kHelpMenu);
    // What happened and what is wrong first, then who made what.
    historyAction_ = helpMenu_->addAction(QString(), this, &MainWindow::onUpdateHistory);
    historyAction_->setObjectName(controls::kUpdateHistory);
    diagnoseAction_ = helpMenu_->addAction(QString(), this, &MainWindow::onDiagnose);
    diagnoseAction_->setObjectName(controls::kDiagnose);
    supportReportAction_ = helpMenu_->addAction(QString(), this, &MainWindow::onSaveSupportReport);
    supportReportAction_->setObjectName(controls::kSaveSupportReport);
    helpMenu_->addSeparator();
    aboutInstrumentAction_ = helpMenu_->addAction(QString(), this, &MainWindow::onAboutInstrument);
    aboutInstrumentAction_->setObjectName(controls::kAboutInstrument);
    aboutUpdaterAction_ = helpMenu_->addAction(QString(), this, &MainWindow::onAboutUpdater);
    aboutUpdaterAction_->setObjectName(controls::kAboutUpdater);
    // F10 opens the menu bar at its first menu, as on the desktops the program runs on; the
    // arrows then move along it.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, &MainWindow::openMenuBar);
    addAction(menuKey);
}

void MainWindow::openMenuBar() {
    for (QAction* menu : menuBar()->actions()) {
        if (menu->isVisible() && menu->isEnabled() && menu->menu() != nullptr) {
            menuBar()->setActiveAction(menu);
            return;
        }
    }
}

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(controls::kClientArea);
    setBackground(client, kWindowColour);
    setCentralWidget(client);

    bannerPanel_ = new QWidget(client);
    bannerPanel_->setObjectName(controls::kBanner);
    bannerPanel_->setGeometry(0, 0, 767, 40);
    setBackground(bannerPanel_, kNavy);

    logo_ = new QLabel(bannerPanel_);
    logo_->setObjectName(controls::kLogo);
    logo_->setGeometry(560, 8, 144, 24);
    logo_->setPixmap(mq::artwork::Logo(144, 24));

    flag_ = new QLabel(bannerPanel_);
    flag_->setObjectName(controls::kFlag);
    flag_->setGeometry(712, 8, 32, 24);
    flag_->setPixmap(mq::artwork::flag("gb"));
    flag_->setAlignment(Qt::AlignCenter);

    connectionBox_ = new QGroupBox(client);
    connectionBox_->setObjectName(controls::kConnectionBox);
    connectionBox_->setGeometry(455, 63, 290, 89);
    QFont bold = connectionBox_->font();
    bold.setBold(true);
    connectionBox_->setFont(bold);

    QFont normal = bold;
    normal.setBold(false);
    connectionState_ =
        makeLabel(connectionBox_, controls::kConnectionLine, kLineLeft, kLineTop, QString());
    QFont connexioFont = bold;
    connexioFont.setPixelSize(kLinePixels);
    connectionState_->setFont(connexioFont);
    // Its text comes with the others (retranslate).
    modelCaption_ = makeLabel(connectionBox_, controls::kModelCaption, 8, kModelTop, QString());
    serialCaption_ = makeLabel(connectionBox_, controls::kSerialCaption, 8, 56, QString());
    versionCaption_ = makeLabel(connectionBox_, controls::kVersionCaption, 8, 72, QString());
    for (QLabel* caption : {modelCaption_, serialCaption_, versionCaption_}) {
        caption->setFont(normal);
        // Greyed, as without a unit, until a search finds one.
        caption->setEnabled(false);
    }
    modelValue_ = makeLabel(connectionBox_, controls::kModel, 56, 40, "");
    serialValue_ = makeLabel(connectionBox_, controls::kSerial, 100, 56, "");
    versionValue_ = makeLabel(connectionBox_, controls::kVersion, 112, 72, "");
    for (QLabel* value : {modelValue_, serialValue_, versionValue_}) {
        setTextColour(value, kNavy);
    }

    usbPicture_ = new QLabel(connectionBox_);
    usbPicture_->setObjectName(controls::kUsbTile);
    usbPicture_->setGeometry(kUsbTileLeft, 16, 64, 40);
    usbPicture_->setPixmap(mq::artwork::usbSymbol(true));
    usbPicture_->hide();
    noUsbPicture_ = new QLabel(connectionBox_);
    noUsbPicture_->setObjectName(controls::kNoUsbTile);
    noUsbPicture_->setGeometry(kUsbTileLeft, 16, 65, 41);
    noUsbPicture_->setPixmap(mq::artwork::usbSymbol(false));
    noUsbPicture_->hide();

    // Under the panel, between it and the Step 2 button: the panel is full, and the choice says
    // which unit it shows.
    unitChoice_ = new mq::UnitChoiceBox(client);
    unitChoice_->setObjectName(controls::kUnitChoice);
    unitChoice_->setGeometry(455, 160, 290, 26);
    connect(unitChoice_, &mq::UnitChoiceBox::unitChosen, this, &MainWindow::onUnitChosen);

    step1Button_ = new QPushButton(client);
    step1Button_->setObjectName(controls::kStep1Button);
    step1Button_->setGeometry(104, 208, 265, 129);
    connect(step1Button_, &QPushButton::clicked, this, &MainWindow::onStep1);
    step2Button_ = new QPushButton(client);
    step2Button_->setObjectName(controls::kStep2Button);
    step2Button_->setGeometry(416, 208, 265, 129);
    connect(step2Button_, &QPushButton::clicked, this, &MainWindow::runAnalyserUpdate);

    captionLabel_ = makeLabel(client, controls::kCaption, 564, 453, mq::kProgramCaption);
    QFont big = normal;
    big.setPixelSize(21);
    // A condensed face keeps the 21-pixel caption inside the window from its fixed left.
    big.setStretch(QFont::Condensed);
    captionLabel_->setFont(big);
    captionLabel_->adjustSize();

    refreshDebounce_ = new QTimer(this);
    refreshDebounce_->setObjectName(controls::kRefreshDebounce);
    refreshDebounce_->setInterval(200);
    // Repeating, as the handler itself disarms it: a timer still armed while its refresh runs
    // is what lets that refresh absorb notifications arriving meanwhile.
    refreshDebounce_->setTimerType(Qt::PreciseTimer);
    connect(refreshDebounce_, &QTimer::timeout, this, &MainWindow::onRefreshDue);
    // While another program holds the unit, whose end no device change may announce, the panel
    // asks again now and then; asking sends nothing until the unit is free.
    busyRecheck_ = new QTimer(this);
    busyRecheck_->setObjectName(controls::kBusyRecheck);
    busyRecheck_->setInterval(1000);
    busyRecheck_->setSingleShot(true);
    connect(busyRecheck_, &QTimer::timeout, this, &MainWindow::onRefreshDue);
}

void MainWindow::retranslate() {
    setWindowTitle(tr("MQ-418 Updater"));
    fileMenu_->setTitle(tr("&File"));
    exitAction_->setText(tr("E&xit"));
    languageMenu_->setTitle(tr("&Language"));
    helpMenu_->setTitle(tr("&Help"));
    historyAction_->setText(tr("Update &history\u2026"));
    diagnoseAction_->setText(tr("&Diagnose the connection\u2026"));
    supportReportAction_->setText(tr("Save a support &report\u2026"));
    aboutInstrumentAction_->setText(tr("&About MQ-418"));
    aboutUpdaterAction_->setText(tr("About MQ-418 &Updater"));
    mq::setBoxTitle(connectionBox_, tr("MQ-418 USB CONNECTION STATUS"));
    modelCaption_->setText(tr("Model"));
    serialCaption_->setText(tr("Serial Number"));
    versionCaption_->setText(tr("Connector Version"));
    for (QLabel* caption : {modelCaption_, serialCaption_, versionCaption_}) {
        caption->adjustSize();
    }
    // The caption keeps its own words; everywhere else the program calls it "the interface".
    versionCaption_->setToolTip(tr(
        "The firmware version of the interface, the processor behind the MQ-418's USB connector."));
    mq::setButtonText(step1Button_, tr("Step &1: Update input-output interface"));
    step1Button_->setToolTip(
        tr("Updates the interface, the processor behind the MQ-418's USB "
           "connector, from an Intel HEX file (.hex)."));
    mq::setButtonText(step2Button_, tr("Step &2: Update MQ-418"));
    setSimulatedInstrument(simulated_);
    // The connection line and the values say what the last refresh found, in the new words.
    if (connectionShown_) {
        showConnection(shownFacts_, shownSilentHint_);
    } else {
        // Until the first search has ended nothing is known: the line says the program is
        // looking, and neither USB tile is shown, as either would claim a state.
        setConnectionLine(mq::coreText(mq::kLookingText), kNavy, QString());
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::start(const std::string& language) {
    fillLanguageMenu();
    readLanguage();
    // A language asked for on the command line is chosen before any device job runs: jobs read
    // the folders it sets.
    if (!language.empty()) {
        chooseLanguage(language);
    }
    // Numbers are written and read with "." whatever the user's regional settings say.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    // The folder of the last firmware file is kept beside the language choice.
    if (!context_.state.userConfigFolder.empty()) {
        openFileDialog_->setMemoryFile(
            QString::fromStdString(context_.state.userConfigFolder + "dialogs.ini"));
    }
    refreshConnection();
    hooked_ = true;
    hookDeviceWatch();
    // The firmware file given on the command line is sent at once.
    if (!commandLineFile_.empty()) {
        runInterfaceUpdate();
    }
}

MainWindow::UpdateControls MainWindow::updateControlsOff() {
    const UpdateControls was{step1Button_->isEnabled(), step2Button_->isEnabled(),
                             aboutInstrumentAction_->isEnabled(), aboutUpdaterAction_->isEnabled()};
    step1Button_->setEnabled(false);
    step2Button_->setEnabled(false);
    aboutInstrumentAction_->setEnabled(false);
    aboutUpdaterAction_->setEnabled(false);
    // The diagnosis opens every unit: not while an update holds one.
    diagnoseAction_->setEnabled(false);
    supportReportAction_->setEnabled(false);
    return was;
}

void MainWindow::restoreControls(const UpdateControls& was) {
    step1Button_->setEnabled(was.step1);
    step2Button_->setEnabled(was.step2);
    aboutInstrumentAction_->setEnabled(was.about1);
    aboutUpdaterAction_->setEnabled(was.about2);
    diagnoseAction_->setEnabled(true);
    supportReportAction_->setEnabled(true);
}

void MainWindow::setSimulatedInstrument(bool simulated) {
    simulated_ = simulated;
    supportTools_->setSimulated(simulated);
    const QString tip = simulated ? simulatedTip() : QString();
    // The box carries it for its captions and pictures; the labels a refresh fills, for
    // themselves (the state label's tip is set again at every refresh).
    for (QWidget* control : std::initializer_list<QWidget*>{
             connectionBox_, connectionState_, modelValue_, serialValue_, versionValue_}) {
        control->setToolTip(tip);
    }
}

bool MainWindow::updateRunning() const {
    return context_.link.updateBooked();
}

void MainWindow::runInterfaceUpdate() {
    runUpdate(false);
}

void MainWindow::runAnalyserUpdate() {
    runUpdate(true);
}

void MainWindow::runUpdate(bool analyser) {
    auto booking = std::make_unique<mq::UpdateBooking>(context_.link);
    if (booking->refused()) {
        return;  // the Step buttons are off meanwhile; this refuses any other caller too
    }
    booking_ = std::move(booking);
    updateChoiceEnabled();
    // The controls come back as they were; the Step 2 button was just clicked, so it was on.
    UpdateControls was = updateControlsOff();
    if (analyser) {
        was.step2 = true;
    }
    const mq::UpdateKind kind = analyser ? mq::UpdateKind::Analyser : mq::UpdateKind::Interface;
    openFileDialog_->prepareFor(kind);
    // Step 1 takes the command-line file where there is one; otherwise the procedure asks.
    const mq::UpdateRequest request{kind, analyser ? std::string() : commandLineFile_, {}};
    // The unit as the panel shows it, as the confirmation names it, for the history.
    const mq::UnitSide shown = shownUnit();
    auto outcome = std::make_shared<mq::UpdateOutcome>();
    jobs_.post(
        [this, request, shown, outcome] {
            mq::QtUpdateUser& user = updateUser();
            mq::DeviceSideUser deviceSide(user, user, jobs_);
            *outcome =
                mq::runRecordedUpdate(context_, deviceSide, deviceSide, request, *attempts_, shown);
        },
        [this, was, request, outcome] {
            if (!request.file.empty() && mq::fileSpent(outcome->cause)) {
                commandLineFile_.clear();
            }
            restoreControls(was);
            booking_.reset();
            updateChoiceEnabled();
            if (closeAfterUpdate_) {
                endRequested_ ? endProgram() : (void)close();
                return;
            }
            if (refreshAfterUpdate_) {
                refreshAfterUpdate_ = false;
                refreshDebounce_->stop();
                refreshConnection();
            }
        });
}

void MainWindow::setDeviceWatch(std::unique_ptr<mq::DeviceWatch> watch) {
    watch_ = std::move(watch);
    hookDeviceWatch();
}

void MainWindow::hookDeviceWatch() {
    if (hooked_ && watch_ != nullptr) {
        watch_->setHandler([this] { onDevicesChanged(); });
    }
}

void MainWindow::onDevicesChanged() {
    if (!refreshDebounce_->isActive()) {
        refreshDebounce_->start();
    }
}

void MainWindow::onRefreshDue() {
    // During an update the timer stays armed; the refresh runs once the update has ended.
    if (updateRunning()) {
        refreshAfterUpdate_ = true;
        return;
    }
    refreshDebounce_->stop();
    refreshConnection();
}

void MainWindow::refreshWithinJob() {
    const mq::ConnectionFacts facts =
        mq::readConnection(context_.link, companions_.service != nullptr);
    const std::string hint = silentHintOf(facts);
    mq::tellGuiThread([this, facts, hint] {
        if (facts.found) {
            unitChoice_->showChosenSerial(facts.serial);
        }
        showConnection(facts, hint);
    });
}

std::string MainWindow::silentHintOf(const mq::ConnectionFacts& facts) {
    if (!facts.found || !facts.silent) {
        return {};
    }
    const mq::UnitIdentity& unit = context_.link.unit();
    const mq::HidDeviceInfo device{context_.link.openPath(), facts.model, unit.port, unit.serial};
    return mq::silentUnitText(device.path, mq::silentUnitHint(device, mq::kWindowRecovery).text);
}

void MainWindow::refreshConnection() {
    if (updateRunning()) {
        // The trace notes the deferral once, when it arms the timer, not at every tick of it.
        if (!refreshDebounce_->isActive()) {
            if (context_.link.trace() != nullptr) {
                context_.link.trace()->note(
                    "connection refresh deferred: an update holds the link");
            }
            refreshDebounce_->start();
        }
        refreshAfterUpdate_ = true;
        return;
    }
    if (refreshQueued_) {
        return;
    }
    refreshQueued_ = true;
    const bool serviceLine = companions_.service != nullptr;
    struct Found {
        std::vector<mq::BusUnit> units;
        mq::ConnectionFacts facts;
        mq::HidDeviceInfo shown;  // the unit the facts were read from
        std::string silentHint;
    };
    auto found = std::make_shared<Found>();
    const int choice = choices_;
    jobs_.post(
        [this, found, serviceLine, known = unitChoice_->known()] {
            // The units for the choice first (opened only when several are listed), then the
            // panel's facts of the chosen one, as the job is pinned to it.
            found->units = mq::surveyBus(context_.link, known);
            found->facts = mq::readConnection(context_.link, serviceLine);
            const mq::UnitIdentity& unit = context_.link.unit();
            found->shown = {context_.link.openPath(), found->facts.model, unit.port, unit.serial};
            found->silentHint = silentHintOf(found->facts);
        },
        [this, found, choice] {
            refreshQueued_ = false;
            if (choice != choices_) {
                // Another unit was chosen meanwhile: these facts are not of it.
                refreshConnection();
                return;
            }
            unitChoice_->showBus(found->units, found->facts.found ? &found->shown : nullptr,
                                 found->facts.serial);
            jobs_.setChosenUnit(unitChoice_->chosen());
            showConnection(found->facts, found->silentHint);
        });
}

void MainWindow::onUnitChosen() {
    ++choices_;
    jobs_.setChosenUnit(unitChoice_->chosen());
    // A unit another program holds takes no Step, from the moment it is chosen.
    setUnitBusy(unitChoice_->chosenBusy());
    refreshConnection();
}

void MainWindow::updateChoiceEnabled() {
    unitChoice_->setEnabled(!updateRunning() && jobs_.exchangesPending() == 0);
}

void MainWindow::showConnection(const mq::ConnectionFacts& facts, const std::string& silentHint) {
    shownFacts_ = facts;
    connectionShown_ = true;
    const mq::TextTable& texts = context_.state.texts;
    usbPicture_->setVisible(facts.found || facts.busy);
    noUsbPicture_->setVisible(!facts.found && !facts.busy);
    setUnitBusy(facts.busy);
    shownSilentHint_ = silentHint;
    const QString simulatedLineTip = simulated_ ? simulatedTip() : QString();
    if (facts.found && !silentHint.empty()) {
        showSilentUnit(facts, silentHint);
    } else if (facts.found) {
        deniedNodeShown_.clear();
        silentNodeShown_.clear();
        setConnectionLine(mq::coreText(mq::connectedText(texts)), kBlue, simulatedLineTip);
        modelCaption_->setEnabled(true);
        // The model is the USB descriptor's product name (UTF-8); the serial number and the
        // version are the instrument's 8-bit texts, one byte per character: an erased EEPROM byte
        // (0xFF) shows as U+00FF, and bytes that happen to form a UTF-8 sequence stay separate
        // characters. A control character in any shows as its escape.
        modelValue_->setText(mq::inertText(facts.model));
        serialCaption_->setEnabled(true);
        serialValue_->setText(mq::unitText(facts.serial));
        versionCaption_->setEnabled(true);
        versionValue_->setText(mq::unitText(facts.version));
        modelValue_->move(modelCaption_->x() + modelCaption_->width() + 3, modelValue_->y());
        serialValue_->move(serialCaption_->x() + serialCaption_->width() + 3, serialValue_->y());
        versionValue_->move(versionCaption_->x() + versionCaption_->width() + 3,
                            versionValue_->y());
        for (QLabel* value : {modelValue_, serialValue_, versionValue_}) {
            value->adjustSize();
        }
        if (companions_.service != nullptr) {
            companions_.service->showConnection(
                true, mq::coreText(mq::connectedText(texts)),
                tr("Serial: %1").arg(mq::unitText(facts.serviceSerial)));
        }
    } else if (facts.busy) {
        showUnitBusy(facts.holder);
    } else {
        // An analyser whose node this user may not open is there, not "not connected": the
        // line says so, its tooltip and the whole box's name the udev rule that mends it (and
        // a box, once per node, says it too).
        // Both point to Help's diagnosis, which tells a missing rule from a charge-only cable.
        silentNodeShown_.clear();
        const QString deniedText =
            facts.denied
                ? mq::coreText(mq::permissionDeniedText(facts.deniedPath)) + "\n\n" + diagnoseTip()
                : "";
        const QString lineText = facts.denied ? mq::coreText(mq::kNoPermissionText)
                                              : mq::coreText(mq::disconnectedText(texts));
        setConnectionLine(lineText, kRed,
                          facts.denied ? mq::plainToolTip(deniedText)
                          : simulated_ ? simulatedLineTip
                                       : diagnoseTip());
        if (facts.denied && deniedNodeShown_ != facts.deniedPath) {
            deniedNodeShown_ = facts.deniedPath;
            context_.messages.show(mq::MessageIcon::Warning, mq::Messages::kWarning,
                                   deniedText.toStdString());
        }
        modelValue_->clear();
        modelCaption_->setEnabled(false);
        serialValue_->clear();
        serialCaption_->setEnabled(false);
        versionValue_->clear();
        versionCaption_->setEnabled(false);
        if (companions_.service != nullptr) {
            companions_.service->showConnection(
                false, lineText, QString(),
                facts.denied ? mq::plainToolTip(deniedText) : QString());
        }
    }
}

void MainWindow::showSilentUnit(const mq::ConnectionFacts& facts, const std::string& hint) {
    // A unit on the bus that answers nothing is neither connected nor absent: the line says so,
    // its tooltip and one box per node say what it may be (an interface left in its loader) and
    // that Step 1 brings it back. Step 1 stays available for that reason.
    deniedNodeShown_.clear();
    const QString text = mq::coreText(hint);
    setConnectionLine(notAnsweringText(), kRed, mq::plainToolTip(text + "\n\n" + diagnoseTip()));
    modelCaption_->setEnabled(true);
    modelValue_->setText(mq::inertText(facts.model));
    modelValue_->adjustSize();
    serialValue_->clear();
    serialCaption_->setEnabled(false);
    versionValue_->clear();
    versionCaption_->setEnabled(false);
    if (silentNodeShown_ != context_.link.openPath()) {
        silentNodeShown_ = context_.link.openPath();
        context_.messages.notify(mq::MessageIcon::Warning, mq::Messages::kWarning, hint);
    }
    if (companions_.service != nullptr) {
        companions_.service->showConnection(false, notAnsweringText(), QString(),
                                            mq::plainToolTip(text));
    }
}

void MainWindow::onDiagnose() {
    supportTools_->diagnose();
}

void MainWindow::onSaveSupportReport() {
    supportTools_->saveReport();
}

void MainWindow::setConnectionLine(const QString& text, const QColor& colour, const QString& tip) {
    // The line's room: left of the USB tile, above the Model caption. A text too long for it in
    // the 16-pixel face (a holder's name) is set smaller, on two lines if need be, rather than
    // run under the tile or out of the box.
    const QRect room(0, 0, kUsbTileLeft - kLineLeft - 4, kModelTop - kLineTop);
    QFont font = connectionState_->font();
    bool wrapped = false;
    for (int size = kLinePixels; size >= kSmallestLinePixels; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= room.width()) {
            wrapped = false;
            break;
        }
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, text);
        wrapped = needed.height() <= room.height() && needed.width() <= room.width();
        if (wrapped) {
            break;
        }
    }
    connectionState_->setFont(font);
    connectionState_->setWordWrap(wrapped);
    // The label tells assistive technology of its new text (a NameChanged event), so a screen
    // reader hears the new state without moving to the line: it is given no fixed name.
    connectionState_->setText(text);
    // The label is as wide as its text, so its tooltip can be hovered wherever the text is.
    if (wrapped) {
        connectionState_->setGeometry(kLineLeft, kLineTop, room.width(), room.height());
    } else {
        connectionState_->move(kLineLeft, kLineTop);
        connectionState_->adjustSize();
    }
    setTextColour(connectionState_, colour);
    connectionState_->setToolTip(tip);
    // The box carries the same tip for its captions and tiles, or the simulated instrument's.
    connectionBox_->setToolTip(tip.isEmpty() && simulated_ ? simulatedTip() : tip);
}

mq::UnitSide MainWindow::shownUnit() const {
    // The panel shows the serial number and the version of a unit found that answered; the
    // confirmation and the history take them as the unit sent them, not as the panel escapes
    // them.
    if (!shownFacts_.found || !shownSilentHint_.empty()) {
        return {};
    }
    return {mq::latin1ToUtf8(shownFacts_.serial), mq::latin1ToUtf8(shownFacts_.version)};
}

void MainWindow::setUnitBusy(bool busy) {
    jobs_.setUnitBusy(busy);
    if (busy == unitBusy_) {
        return;
    }
    unitBusy_ = busy;
    // Nothing may be sent to the unit meanwhile: the Step buttons are off, and come back when
    // a refresh finds the unit free.
    step1Button_->setEnabled(!busy);
    step2Button_->setEnabled(!busy);
    if (busy) {
        busyRecheck_->start();
    } else {
        busyRecheck_->stop();
    }
}

void MainWindow::showUnitBusy(const mq::LockHolder& holder) {
    const std::string named = mq::holderName(holder);
    const QString text = named.empty()
                             ? tr("In use by another program")
                             : tr("In use by another program (%1)").arg(mq::inertText(named));
    setConnectionLine(text, kRed, mq::coreText(mq::inUseText(holder)));
    for (QLabel* value : {modelValue_, serialValue_, versionValue_}) {
        value->clear();
    }
    for (QLabel* caption : {modelCaption_, serialCaption_, versionCaption_}) {
        caption->setEnabled(false);
    }
    if (companions_.service != nullptr) {
        companions_.service->showConnection(false, text, QString());
    }
}

void MainWindow::onExit() {
    close();
}

void MainWindow::closeOnRequest() {
    endRequested_ = true;
    if (updateRunning()) {
        closeAfterUpdate_ = true;
        return;
    }
    endProgram();
}

void MainWindow::endProgram() {
    close();
    if (isVisible()) {
        return;
    }
    // A box still up (one of the start-up's, or one a device job waits on) would keep the
    // program running with no window: it is closed as its OK would close it, and every other
    // window of the program with it.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::onAboutInstrument() {
    if (companions_.aboutInstrument != nullptr) {
        companions_.aboutInstrument->showUnit(&shownFacts_);
        companions_.aboutInstrument->exec();
    }
}

void MainWindow::onAboutUpdater() {
    if (companions_.aboutUpdater != nullptr) {
        companions_.aboutUpdater->exec();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing in the middle of a transfer would leave the interface or the analyser with half a
    // firmware: the window stays until the update has ended, then closes.
    if (updateRunning()) {
        event->ignore();
        if (!closeAfterUpdate_) {
            closeAfterUpdate_ = true;
            // A box that does not wait for its OK: a modal one would run its own event loop
            // inside this close, and the close that the update's end asks for would come back
            // into it and be lost, leaving the window up with nothing left to close it.
            context_.messages.notify(
                mq::MessageIcon::Information, tr("MQ-418 Updater").toStdString(),
                tr("The update is still running. The program closes as soon as it has ended; do "
                   "not disconnect the MQ-418 meanwhile.")
                    .toStdString());
        }
        return;
    }
    jobs_.post([this] { context_.link.release(); });
    event->accept();
    emit closed();
}

void MainWindow::onUpdateHistory() {
    if (historyDialog_ == nullptr) {
        historyDialog_ = new HistoryDialog(historyFile_->where(), this);
    }
    historyDialog_->reload();
    historyDialog_->show();
    historyDialog_->raise();
    historyDialog_->activateWindow();
}
