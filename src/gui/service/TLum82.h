// The LUMETRA-82 service window "LUMETRA-82". Nothing in the program opens it; the connection
// refresh keeps its labels ConnexioCalib and SerialCalib current and the analyser update uses
// its clock action. Thin: it mirrors the core's EEPROM grid and page and calls Lum82Service.
#pragma once

#include <QDialog>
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

class TLum82 : public QDialog, private mq::Lum82View {
    Q_OBJECT
  public:
    explicit TLum82(mq::AppContext& context);
    ~TLum82() override;

    // Where SaveClick and LoadClick take their file names from; null restores the real
    // dialogs SaveEEPROM and LoadEEPROM. Tests answer them from a script.
    void SetDialogs(mq::E82Dialogs* dialogs);
    mq::Lum82Service& Service() { return service_; }

    QLabel* ConnexioCalib;
    QLabel* SerialCalib;
    QLabel* EepromHeading;
    QTableWidget* EEPROM;
    QComboBox* Page;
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
    void ReadEEPROMClick();
    void WriteEEPROMClick();
    void Timer4Timer();
    void SaveClick();
    void LoadClick();
    void Button5Click();
    void InitQuickEEPROM();
    // Menu, Sel and StoRcl share it; any other sender sends nothing.
    void KeyClick(QObject* sender);
    void UpDown1Click(bool up);
    // The press-and-hold pair; no control is bound to them.
    void Button3MouseDown();
    void Button3MouseUp();
    void ReadValuesClick();
    void TimeButtonClick();
    void WriteSerialNClick();
    void WLButtonEditClick();

  private:
    void BuildGrid();
    void BuildControls();
    QLabel* Caption(const QString& text, int left, int top);
    QPushButton* Button(const char* name, const QString& text, int left, int top, int width);
    void CellEdited(QTableWidgetItem* item);

    // Lum82View
    std::string SaveFileName() override;
    std::string OpenFileName() override;
    void ShowGrid() override;
    void ShowPage(int page) override;
    void SetBusy(bool busy) override;
    bool ShowTick() override;
    void RefreshConnection() override;
    void ShowLoadedPath(const std::string& path) override;

    mq::AppContext& context_;
    mq::Lum82Service service_;
    std::unique_ptr<mq::E82Dialogs> qtDialogs_;
    mq::E82Dialogs* dialogs_;
    bool mirroring_ = false;
};
