// The main window "MQ-418 Updater": connection panel, the two update buttons and the menu.
// Thin: it shows what the core reads from the instrument and starts the core's procedures.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "protocol/ConnectionInfo.h"

class QAction;
class QActionGroup;
class QColor;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;
class OpenFileDialog;
class ServiceWindow;
class AboutInstrumentDialog;
class AboutUpdaterDialog;
class UpdateProgressDialog;
class ConfirmUpdateDialog;
class HistoryDialog;

namespace mq {
class UnitChoiceBox;
struct AppContext;
struct ConnectionFacts;
struct LockHolder;
struct UnitSide;
class DeviceWatch;
class JobRunner;
class UpdateBooking;
class LanguageSwitch;
class QtUpdateUser;
class SupportTools;
class HistoryFile;
class AttemptLog;
}  // namespace mq

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `jobs`: where the window's device work runs.
    MainWindow(mq::AppContext& context, mq::JobRunner& jobs);
    ~MainWindow() override;

    // One-time start-up work, run once all windows exist; `language`, when given, is chosen as
    // the Language menu would.
    void start(const std::string& language = {});
    // Step 1, the interface update, with both Step buttons off while it runs. Refused while an
    // update runs.
    void runInterfaceUpdate();
    // The firmware file named on the command line: start runs Step 1 with it at once, and Step 1
    // takes it instead of asking with the dialog until it was sent or refused.
    void setCommandLineFile(const std::string& path) { commandLineFile_ = path; }
    const std::string& commandLineFile() const { return commandLineFile_; }
    // Help's diagnosis and support report.
    mq::SupportTools& supportTools() { return *supportTools_; }
    // Reads the instrument and refreshes the connection panel. While an update runs it
    // exchanges nothing and leaves refreshDebounce_ armed, and the refresh runs once the update
    // ends; one already waiting to run absorbs the call.
    void refreshConnection();
    // The same within the device job that runs now (a service window's write asks for it): the
    // instrument is read right after the write, and the panel shows it on the GUI thread.
    void refreshWithinJob();
    // An update of this window is queued or running (the link's update booking).
    bool updateRunning() const;
    // A HID device arrived or left: arms Timer2 (an armed timer keeps its interval).
    void onDevicesChanged();
    // The source of device-change notifications; start hooks it to onDevicesChanged.
    void setDeviceWatch(std::unique_ptr<mq::DeviceWatch> watch);
    // The program talks to the simulated instrument (--simulate): the connection panel's
    // tooltips say so, since the panel looks as it does for a unit on the USB bus.
    void setSimulatedInstrument(bool simulated);

    // The Language menu and config.txt: the menu lists the installed languages and marks the
    // one spoken; choosing one (or --language) switches every open window to it at once and
    // keeps it for the next start. A setting that cannot be written is reported.
    void fillLanguageMenu();
    void readLanguage();
    // Speaks the language `name`: records programFolder and dataFolder, loads the catalogue its
    // language file names (the program's own English for a language without one, or one not
    // installed) and shows its flag.
    void loadLanguage(const std::string& name);
    void onLanguageChosen(QAction* sender);
    // Chooses the menu item captioned `name` as if clicked; false, with a warning, when there
    // is none.
    bool chooseLanguage(const std::string& name);
    void saveLanguage();

    // Whom the update procedures ask and report to: this program's own dialogs, progress
    // window and busy cursor.
    mq::QtUpdateUser& updateUser();

    // The windows this one shows or keeps current, once they all exist; any may be null.
    struct Companions {
        ServiceWindow* service = nullptr;
        AboutInstrumentDialog* aboutInstrument = nullptr;
        AboutUpdaterDialog* aboutUpdater = nullptr;
        UpdateProgressDialog* progress = nullptr;
        ConfirmUpdateDialog* confirmation = nullptr;
    };
    void setCompanions(const Companions& companions);
    // The connection panel says the instrument is connected.
    bool showsConnected() const;

    // Asked from outside to end the program (SIGTERM, SIGHUP): as Exit, but with no box to
    // answer, as no one may be there to answer it. During an update the window closes once the
    // update has ended; then, or at once without an update, the program ends, even with
    // another of its windows or a box still up.
    void closeOnRequest();

  signals:
    // The window has closed for good (its close was accepted): the program ends with it, and
    // the windows opened from it go with it.
    void closed();

  public slots:
    // ActualitzarConnector ("Step 1: Update input-output interface").
    void onStep1() { runInterfaceUpdate(); }
    void onExit();
    void onAboutInstrument();
    void onAboutUpdater();
    // Help's "Diagnose the connection…" and "Save a support report…".
    void onDiagnose();
    void onSaveSupportReport();
    // Help's "Update history…": the attempts of both programs, newest first.
    void onUpdateHistory();
    void onRefreshDue();
    // "Step 2: Update MQ-418": runs the analyser update with both Step buttons off meanwhile.
    void runAnalyserUpdate();

  protected:
    // A language was loaded: every text of the window is said again in it.
    void changeEvent(QEvent* event) override;
    // Closing releases the device, after the work already asked of it. During an update the
    // window says it will close when the update has ended, and does so then.
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls; tests and tools find them by their object names.
    QWidget* bannerPanel_;
    QLabel* logo_;
    QLabel* flag_;
    QGroupBox* connectionBox_;
    QLabel* connectionState_;
    QLabel* modelCaption_;
    QLabel* serialCaption_;
    QLabel* versionCaption_;
    QLabel* modelValue_;
    QLabel* serialValue_;
    QLabel* versionValue_;
    QLabel* usbPicture_;
    QLabel* noUsbPicture_;
    // Which unit, when several MQ-418s are connected; hidden otherwise.
    mq::UnitChoiceBox* unitChoice_;
    QPushButton* step1Button_;
    QPushButton* step2Button_;
    QLabel* captionLabel_;
    QTimer* refreshDebounce_;
    QTimer* busyRecheck_;
    bool unitBusy_ = false;  // the panel shows the unit held by another program
    QMenu* fileMenu_;
    QAction* exitAction_;
    QMenu* languageMenu_;
    QActionGroup* languageItems_;
    QMenu* helpMenu_;
    QAction* aboutInstrumentAction_;
    QAction* aboutUpdaterAction_;
    QAction* diagnoseAction_;
    QAction* supportReportAction_;
    QAction* historyAction_;
    OpenFileDialog* openFileDialog_;
    HistoryDialog* historyDialog_ = nullptr;  // made when first opened

    // What an update turns off while it runs, as it was before: both step buttons and the
    // About items.
    struct UpdateControls {
        bool step1;
        bool step2;
        bool about1;
        bool about2;
    };
    UpdateControls updateControlsOff();
    void restoreControls(const UpdateControls& was);

    // Closes the window and ends the program with every window and box of it (closeOnRequest).
    void endProgram();
    // Both updates start and end alike: controls off and back, the refresh and the close that
    // waited for the end.
    void runUpdate(bool analyser);
    void showSilentUnit(const mq::ConnectionFacts& facts, const std::string& hint);
    // Within a device job: for a unit found that answered nothing, the loader hint in the
    // window's words (what it may be and what brings it back); empty otherwise.
    std::string silentHintOf(const mq::ConnectionFacts& facts);
    // `silentHint`: for a unit that answers nothing, what it may be and what brings it back.
    void showConnection(const mq::ConnectionFacts& facts, const std::string& silentHint = {});
    // The connection line: its text (sized to fit it), colour and tooltip; the box takes the
    // same tooltip, or the simulated instrument's where there is none.
    void setConnectionLine(const QString& text, const QColor& colour, const QString& tip);
    // The serial number and interface version the panel shows, as the unit sent them (UTF-8);
    // empty where it shows none.
    mq::UnitSide shownUnit() const;
    // The panel for a unit another program holds, and the controls off until it is free.
    void showUnitBusy(const mq::LockHolder& holder);
    void setUnitBusy(bool busy);
    // The user chose another unit: the jobs from now on are pinned to it, and the panel reads it.
    void onUnitChosen();
    // The choice of unit stays still while an update or a window's exchange runs.
    void updateChoiceEnabled();

    void buildControls();
    // Sets every fixed text of the window and its menu in the language spoken now.
    void retranslate();
    // Marks the Language menu's item of the language spoken.
    void markLanguage();
    void buildMenu();
    // F10: the menu bar's first menu opened, for the keyboard.
    void openMenuBar();
    void hookDeviceWatch();
    QLabel* makeLabel(QWidget* parent, const char* name, int left, int top, const QString& text);

    mq::AppContext& context_;
    std::unique_ptr<mq::DeviceWatch> watch_;
    std::string commandLineFile_;
    bool hooked_ = false;  // start has installed onDevicesChanged
    mq::JobRunner& jobs_;
    // Held from the update's click to the end shown: the windows' side of the updates' gate.
    std::unique_ptr<mq::UpdateBooking> booking_;
    bool refreshQueued_ = false;       // a refresh job is posted and has not shown its result
    int choices_ = 0;                  // counts the user's choices of unit
    bool refreshAfterUpdate_ = false;  // a refresh came due during the update
    bool closeAfterUpdate_ = false;    // Exit was chosen during the update
    bool endRequested_ = false;        // closeOnRequest: the program ends when the window closes
    bool simulated_ = false;           // the transport is the simulated instrument
    mq::SupportTools* supportTools_;
    std::string silentNodeShown_;  // the silent unit whose box was shown, once per node
    // The node whose permission problem the last box told of, so a refresh that finds it
    // again does not repeat the box; cleared once the panel finds the instrument.
    std::string deniedNodeShown_;
    // What the panel shows now, for the instrument's About window and to say it again in
    // another language; connectionShown_ once a refresh has shown its facts.
    mq::ConnectionFacts shownFacts_;
    bool connectionShown_ = false;
    std::string shownSilentHint_;  // what the shown unit that answers nothing may be
    std::unique_ptr<mq::LanguageSwitch> languageSwitch_;
    std::unique_ptr<mq::QtUpdateUser> qtUser_;
    // This program's attempts, written to the history file in the user's state folder. One log
    // for the program's life, so a history that cannot be written is told once.
    std::unique_ptr<mq::HistoryFile> historyFile_;
    std::unique_ptr<mq::AttemptLog> attempts_;
    Companions companions_;
};
