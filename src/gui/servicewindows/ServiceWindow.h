// The LUMETRA-82 service window "LUMETRA-82". Nothing in the program opens it; the connection
// refresh keeps its labels connectionState_ and serialLabel_ current and the analyser update uses
// its clock action. Thin: it mirrors the core's pageGrid_ grid and page and calls Lum82Service.
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>

#include "language/WindowTexts.h"
#include "service/Lum82Service.h"
#include "service/Lum82View.h"

class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimer;

namespace mq {
struct AppContext;
class JobRunner;
class UpDownArrows;
}  // namespace mq

class WavelengthEditor;

class ServiceWindow : public QDialog, private mq::Lum82View {
    Q_OBJECT
  public:
    // `jobs`: where the window's exchanges with the instrument run.
    ServiceWindow(mq::AppContext& context, mq::JobRunner& jobs);
    ~ServiceWindow() override;

    // Where onSaveImage and onLoadImage take their file names from; null restores the real
    // dialogs saveDialog_ and loadDialog_. Tests answer them from a script.
    void setDialogs(mq::E82Dialogs* dialogs);
    mq::Lum82Service& service() { return service_; }
    // The wavelength editor its button opens, and the main window's connection refresh that its
    // writes ask for (run within their device job); either may be left unset.
    void setWavelengthEditor(WavelengthEditor* editor) { wavelengthEditor_ = editor; }
    void setConnectionRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }
    // The connection as the main window's refresh found it: the state on blue (connected) or red,
    // with `tip` as its tooltip (why it is not connected, where known), and the serial number
    // line, empty when not connected.
    void showConnection(bool connected, const QString& state, const QString& serial,
                        const QString& tip = QString());

  public slots:
    void onReadPage();
    void onWritePage();
    void onTickExpired();
    void onSaveImage();
    void onLoadImage();
    void onQuickInit();
    void initQuickEEPROM();
    // menuKey_, selectKey_ and storeRecallKey_ share it; any other sender sends nothing.
    void onKey(QObject* sender);
    void onArrow(bool up);
    void onReadValues();
    void onSetInstrumentClock();
    void onWriteSerial();
    void WLButtonEditClick();
    // Escape and the close box: with grid edits not written to the instrument the window asks
    // first (write the page, close anyway, or stay).
    void reject() override;

  protected:
    // Enter clicks the focused button and nothing else.
    void keyPressEvent(QKeyEvent* event) override;

  protected:
    // A language was loaded: the window's texts are said again in it.
    void changeEvent(QEvent* event) override;

  private:
    // The window's fixed texts, said again when a language is loaded.
    mq::WindowTexts texts_{"ServiceWindow"};
    bool connectionShown_ = false;  // the main window has shown a connection state here
    // The controls; tests and tools find them by their object names.
    QLabel* connectionState_;
    QLabel* serialLabel_;
    QLabel* eepromHeading_;
    QTableWidget* pageGrid_;
    QComboBox* pageBox_;
    QPushButton* readPageButton_;
    QPushButton* writePageButton_;
    QLabel* tick_;
    QPushButton* saveButton_;
    QPushButton* loadButton_;
    QLineEdit* imagePath_;
    QPushButton* quickInitButton_;
    QGroupBox* keyboard_;
    QPushButton* menuKey_;
    QPushButton* storeRecallKey_;
    QPushButton* selectKey_;
    mq::UpDownArrows* arrowKeys_;
    QLineEdit* temperature_;
    QLineEdit* battery_;
    QPushButton* readValuesButton_;
    QPushButton* setClockButton_;
    QLineEdit* serialPart1_;
    QLineEdit* serialPart2_;
    QPushButton* writeSerialButton_;
    QPushButton* wavelengthButton_;
    QFileDialog* saveDialog_;
    QFileDialog* loadDialog_;
    QTimer* tickTimer_;

    void buildGrid();
    void buildControls();
    // Places the rows whose controls follow each other (the keys, the readings, the clock and
    // the serial number) so that a longer text in another language pushes the next along.
    void layOutRows();
    QLabel* pageCaption_;
    QLabel* temperatureCaption_;
    QLabel* batteryCaption_;
    QLabel* clockCaption_;
    QLabel* wavelengthsCaption_;
    QLabel* serialCaption_;
    // A caption and a button whose English text (marked for translation) is kept in texts_.
    QLabel* caption(const char* english, int left, int top);
    QPushButton* button(const char* name, const char* english, int left, int top, int width);
    void cellEdited(QTableWidgetItem* item);
    // The grid's cells show what the service's grid holds.
    void mirrorGrid();
    // The grid holds edits of the user that no whole write of the page has sent since, and no
    // read has replaced; editCount_ counts the edits, ticksShown_ the whole writes.
    bool unsavedEdits_ = false;
    int editCount_ = 0;
    std::atomic<int> ticksShown_{0};

    // Lum82View
    std::string saveFileName() override;
    std::string openFileName() override;
    void showGrid() override;
    void showPage(int page) override;
    void setBusy(bool busy) override;
    bool showTick() override;
    void refreshConnection() override;
    void showLoadedPath(const std::string& path) override;

    mq::AppContext& context_;
    mq::Lum82Service service_;
    mq::JobRunner& jobs_;
    // Posts one exchange with the instrument as a device job, `done` to follow on this thread;
    // refused while an update runs.
    void exchange(std::function<void()> work, std::function<void()> done = {});
    // Exchanges queued and not done yet.
    int exchanges_ = 0;
    void showReadings(const std::optional<mq::Readings>& readings);
    WavelengthEditor* wavelengthEditor_ = nullptr;
    std::function<void()> refresh_;
    std::unique_ptr<mq::E82Dialogs> qtDialogs_;
    mq::E82Dialogs* dialogs_;
    bool mirroring_ = false;
};
