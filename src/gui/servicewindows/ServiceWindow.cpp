// The LUMETRA-82 service window: its controls, and the handlers that hand each click to the
// service procedures or to the key, readings and serial-number routines of the core.
#include "servicewindows/ServiceWindow.h"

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
#include "servicewindows/ServicePictures.h"
#include "servicewindows/UpDownArrows.h"
#include "servicewindows/WavelengthEditor.h"
#include "shell/AppContext.h"

namespace {

constexpr int kCellWidth = 26;
constexpr int kCellHeight = 19;
constexpr int kTickMs = 1300;

// The real dialogs SaveEEPROM and LoadEEPROM.
class QtE82Dialogs : public mq::E82Dialogs {
  public:
    QtE82Dialogs(QFileDialog* save, QFileDialog* open) : save_(save), open_(open) {}
    std::string saveFileName() override { return runDialog(save_); }
    std::string openFileName() override { return runDialog(open_); }

  private:
    static std::string runDialog(QFileDialog* dialog) {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
            return {};
        }
        return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
    }
    QFileDialog* save_;
    QFileDialog* open_;
};

}  // namespace

ServiceWindow::ServiceWindow(mq::AppContext& context)
    : context_(context), service_(context, *this) {
    setObjectName("Lum82");
    setWindowTitle("LUMETRA-82");
    ConnexioCalib = new QLabel(this);
    ConnexioCalib->setObjectName("ConnexioCalib");
    ConnexioCalib->setAutoFillBackground(true);
    ConnexioCalib->setGeometry(8, 8, 120, 17);
    SerialCalib = new QLabel(this);
    SerialCalib->setObjectName("SerialCalib");
    SerialCalib->setGeometry(8, 28, 200, 17);
    buildGrid();
    buildControls();
    qtDialogs_ = std::make_unique<QtE82Dialogs>(SaveEEPROM, LoadEEPROM);
    dialogs_ = qtDialogs_.get();
    setFixedSize(780, 520);
}

ServiceWindow::~ServiceWindow() = default;

void ServiceWindow::setDialogs(mq::E82Dialogs* dialogs) {
    dialogs_ = dialogs != nullptr ? dialogs : qtDialogs_.get();
}

QLabel* ServiceWindow::caption(const QString& text, int left, int top) {
    auto* label = new QLabel(text, this);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* ServiceWindow::button(const char* name, const QString& text, int left, int top,
                                   int width) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setGeometry(left, top, width, 25);
    return button;
}

void ServiceWindow::buildGrid() {
    EepromHeading = caption("EEPROM", 8, 52);
    EepromHeading->setObjectName("EepromHeading");
    QFont bold = EepromHeading->font();
    bold.setBold(true);
    EepromHeading->setFont(bold);
    EepromHeading->adjustSize();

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
    EEPROM->setEditTriggers(QAbstractItemView::AllEditTriggers);
    const QBrush headerBrush = palette().button();
    for (int i = 0; i < mq::EepromGrid::kSide; ++i) {
        for (int j = 0; j < mq::EepromGrid::kSide; ++j) {
            auto* item = new QTableWidgetItem();
            item->setTextAlignment(Qt::AlignCenter);
            if (i == 0 || j == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(headerBrush);
            }
            EEPROM->setItem(i, j, item);
        }
    }
    for (int c = 1; c < mq::EepromGrid::kSide; ++c) {
        EEPROM->item(0, c)->setText(QString::fromStdString(mq::EepromGrid::columnHeader(c)));
    }
    for (int r = 1; r < mq::EepromGrid::kSide; ++r) {
        EEPROM->item(r, 0)->setText(QString::fromStdString(mq::EepromGrid::rowHeader(r)));
    }
    showGrid();
    connect(EEPROM, &QTableWidget::itemChanged, this, &ServiceWindow::cellEdited);
}

