// The LUMETRA-82 service window: its controls, and the handlers that hand each click to the
// service procedures or to the key, readings and serial-number routines of the core.
#include "service/TLum82.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

#include "service/EepromPages.h"
#include "service/PanelKeys.h"
#include "service/ServicePictures.h"
#include "service/TWLEditor.h"
#include "service/UpDownArrows.h"
#include "shell/AppContext.h"
#include "shell/TForm1.h"
#include "shell/Windows.h"

namespace {

// One grid cell in pixels; the grid is sized for 17 of each plus 4, 26 × 17 + 4 = 446 wide and 19
// × 17 + 4 = 327 high, so it needs no scroll bar.
constexpr int kCellWidth = 26;
constexpr int kCellHeight = 19;
// How long the tick stays after a write, in milliseconds.
constexpr int kTickMs = 1300;

// The real dialogs SaveEEPROM and LoadEEPROM.
class QtE82Dialogs : public mq::E82Dialogs {
  public:
    // Holds the window's two file dialogs without owning them; both are children of the window and
    // live as long as it does.
    QtE82Dialogs(QFileDialog* save, QFileDialog* open) : save_(save), open_(open) {}
    std::string SaveFileName() override { return Run(save_); }
    std::string OpenFileName() override { return Run(open_); }

  private:
    // An empty string stands for a cancel or for no file chosen; the chosen name is converted to
    // the file system's 8-bit encoding by QFile::encodeName.
    static std::string Run(QFileDialog* dialog) {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
            return {};
        }
        return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
    }
    QFileDialog* save_;
    QFileDialog* open_;
};

}  // namespace

// service_ is built with this window as its view before any control exists. BuildGrid must come
// after it because ShowGrid reads service_.Grid(). The dialogs wrapper must come after
// BuildControls, which creates SaveEEPROM and LoadEEPROM.
TLum82::TLum82(mq::AppContext& context) : context_(context), service_(context, *this) {
    setObjectName("Lum82");
    setWindowTitle("LUMETRA-82");
    ConnexioCalib = new QLabel(this);
    ConnexioCalib->setObjectName("ConnexioCalib");
    // Fills its background, so a colour set through its palette shows behind the text.
    ConnexioCalib->setAutoFillBackground(true);
    ConnexioCalib->setGeometry(8, 8, 120, 17);
    SerialCalib = new QLabel(this);
    SerialCalib->setObjectName("SerialCalib");
    SerialCalib->setGeometry(8, 28, 200, 17);
    BuildGrid();
    BuildControls();
    qtDialogs_ = std::make_unique<QtE82Dialogs>(SaveEEPROM, LoadEEPROM);
    dialogs_ = qtDialogs_.get();
    setFixedSize(780, 520);
}

TLum82::~TLum82() = default;

// Null falls back to the real dialogs, so dialogs_ is never left null.
void TLum82::SetDialogs(mq::E82Dialogs* dialogs) {
    dialogs_ = dialogs != nullptr ? dialogs : qtDialogs_.get();
}

// adjustSize runs after the text is set, so the label is as wide as its text.
QLabel* TLum82::Caption(const QString& text, int left, int top) {
    auto* label = new QLabel(text, this);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Every button built here is 25 pixels high; only the width varies.
QPushButton* TLum82::Button(const char* name, const QString& text, int left, int top, int width) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setGeometry(left, top, width, 25);
    return button;
}

