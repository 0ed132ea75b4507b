// The main window "MQ-418 Updater": connection panel, the two update buttons and the menu.
// Thin: it shows what the core reads from the instrument and starts the core's procedures.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

class QAction;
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

namespace mq {
struct AppContext;
class DeviceWatch;
class QtUpdateUser;
}  // namespace mq

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(mq::AppContext& context);
    ~MainWindow() override;

    // The platform's device-change message; any other message passes untouched.
    static constexpr unsigned kDeviceChange = 0x219;

    // One-time start-up work, run once all windows exist.
    void start();
    // Step 1, the interface update, with both Step buttons off while it runs.
    void runInterfaceUpdate();
    // Reads the instrument and refreshes the connection panel; true when it did. While an
    // update holds the link it exchanges nothing and leaves refreshDebounce_ armed, so the refresh
    // runs once the update ends; called while a refresh runs already, it does nothing.
    bool refreshConnection();
    std::string readVersion();
    std::string readSerial();
    // The application message hook: a device change arms Timer2 (an armed timer keeps its
    // interval). Never sets `handled`.
    void onDevicesChanged(unsigned message, bool& handled);
    // The source of device-change notifications; start hooks it to onDevicesChanged.
    void setDeviceWatch(std::unique_ptr<mq::DeviceWatch> watch);

    // The Language menu and config.txt. The menu stays disabled, so onLanguageChosen and
    // saveLanguage are reached only by the program's own callers (--language). A setting that
    // cannot be written is reported.
    void fillLanguageMenu();
    void readLanguage();
    // Loads a language: only records programFolder and dataFolder, as no language file is ever
    // read.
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

  public slots:
    // ActualitzarConnector ("Step 1: Update input-output interface").
    void onStep1() { runInterfaceUpdate(); }
    void onExit();
    void onAboutInstrument();
    void onAboutUpdater();
    void onRefreshDue();
    // Sets the instrument's clock from the PC after a device search of its own; bound to no
    // control.
    void onSetClock();
    // "Step 2: Update MQ-418": runs the analyser update with both Step buttons off meanwhile.
    void runAnalyserUpdate();

  protected:
    // FormClose: closes DeviceHandle and unbinds the HID library.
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
    QPushButton* step1Button_;
    QPushButton* step2Button_;
    QLabel* captionLabel_;
    QTimer* refreshDebounce_;
    QMenu* fileMenu_;
    QAction* exitAction_;
    QMenu* languageMenu_;
    QMenu* helpMenu_;
    QAction* aboutInstrumentAction_;
    QAction* aboutUpdaterAction_;
    OpenFileDialog* openFileDialog_;

    // What an update turns off while it runs, as it was before: both step buttons (no second
    // update from the messages it pumps) and the About items (their modal windows would hold
    // the transfer still, half written, until closed).
    struct UpdateControls {
        bool step1;
        bool step2;
        bool about1;
        bool about2;
    };
    UpdateControls updateControlsOff();
    void restoreControls(const UpdateControls& was);

    void buildControls();
    void buildMenu();
    void hookDeviceWatch();
    QLabel* makeLabel(QWidget* parent, const char* name, int left, int top, const QString& text);

    mq::AppContext& context_;
    std::unique_ptr<mq::DeviceWatch> watch_;
    bool hooked_ = false;  // start has installed onDevicesChanged
    bool refreshing_ = false;
    // The node whose permission problem the last box told of, so a refresh that finds it
    // again does not repeat the box; cleared once the panel finds the instrument.
    std::string deniedNodeShown_;
    std::unique_ptr<mq::QtUpdateUser> qtUser_;
    Companions companions_;
};
