// The LUMETRA-82 service window "LUMETRA-82". Nothing in the program opens it; the connection
// refresh keeps its labels ConnexioCalib and SerialCalib current and the analyser update uses
// its clock action. Thin: it mirrors the core's EEPROM grid and page and calls Lum82Service.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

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
class UpDownArrows;
}  // namespace mq

class WavelengthEditor;

class ServiceWindow : public QDialog, private mq::Lum82View {
    Q_OBJECT
  public:
    explicit ServiceWindow(mq::AppContext& context);
    ~ServiceWindow() override;

    // Where onSaveImage and onLoadImage take their file names from; null restores the real
    // dialogs SaveEEPROM and LoadEEPROM. Tests answer them from a script.
    void setDialogs(mq::E82Dialogs* dialogs);
    mq::Lum82Service& service() { return service_; }
    // The wavelength editor its button opens, and the main window's connection refresh that its
    // writes ask for; either may be left unset.
    void setWavelengthEditor(WavelengthEditor* editor) { wavelengthEditor_ = editor; }
    void setConnectionRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }

    QLabel* ConnexioCalib;
    QLabel* SerialCalib;
    QLabel* EepromHeading;
    QTableWidget* EEPROM;
    QComboBox* PageBox;
    QPushButton* ReadEEPROM;
    QPushButton* WriteEEPROM;
    QLabel* TickOk;
    QPushButton* Save;
    QPushButton* Load;
    QLineEdit* PathEpr;
    QPushButton* Button5;
    QGroupBox* Keyboard;
    QPushButton* Menu;
    QPushButton* StoRcl;
    QPushButton* Sel;
    mq::UpDownArrows* UpDown1;
    QLineEdit* Temperatura;
    QLineEdit* Battery;
    QPushButton* ReadValues;
    QPushButton* TimeButton;
    QLineEdit* SerialPart1;
    QLineEdit* SerialPart2;
    QPushButton* WriteSerialN;
    QPushButton* WLButtonEdit;
    QFileDialog* SaveEEPROM;
    QFileDialog* LoadEEPROM;
    QTimer* Timer4;

  public slots:
    void onReadPage();
    void onWritePage();
    void onTickExpired();
    void onSaveImage();
    void onLoadImage();
    void onQuickInit();
    void initQuickEEPROM();
    // Menu, Sel and StoRcl share it; any other sender sends nothing.
    void onKey(QObject* sender);
    void onArrow(bool up);
    // The press-and-hold pair; no control is bound to them.
    void onKeyHoldPressed();
    void onKeyHoldReleased();
    void onReadValues();
    void onSetInstrumentClock();
    void onWriteSerial();
    void WLButtonEditClick();

  private:
    void buildGrid();
    void buildControls();
    QLabel* caption(const QString& text, int left, int top);
    QPushButton* button(const char* name, const QString& text, int left, int top, int width);
    void cellEdited(QTableWidgetItem* item);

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
    WavelengthEditor* wavelengthEditor_ = nullptr;
    std::function<void()> refresh_;
    std::unique_ptr<mq::E82Dialogs> qtDialogs_;
    mq::E82Dialogs* dialogs_;
    bool mirroring_ = false;
};