void TLum82::BuildGrid() {
    EepromHeading = Caption("EEPROM", 8, 52);
    EepromHeading->setObjectName("EepromHeading");
    QFont bold = EepromHeading->font();
    bold.setBold(true);
    EepromHeading->setFont(bold);
    EepromHeading->adjustSize();

    // Row 0 and column 0 hold the headers, so the table's own headers are hidden below.
    EEPROM = new QTableWidget(mq::EepromGrid::kSide, mq::EepromGrid::kSide, this);
    EEPROM->setObjectName("EEPROM");
    EEPROM->horizontalHeader()->hide();
    EEPROM->verticalHeader()->hide();
    EEPROM->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    EEPROM->verticalHeader()->setDefaultSectionSize(kCellHeight);
    EEPROM->setGeometry(8, 72, kCellWidth * 17 + 4, kCellHeight * 17 + 4);
    EEPROM->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EEPROM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EEPROM->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Any trigger, typing included, opens a cell for editing.
    EEPROM->setEditTriggers(QAbstractItemView::AllEditTriggers);
    const QBrush headerBrush = palette().button();
    for (int i = 0; i < mq::EepromGrid::kSide; ++i) {
        for (int j = 0; j < mq::EepromGrid::kSide; ++j) {
            auto* item = new QTableWidgetItem();
            item->setTextAlignment(Qt::AlignCenter);
            // Header cells are only enabled, neither editable nor selectable, and are painted with
            // the palette's button brush.
            if (i == 0 || j == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(headerBrush);
            }
            EEPROM->setItem(i, j, item);
        }
    }
    // The headers are filled before itemChanged is connected, so these texts never reach
    // CellEdited.
    for (int c = 1; c < mq::EepromGrid::kSide; ++c) {
        EEPROM->item(0, c)->setText(QString::fromStdString(mq::EepromGrid::ColumnHeader(c)));
    }
    for (int r = 1; r < mq::EepromGrid::kSide; ++r) {
        EEPROM->item(r, 0)->setText(QString::fromStdString(mq::EepromGrid::RowHeader(r)));
    }
    // The first fill from the service's grid, done under mirroring_.
    ShowGrid();
    connect(EEPROM, &QTableWidget::itemChanged, this, &TLum82::CellEdited);
}