void ServiceWindow::buildControls() {
    const int x = 480;
    caption("Page", x, 76);
    PageBox = new QComboBox(this);
    PageBox->setObjectName("Page");
    for (int page = 0; page <= mq::kLastPage; ++page) {
        PageBox->addItem(QString::number(page));
    }
    PageBox->setGeometry(x + 40, 72, 64, 22);
    connect(PageBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { service_.pagePicked(index); });
    ReadEEPROM = button("ReadEEPROM", "Read", x, 104, 75);
    WriteEEPROM = button("WriteEEPROM", "Write", x + 85, 104, 75);
    TickOk = new QLabel(this);
    TickOk->setObjectName("TickOk");
    TickOk->setGeometry(x + 170, 104, 25, 25);
    Save = button("Save", "Save", x, 140, 75);
    Load = button("Load", "Load", x + 85, 140, 75);
    PathEpr = new QLineEdit(this);
    PathEpr->setObjectName("PathEpr");
    PathEpr->setReadOnly(true);
    PathEpr->setGeometry(x, 172, 290, 21);
    PathEpr->hide();
    Button5 = button("Button5", "Init Quick EEPROM", x, 204, 160);

    Keyboard = new QGroupBox("KEYBOARD", this);
    Keyboard->setObjectName("Keyboard");
    Keyboard->setGeometry(x, 240, 290, 70);
    auto keyButton = [this](const char* name, const char* text, int left, int width) {
        auto* button = new QPushButton(text, Keyboard);
        button->setObjectName(name);
        button->setGeometry(left, 30, width, 25);
        connect(button, &QPushButton::clicked, this, [this, button] { onKey(button); });
        return button;
    };
    Menu = keyButton("Menu", "MENU", 10, 60);
    StoRcl = keyButton("StoRcl", "STO/RCL", 76, 70);
    Sel = keyButton("Sel", "SEL", 152, 50);
    UpDown1 = new mq::UpDownArrows(Keyboard);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setGeometry(220, 18, 24, 44);
    connect(UpDown1, &mq::UpDownArrows::clicked, this, &ServiceWindow::onArrow);

    caption("Temperature", x, 326);
    Temperatura = new QLineEdit(this);
    Temperatura->setObjectName("Temperatura");
    Temperatura->setGeometry(x + 90, 322, 80, 21);
    caption("Batt. Voltage", x, 354);
    Battery = new QLineEdit(this);
    Battery->setObjectName("Battery");
    Battery->setGeometry(x + 90, 350, 80, 21);
    ReadValues = button("ReadValues", "Read", x + 180, 334, 75);

    const int y = 440;
    caption("Get Time from PC", 8, y);
    TimeButton = button("TimeButton", "", 8, y + 20, 40);
    TimeButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    caption("Serial Number", 140, y);
    SerialPart1 = new QLineEdit(this);
    SerialPart1->setObjectName("SerialPart1");
    SerialPart1->setGeometry(140, y + 22, 80, 21);
    SerialPart2 = new QLineEdit(this);
    SerialPart2->setObjectName("SerialPart2");
    SerialPart2->setGeometry(226, y + 22, 60, 21);
    WriteSerialN = button("WriteSerialN", "WriteSerialN", 296, y + 20, 100);
    caption("Wavelengths", x, y);
    WLButtonEdit = button("WLButtonEdit", "EDIT", x, y + 20, 75);

    SaveEEPROM = new QFileDialog(this, "Save");
    SaveEEPROM->setObjectName("SaveEEPROM");
    SaveEEPROM->setAcceptMode(QFileDialog::AcceptSave);
    SaveEEPROM->setNameFilter("Lum82 EEPROM (*.e82)");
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

    Timer4 = new QTimer(this);
    Timer4->setObjectName("Timer4");
    Timer4->setInterval(kTickMs);
    connect(Timer4, &QTimer::timeout, this, &ServiceWindow::onTickExpired);

    connect(ReadEEPROM, &QPushButton::clicked, this, &ServiceWindow::onReadPage);
    connect(WriteEEPROM, &QPushButton::clicked, this, &ServiceWindow::onWritePage);
    connect(Save, &QPushButton::clicked, this, &ServiceWindow::onSaveImage);
    connect(Load, &QPushButton::clicked, this, &ServiceWindow::onLoadImage);
    connect(Button5, &QPushButton::clicked, this, &ServiceWindow::onQuickInit);
    connect(ReadValues, &QPushButton::clicked, this, &ServiceWindow::onReadValues);
    connect(TimeButton, &QPushButton::clicked, this, &ServiceWindow::onSetInstrumentClock);
    connect(WriteSerialN, &QPushButton::clicked, this, &ServiceWindow::onWriteSerial);
    connect(WLButtonEdit, &QPushButton::clicked, this, &ServiceWindow::WLButtonEditClick);
}