void TLum82::BuildControls() {
    const int x = 480;
    Caption("Page", x, 76);
    Page = new QComboBox(this);
    Page->setObjectName("Page");
    // One item per page from 0 to kLastPage, so an item's index equals its page number; ShowPage
    // relies on that.
    for (int page = 0; page <= mq::kLastPage; ++page) {
        Page->addItem(QString::number(page));
    }
    Page->setGeometry(x + 40, 72, 64, 22);
    // The signal is connected after the items are added, so filling the box fires nothing.
    // currentIndexChanged also fires when ShowPage changes the index, so the service hears of that
    // page too.
    connect(Page, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { service_.PagePicked(index); });
    ReadEEPROM = Button("ReadEEPROM", "Read", x, 104, 75);
    WriteEEPROM = Button("WriteEEPROM", "Write", x + 85, 104, 75);
    TickOk = new QLabel(this);
    TickOk->setObjectName("TickOk");
    TickOk->setGeometry(x + 170, 104, 25, 25);
    Save = Button("Save", "Save", x, 140, 75);
    Load = Button("Load", "Load", x + 85, 140, 75);
    PathEpr = new QLineEdit(this);
    PathEpr->setObjectName("PathEpr");
    PathEpr->setReadOnly(true);
    PathEpr->setGeometry(x, 172, 290, 21);
    // Hidden until ShowLoadedPath has a path to show.
    PathEpr->hide();
    Button5 = Button("Button5", "Init Quick EEPROM", x, 204, 160);

    Keyboard = new QGroupBox("KEYBOARD", this);
    Keyboard->setObjectName("Keyboard");
    Keyboard->setGeometry(x, 240, 290, 70);
    // Key buttons are children of the Keyboard box, so their positions count from its corner; each
    // click hands its own button to KeyClick.
    auto keyButton = [this](const char* name, const char* text, int left, int width) {
        auto* button = new QPushButton(text, Keyboard);
        button->setObjectName(name);
        button->setGeometry(left, 30, width, 25);
        connect(button, &QPushButton::clicked, this, [this, button] { KeyClick(button); });
        return button;
    };
    Menu = keyButton("Menu", "MENU", 10, 60);
    StoRcl = keyButton("StoRcl", "STO/RCL", 76, 70);
    Sel = keyButton("Sel", "SEL", 152, 50);
    UpDown1 = new mq::UpDownArrows(Keyboard);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setGeometry(220, 18, 24, 44);
    // Clicked carries true for the up arrow and false for the down one.
    connect(UpDown1, &mq::UpDownArrows::Clicked, this, &TLum82::UpDown1Click);

    Caption("Temperature", x, 326);
    Temperatura = new QLineEdit(this);
    Temperatura->setObjectName("Temperatura");
    Temperatura->setGeometry(x + 90, 322, 80, 21);
    Caption("Batt. Voltage", x, 354);
    Battery = new QLineEdit(this);
    Battery->setObjectName("Battery");
    Battery->setGeometry(x + 90, 350, 80, 21);
    ReadValues = Button("ReadValues", "Read", x + 180, 334, 75);

    const int y = 440;
    Caption("Get Time from PC", 8, y);
    // No text, only the style's standard reload icon.
    TimeButton = Button("TimeButton", "", 8, y + 20, 40);
    TimeButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Caption("Serial Number", 140, y);
    SerialPart1 = new QLineEdit(this);
    SerialPart1->setObjectName("SerialPart1");
    SerialPart1->setGeometry(140, y + 22, 80, 21);
    SerialPart2 = new QLineEdit(this);
    SerialPart2->setObjectName("SerialPart2");
    SerialPart2->setGeometry(226, y + 22, 60, 21);
    WriteSerialN = Button("WriteSerialN", "WriteSerialN", 296, y + 20, 100);
    Caption("Wavelengths", x, y);
    WLButtonEdit = Button("WLButtonEdit", "EDIT", x, y + 20, 75);

    // Both dialogs are made once here and run again on each Save or Load through QtE82Dialogs.
    SaveEEPROM = new QFileDialog(this, "Save");
    SaveEEPROM->setObjectName("SaveEEPROM");
    SaveEEPROM->setAcceptMode(QFileDialog::AcceptSave);
    SaveEEPROM->setNameFilter("Lum82 EEPROM (*.e82)");
    // EEPROM is offered as the default file name.
    SaveEEPROM->selectFile("EEPROM");
    LoadEEPROM = new QFileDialog(this, "Open");
    LoadEEPROM->setObjectName("LoadEEPROM");
    LoadEEPROM->setAcceptMode(QFileDialog::AcceptOpen);
    LoadEEPROM->setFileMode(QFileDialog::ExistingFile);
    // The filter reads "Lumetra82 EEPROM (*.e82)" but matches "*e82": Qt takes the last
    // parentheses as the patterns and, with the details hidden, shows only the text before them.
    LoadEEPROM->setOption(QFileDialog::HideNameFilterDetails);
    LoadEEPROM->setNameFilter("Lumetra82 EEPROM (*.e82) (*e82)");
    LoadEEPROM->selectFile("EEPROM.e82");

    // Repeats every 1300 ms until Timer4Timer stops it, so each start clears the tick once.
    Timer4 = new QTimer(this);
    Timer4->setObjectName("Timer4");
    Timer4->setInterval(kTickMs);
    connect(Timer4, &QTimer::timeout, this, &TLum82::Timer4Timer);

    connect(ReadEEPROM, &QPushButton::clicked, this, &TLum82::ReadEEPROMClick);
    connect(WriteEEPROM, &QPushButton::clicked, this, &TLum82::WriteEEPROMClick);
    connect(Save, &QPushButton::clicked, this, &TLum82::SaveClick);
    connect(Load, &QPushButton::clicked, this, &TLum82::LoadClick);
    connect(Button5, &QPushButton::clicked, this, &TLum82::Button5Click);
    connect(ReadValues, &QPushButton::clicked, this, &TLum82::ReadValuesClick);
    connect(TimeButton, &QPushButton::clicked, this, &TLum82::TimeButtonClick);
    connect(WriteSerialN, &QPushButton::clicked, this, &TLum82::WriteSerialNClick);
    connect(WLButtonEdit, &QPushButton::clicked, this, &TLum82::WLButtonEditClick);
}

// Writes an edited cell back to the service's grid, which takes column then row where the table
// takes row then column. It is skipped while ShowGrid fills the table, since those changes would
// otherwise come back as edits.
void TLum82::CellEdited(QTableWidgetItem* item) {
    if (!mirroring_) {
        service_.Grid().SetCell(item->column(), item->row(), item->text().toStdString());
    }
}

// --- handlers ---------------------------------------------------------------------------

void TLum82::ReadEEPROMClick() {
    service_.ReadEEPROM();
}

void TLum82::WriteEEPROMClick() {
    service_.WriteEEPROM();
}

// Clears the tick and stops the timer, so the timer fires once per start.
void TLum82::Timer4Timer() {
    TickOk->clear();
    Timer4->stop();
}

void TLum82::SaveClick() {
    service_.Save();
}

void TLum82::LoadClick() {
    service_.Load();
}

void TLum82::Button5Click() {
    service_.Button5();
}

void TLum82::InitQuickEEPROM() {
    service_.InitQuickEEPROM();
}