void ServiceWindow::cellEdited(QTableWidgetItem* item) {
    if (!mirroring_) {
        service_.grid().setCell(item->column(), item->row(), item->text().toStdString());
    }
}

// --- handlers ---------------------------------------------------------------------------

void ServiceWindow::onReadPage() {
    service_.readPageIntoGrid();
}

void ServiceWindow::onWritePage() {
    service_.writeGridPage();
}

void ServiceWindow::onTickExpired() {
    TickOk->clear();
    Timer4->stop();
}

void ServiceWindow::onSaveImage() {
    service_.saveImageFile();
}

void ServiceWindow::onLoadImage() {
    service_.loadImageFile();
}

void ServiceWindow::onQuickInit() {
    service_.quickInitAndSetClock();
}

void ServiceWindow::initQuickEEPROM() {
    service_.initQuickEEPROM();
}

void ServiceWindow::onKey(QObject* sender) {
    if (sender == Menu) {
        service_.key(mq::key::kMenu);
    } else if (sender == Sel) {
        service_.key(mq::key::kSel);
    } else if (sender == StoRcl) {
        service_.key(mq::key::kStoRcl);
    }
}

void ServiceWindow::onArrow(bool up) {
    service_.key(up ? mq::key::kUp : mq::key::kDown);
}

void ServiceWindow::onKeyHoldPressed() {
    service_.keyHold(true);
}

void ServiceWindow::onKeyHoldReleased() {
    service_.keyHold(false);
}

void ServiceWindow::onReadValues() {
    const std::optional<mq::Readings> readings = service_.readValues();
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
    Temperatura->setText(QString::fromStdString(mq::temperatureText(readings->temperature)));
    Battery->setText(QString::fromStdString(mq::batteryText(readings->battery)));
}

void ServiceWindow::onSetInstrumentClock() {
    service_.setInstrumentClock();
}

void ServiceWindow::onWriteSerial() {
    const std::string serial = (SerialPart1->text() + SerialPart2->text()).toStdString();
    if (!service_.serialAccepted(serial)) {
        return;
    }
    SerialPart2->clear();
    service_.writeSerialNumber(serial);
}

void ServiceWindow::WLButtonEditClick() {
    if (wavelengthEditor_ != nullptr) {
        wavelengthEditor_->exec();
    }
}

// --- Lum82View ---------------------------------------------------------------------------

std::string ServiceWindow::saveFileName() {
    return dialogs_->saveFileName();
}

std::string ServiceWindow::openFileName() {
    return dialogs_->openFileName();
}

void ServiceWindow::showGrid() {
    mirroring_ = true;
    for (int r = 1; r < mq::EepromGrid::kSide; ++r) {
        for (int c = 1; c < mq::EepromGrid::kSide; ++c) {
            EEPROM->item(r, c)->setText(QString::fromStdString(service_.grid().cell(c, r)));
        }
    }
    mirroring_ = false;
}

void ServiceWindow::showPage(int page) {
    PageBox->setCurrentIndex(page);
}

void ServiceWindow::setBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

bool ServiceWindow::showTick() {
    QPixmap tick;
    if (!mq::loadServicePicture(context_, "ok.bmp", tick)) {
        return false;
    }
    TickOk->setPixmap(tick);
    // A write while the tick shows restarts nothing: it goes 1300 ms after the first start.
    if (!Timer4->isActive()) {
        Timer4->start();
    }
    return true;
}

void ServiceWindow::refreshConnection() {
    if (refresh_) {
        refresh_();
    }
}

void ServiceWindow::showLoadedPath(const std::string& path) {
    const QString full = QFile::decodeName(QByteArray::fromStdString(path));
    PathEpr->setVisible(true);
    PathEpr->setText(full.left(20) + " {...} " + full.right(20));
}