// Compares the sender pointer with the three keys; any other sender sends nothing.
void TLum82::KeyClick(QObject* sender) {
    if (sender == Menu) {
        service_.Key(mq::key::kMenu);
    } else if (sender == Sel) {
        service_.Key(mq::key::kSel);
    } else if (sender == StoRcl) {
        service_.Key(mq::key::kStoRcl);
    }
}

// true sends the up key and false the down key.
void TLum82::UpDown1Click(bool up) {
    service_.Key(up ? mq::key::kUp : mq::key::kDown);
}

// Reports the start of a hold; Button3MouseUp reports its end.
void TLum82::Button3MouseDown() {
    service_.KeyHold(true);
}

void TLum82::Button3MouseUp() {
    service_.KeyHold(false);
}

// nullopt leaves both fields as they were; an answer fills them with the texts made by
// TemperatureText and BatteryText.
void TLum82::ReadValuesClick() {
    const std::optional<mq::Readings> readings = service_.ReadValues();
    if (!readings) {
        return;
    }
    // Without an answer the fields are emptied: an old reading, or 0.0 ºC, would pass for a
    // measurement.
    if (!readings->answered) {
        Temperatura->clear();
        Battery->clear();
        return;
    }
    Temperatura->setText(QString::fromStdString(mq::TemperatureText(readings->temperature)));
    Battery->setText(QString::fromStdString(mq::BatteryText(readings->battery)));
}

void TLum82::TimeButtonClick() {
    service_.TimeButton();
}

// The two fields are joined with no separator, so "AB12" and "345" give "AB12345". A rejected
// serial leaves both fields untouched; an accepted one clears only the second field before it is
// written.
void TLum82::WriteSerialNClick() {
    const std::string serial = (SerialPart1->text() + SerialPart2->text()).toStdString();
    if (!service_.SerialAccepted(serial)) {
        return;
    }
    SerialPart2->clear();
    service_.WriteSerialN(serial);
}

// WLEditor is the program-wide reference; the editor opens modally, and nothing happens while it
// is null.
void TLum82::WLButtonEditClick() {
    if (WLEditor != nullptr) {
        WLEditor->exec();
    }
}

// --- Lum82View ---------------------------------------------------------------------------

std::string TLum82::SaveFileName() {
    return dialogs_->SaveFileName();
}

std::string TLum82::OpenFileName() {
    return dialogs_->OpenFileName();
}

// Copies cells 1 to kSide − 1 on both axes from the service's grid and leaves the header row and
// column alone. mirroring_ keeps the itemChanged signals this causes from being written back.
void TLum82::ShowGrid() {
    mirroring_ = true;
    for (int r = 1; r < mq::EepromGrid::kSide; ++r) {
        for (int c = 1; c < mq::EepromGrid::kSide; ++c) {
            EEPROM->item(r, c)->setText(QString::fromStdString(service_.Grid().Cell(c, r)));
        }
    }
    mirroring_ = false;
}

// Changing the index fires currentIndexChanged, which calls PagePicked; setting the page already
// shown fires nothing.
void TLum82::ShowPage(int page) {
    Page->setCurrentIndex(page);
}

// Qt stacks override cursors, so every SetBusy(true) needs its own SetBusy(false) to bring the
// normal cursor back.
void TLum82::SetBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

// When the picture cannot be loaded this returns false with the tick and timer unchanged;
// LoadServicePicture has already shown the error box.
bool TLum82::ShowTick() {
    QPixmap tick;
    if (!mq::LoadServicePicture(context_, "ok.bmp", tick)) {
        return false;
    }
    TickOk->setPixmap(tick);
    // A write while the tick shows restarts nothing: it goes 1300 ms after the first start.
    if (!Timer4->isActive()) {
        Timer4->start();
    }
    return true;
}

// Asks the main window to redo its connection status, if the main window exists.
void TLum82::RefreshConnection() {
    if (Form1 != nullptr) {
        Form1->ConnectionStatus();
    }
}

// Shows the first and last 20 characters with " {...} " between them, so a 50-character path shows
// characters 1 to 20 and 31 to 50.
void TLum82::ShowLoadedPath(const std::string& path) {
    const QString full = QFile::decodeName(QByteArray::fromStdString(path));
    PathEpr->setVisible(true);
    PathEpr->setText(full.left(20) + " {...} " + full.right(20));
}
