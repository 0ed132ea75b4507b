// The LUMETRA-82 service window: its controls, and the handlers that hand each click to the
// service procedures or to the key, readings and serial-number routines of the core.
#include "servicewindows/ServiceWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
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
#include <QToolButton>
#include <algorithm>

#include "ControlNames.h"
#include "device/JobRunner.h"
#include "device/OnGuiThread.h"
#include "language/CoreTexts.h"
#include "mainwindow/PlainText.h"
#include "mainwindow/WidgetColours.h"
#include "program/AppContext.h"
#include "service/EepromPages.h"
#include "service/PanelKeys.h"
#include "servicewindows/CloseQuestion.h"
#include "servicewindows/EnterKey.h"
#include "servicewindows/ServicePictures.h"
#include "servicewindows/UpDownArrows.h"
#include "servicewindows/WavelengthEditor.h"
#include "texts/ConnectionTexts.h"

namespace controls = mq::names::serviceControls;

namespace {

// One grid cell in pixels; the grid's geometry takes 17 of each plus 4, 26 × 17 + 4 = 446 by 19 ×
// 17 + 4 = 327, so it needs no scroll bar.
constexpr int kCellWidth = 26;
constexpr int kCellHeight = 19;
// How long the tick stays after a write, in milliseconds.
constexpr int kTickMs = 1300;
constexpr int kRightColumn = 480;    // where the controls right of the grid begin
constexpr int kStateBarWidth = 120;  // the connection bar's width for the usual states
constexpr int kWindowWidth = 780;    // the window's width while every text fits in it
constexpr int kWindowHeight = 520;
constexpr int kKeyboardWidth = 290;  // the instrument keys' box, while its keys fit
constexpr int kReadValuesTop = 334;  // the readings' Read button beside their fields

// The connection bar keeps its width and grows for a longer state, so none is cut off.
void fitStateBar(QLabel* bar) {
    // The width is the text's size hint plus 8 pixels but never under 120: a text needing 150
    // makes the bar 158 wide, and a short one leaves it at 120. The height is kept.
    bar->resize(std::max(kStateBarWidth, bar->sizeHint().width() + 8), bar->height());
}

// The real dialogs saveDialog_ and loadDialog_.
class QtE82Dialogs : public mq::E82Dialogs {
  public:
    // Holds the window's file dialogs without owning them; both are children of the window.
    QtE82Dialogs(QFileDialog* save, QFileDialog* open) : save_(save), open_(open) {}
    std::string saveFileName() override { return runDialog(save_); }
    std::string openFileName() override { return runDialog(open_); }

  private:
    // An empty string stands for a cancel or for no file chosen; the name is converted to the file
    // system's 8-bit encoding by QFile::encodeName.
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

// The connection bar and the serial label come first, then the grid and the other controls.
// noDefaultButton runs after all of them because it only reaches buttons that already exist. The
// dialogs wrapper comes after buildControls, which creates saveDialog_ and loadDialog_.
ServiceWindow::ServiceWindow(mq::AppContext& context, mq::JobRunner& jobs)
    : context_(context), service_(context, *this), jobs_(jobs) {
    setObjectName(controls::kWindow);
    texts_.title(this, QT_TRANSLATE_NOOP("ServiceWindow", "LUMETRA-82"));
    // Until the main window's first search has ended nothing is known about the connection.
    connectionState_ = mq::plainLabel(new QLabel(mq::coreText(mq::kLookingText), this));
    connectionState_->setObjectName(controls::kConnectionLine);
    // Fills its background, so the colour that showConnection sets through setBackground shows.
    connectionState_->setAutoFillBackground(true);
    connectionState_->setGeometry(8, 8, kStateBarWidth, 17);
    fitStateBar(connectionState_);
    serialLabel_ = mq::plainLabel(new QLabel(this));
    serialLabel_->setObjectName(controls::kSerial);
    serialLabel_->setGeometry(8, 28, 200, 17);
    buildGrid();
    buildControls();
    mq::noDefaultButton(this);
    qtDialogs_ = std::make_unique<QtE82Dialogs>(saveDialog_, loadDialog_);
    dialogs_ = qtDialogs_.get();
    setFixedSize(kWindowWidth, kWindowHeight);
}

ServiceWindow::~ServiceWindow() = default;

// Null falls back to the real dialogs, so dialogs_ is never left null.
void ServiceWindow::setDialogs(mq::E82Dialogs* dialogs) {
    dialogs_ = dialogs != nullptr ? dialogs : qtDialogs_.get();
}

// Places the controls whose left edge depends on the width of translated texts. It runs once the
// controls exist and again on every language change; kGap is the 6 pixels between neighbours.
void ServiceWindow::layOutRows() {
    constexpr int kGap = 6;
    // The page's number right of its caption.
    pageBox_->move(std::max(kRightColumn + 40, pageCaption_->geometry().right() + 1 + kGap),
                   pageBox_->y());
    // The keys side by side, each as wide as its legend needs, the arrows after them; the box
    // grows to the right when they need more than its width.
    int left = 10;
    // With the starting widths, MENU sits at 10 and ends at 69, so STO/RCL goes to 76 and ends at
    // 145. SEL then goes to 152 and ends at 201, leaving left at 208.
    for (QPushButton* key : {menuKey_, storeRecallKey_, selectKey_}) {
        key->move(left, key->y());
        left = key->geometry().right() + 1 + kGap;
    }
    // The arrows stay at 220 unless the keys push them further: with left 208 this gives max(220,
    // 216) = 220. The box keeps its 290 unless the arrows' right edge plus 20 goes past it.
    arrowKeys_->move(std::max(220, left + 8), arrowKeys_->y());
    keyboard_->resize(std::max(kKeyboardWidth, arrowKeys_->geometry().right() + 1 + 20),
                      keyboard_->height());
    // Write right of Read and the tick after it, Load right of Save, however wide the language
    // makes the buttons.
    const auto rightOf = [](const QWidget* left, QWidget* right, int least) {
        // Moves right to least or to 10 pixels past left's right edge, whichever is further. Read
        // at 480, 75 wide, ends at 554, so Write goes to max(565, 565) = 565.
        right->move(std::max(least, left->geometry().right() + 1 + 10), right->y());
    };
    rightOf(readPageButton_, writePageButton_, kRightColumn + 85);
    rightOf(writePageButton_, tick_, kRightColumn + 170);
    rightOf(saveButton_, loadButton_, kRightColumn + 85);
    // The readings' fields right of the longer caption, the Read button right of the fields.
    const int fieldsLeft =
        std::max({kRightColumn + 90, temperatureCaption_->geometry().right() + 1 + kGap,
                  batteryCaption_->geometry().right() + 1 + kGap});
    // Both fields share one left edge, at least 570 and 6 pixels past the wider caption, so they
    // stay aligned with each other.
    temperature_->move(fieldsLeft, temperature_->y());
    battery_->move(fieldsLeft, battery_->y());
    // Beside them where it fits in the window, else under them.
    const int readLeft = std::max(kRightColumn + 180, fieldsLeft + temperature_->width() + 10);
    // The window's right margin is 8 pixels. With fieldsLeft 570 the button goes to 660 and ends
    // at 735 ≤ 772, so it stays beside the fields. With fieldsLeft 620 it would need 710 + 75 =
    // 785, so it drops to 6 pixels under the battery field, at 377.
    if (readLeft + readValuesButton_->width() <= kWindowWidth - 8) {
        readValuesButton_->move(readLeft, kReadValuesTop);
    } else {
        readValuesButton_->move(fieldsLeft, battery_->geometry().bottom() + 1 + kGap);
    }
    // The serial number's caption, fields and button right of the clock's caption.
    const int shift = std::max(0, clockCaption_->geometry().right() + 1 + 12 - 140);
    serialCaption_->move(140 + shift, serialCaption_->y());
    serialPart1_->move(140 + shift, serialPart1_->y());
    serialPart2_->move(226 + shift, serialPart2_->y());
    writeSerialButton_->move(296 + shift, writeSerialButton_->y());
    // The wavelengths' caption and button right of the serial number's button.
    const int editLeft =
        std::max(kRightColumn, writeSerialButton_->geometry().right() + 1 + 2 * kGap);
    // The write button at 296, 150 wide, ends at 445, which would start the edit column at 458;
    // the column stays at 480 until that value passes it.
    wavelengthsCaption_->move(editLeft, wavelengthsCaption_->y());
    wavelengthButton_->move(editLeft, wavelengthButton_->y());
    // The window grows to the right where a language's row needs more than its width, and
    // comes back when it no longer does.
    int right = 0;
    // Only visible children that are not windows count, so the file dialogs and the hidden path
    // field do not widen the window. The keyboard box's children count through the box's own
    // geometry.
    for (const QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(this)) {
            right = std::max(right, child->geometry().right() + 1);
        }
    }
    // The width is the furthest right edge plus 8, never under 780; the height stays at 520.
    setFixedSize(std::max(kWindowWidth, right + 8), kWindowHeight);
}

// texts_ takes the English text, and changeEvent calls texts_.apply() on a language change;
// adjustSize then fits the label to its text.
QLabel* ServiceWindow::caption(const char* english, int left, int top) {
    auto* label = mq::plainLabel(new QLabel(this));
    label->move(left, top);
    texts_.text(label, english);
    label->adjustSize();
    return label;
}

QPushButton* ServiceWindow::button(const char* name, const char* english, int left, int top,
                                   int width) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setGeometry(left, top, width, 25);
    // An empty English text registers nothing, which leaves the clock button with its icon only.
    if (english[0] != '\0') {
        texts_.text(button, english);
    }
    return button;
}

void ServiceWindow::buildGrid() {
    eepromHeading_ = caption(QT_TRANSLATE_NOOP("ServiceWindow", "EEPROM"), 8, 52);
    eepromHeading_->setObjectName(controls::kEepromHeading);
    QFont bold = eepromHeading_->font();
    bold.setBold(true);
    eepromHeading_->setFont(bold);
    eepromHeading_->adjustSize();

    // Row 0 and column 0 carry the headers, so the table's own headers are hidden.
    pageGrid_ = new QTableWidget(mq::EepromGrid::kSide, mq::EepromGrid::kSide, this);
    pageGrid_->setObjectName(controls::kPageGrid);
    pageGrid_->horizontalHeader()->hide();
    pageGrid_->verticalHeader()->hide();
    pageGrid_->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    pageGrid_->verticalHeader()->setDefaultSectionSize(kCellHeight);
    pageGrid_->setGeometry(8, 72, kCellWidth * 17 + 4, kCellHeight * 17 + 4);
    pageGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageGrid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Any trigger, typing included, opens a cell; exchange turns editing off while device work is
    // queued.
    pageGrid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The arrows move between the cells; Tab leaves the grid for the next control.
    pageGrid_->setTabKeyNavigation(false);
    texts_.accessibleName(pageGrid_, QT_TRANSLATE_NOOP("ServiceWindow", "EEPROM page"));
    texts_.accessibleDescription(
        pageGrid_,
        QT_TRANSLATE_NOOP(
            "ServiceWindow",
            "The chosen page's 256 bytes in hexadecimal, 16 to a row; Write sends the page"));
    const QBrush headerBrush = palette().button();
    for (int i = 0; i < mq::EepromGrid::kSide; ++i) {
        for (int j = 0; j < mq::EepromGrid::kSide; ++j) {
            auto* item = new QTableWidgetItem();
            item->setTextAlignment(Qt::AlignCenter);
            // Header cells are only enabled, neither editable nor selectable, and are painted with
            // the window palette's button brush.
            if (i == 0 || j == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(headerBrush);
            }
            pageGrid_->setItem(i, j, item);
        }
    }
    // The headers are written before itemChanged is connected, so they never reach cellEdited.
    for (int c = 1; c < mq::EepromGrid::kSide; ++c) {
        pageGrid_->item(0, c)->setText(QString::fromStdString(mq::EepromGrid::columnHeader(c)));
    }
    for (int r = 1; r < mq::EepromGrid::kSide; ++r) {
        pageGrid_->item(r, 0)->setText(QString::fromStdString(mq::EepromGrid::rowHeader(r)));
    }
    // The first fill from the service's grid; showGrid also clears unsavedEdits_.
    showGrid();
    connect(pageGrid_, &QTableWidget::itemChanged, this, &ServiceWindow::cellEdited);
}

void ServiceWindow::buildControls() {
    const int x = kRightColumn;
    pageCaption_ = caption(QT_TRANSLATE_NOOP("ServiceWindow", "&Page"), x, 76);
    pageBox_ = new QComboBox(this);
    // The caption's mnemonic moves focus to the page box; the other captions are paired with their
    // controls the same way.
    pageCaption_->setBuddy(pageBox_);
    pageBox_->setObjectName(controls::kPage);
    // One item per page from 0 to kLastPage, so an item's index is its page number; showPage
    // relies on that.
    for (int page = 0; page <= mq::kLastPage; ++page) {
        pageBox_->addItem(QString::number(page));
    }
    pageBox_->setGeometry(x + 40, 72, 64, 22);
    // Connected after the items are added, so filling the box fires nothing. pagePicked is called
    // here directly on the GUI thread, not through exchange, and is also called when showPage
    // changes the index.
    connect(pageBox_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { service_.pagePicked(index); });
    readPageButton_ =
        button(controls::kReadPage, QT_TRANSLATE_NOOP("ServiceWindow", "&Read"), x, 104, 75);
    writePageButton_ =
        button(controls::kWritePage, QT_TRANSLATE_NOOP("ServiceWindow", "&Write"), x + 85, 104, 75);
    tick_ = new QLabel(this);
    tick_->setObjectName(controls::kTick);
    tick_->setGeometry(x + 170, 104, 25, 25);
    saveButton_ = button(controls::kSave, QT_TRANSLATE_NOOP("ServiceWindow", "&Save"), x, 140, 75);
    loadButton_ =
        button(controls::kLoad, QT_TRANSLATE_NOOP("ServiceWindow", "&Load"), x + 85, 140, 75);
    imagePath_ = new QLineEdit(this);
    imagePath_->setObjectName(controls::kImagePath);
    imagePath_->setReadOnly(true);
    imagePath_->setGeometry(x, 172, 290, 21);
    // Hidden until showLoadedPath has a path to show.
    imagePath_->hide();
    quickInitButton_ =
        button(controls::kQuickInit, QT_TRANSLATE_NOOP("ServiceWindow", "&Initialise quick EEPROM"),
               x, 204, 180);

    keyboard_ = new QGroupBox(this);
    keyboard_->setObjectName(controls::kKeyboard);
    keyboard_->setGeometry(x, 240, 290, 70);
    texts_.text(keyboard_, QT_TRANSLATE_NOOP("ServiceWindow", "&KEYBOARD"));
    // Key buttons are children of keyboard_, so their positions count from its corner; each click
    // hands its own button to onKey.
    auto keyButton = [this](const char* name, const char* english, int left, int width) {
        auto* button = new QPushButton(keyboard_);
        button->setObjectName(name);
        button->setGeometry(left, 30, width, 25);
        texts_.text(button, english);
        connect(button, &QPushButton::clicked, this, [this, button] { onKey(button); });
        return button;
    };
    menuKey_ = keyButton(controls::kMenuKey, QT_TRANSLATE_NOOP("ServiceWindow", "&MENU"), 10, 60);
    storeRecallKey_ = keyButton(controls::kStoreRecallKey,
                                QT_TRANSLATE_NOOP("ServiceWindow", "ST&O/RCL"), 76, 70);
    selectKey_ =
        keyButton(controls::kSelectKey, QT_TRANSLATE_NOOP("ServiceWindow", "S&EL"), 152, 50);
    // A child of the keyboard box like the keys; its clicked signal carries true for up and false
    // for down.
    arrowKeys_ = new mq::UpDownArrows(keyboard_);
    arrowKeys_->setObjectName(controls::kArrowKeys);
    arrowKeys_->setGeometry(220, 18, 24, 44);
    // The arrows and the clock carry no text: their tooltips and spoken names say what they do.
    texts_.toolTip(arrowKeys_->up(),
                   QT_TRANSLATE_NOOP("ServiceWindow", "Press the instrument's Up key"), true);
    texts_.toolTip(arrowKeys_->down(),
                   QT_TRANSLATE_NOOP("ServiceWindow", "Press the instrument's Down key"), true);
    connect(arrowKeys_, &mq::UpDownArrows::clicked, this, &ServiceWindow::onArrow);

    temperatureCaption_ = caption(QT_TRANSLATE_NOOP("ServiceWindow", "&Temperature"), x, 326);
    temperature_ = new QLineEdit(this);
    temperatureCaption_->setBuddy(temperature_);
    temperature_->setObjectName(controls::kTemperature);
    temperature_->setGeometry(x + 90, 322, 80, 21);
    batteryCaption_ = caption(QT_TRANSLATE_NOOP("ServiceWindow", "&Battery voltage"), x, 354);
    battery_ = new QLineEdit(this);
    batteryCaption_->setBuddy(battery_);
    battery_->setObjectName(controls::kBattery);
    battery_->setGeometry(x + 90, 350, 80, 21);
    readValuesButton_ = button(controls::kReadValues, QT_TRANSLATE_NOOP("ServiceWindow", "Re&ad"),
                               x + 180, kReadValuesTop, 75);

    const int y = 440;
    clockCaption_ = caption(QT_TRANSLATE_NOOP("ServiceWindow", "&Get time from PC"), 8, y);
    // An empty text leaves this button to its icon and tooltip.
    setClockButton_ = button(controls::kSetClock, "", 8, y + 20, 40);
    clockCaption_->setBuddy(setClockButton_);
    setClockButton_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    texts_.toolTip(
        setClockButton_,
        QT_TRANSLATE_NOOP("ServiceWindow", "Set the instrument's clock to the PC's date and time"),
        true);
    serialCaption_ = caption(QT_TRANSLATE_NOOP("ServiceWindow", "Serial &number"), 140, y);
    serialPart1_ = new QLineEdit(this);
    serialCaption_->setBuddy(serialPart1_);
    serialPart1_->setObjectName(controls::kSerialPart1);
    serialPart1_->setGeometry(140, y + 22, 80, 21);
    serialPart2_ = new QLineEdit(this);
    serialPart2_->setObjectName(controls::kSerialPart2);
    serialPart2_->setGeometry(226, y + 22, 60, 21);
    writeSerialButton_ =
        button(controls::kWriteSerial, QT_TRANSLATE_NOOP("ServiceWindow", "Write serial n&umber"),
               296, y + 20, 150);
    wavelengthsCaption_ = caption(QT_TRANSLATE_NOOP("ServiceWindow", "Wavelengths"), x, y);
    wavelengthButton_ = button(controls::kEditWavelengths,
                               QT_TRANSLATE_NOOP("ServiceWindow", "E&DIT"), x, y + 20, 75);

    // Runs once every control it moves exists.
    layOutRows();

    saveDialog_ = new QFileDialog(this);
    texts_.title(saveDialog_, QT_TRANSLATE_NOOP("ServiceWindow", "Save"));
    saveDialog_->setObjectName(controls::kSaveDialog);
    saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
    // The save dialog offers EEPROM as its default name under the .e82 filter.
    saveDialog_->setNameFilter("Lum82 EEPROM (*.e82)");
    saveDialog_->selectFile("EEPROM");
    loadDialog_ = new QFileDialog(this);
    texts_.title(loadDialog_, QT_TRANSLATE_NOOP("ServiceWindow", "Open"));
    loadDialog_->setObjectName(controls::kLoadDialog);
    loadDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    loadDialog_->setFileMode(QFileDialog::ExistingFile);
    // The filter reads "Lumetra82 EEPROM (*.e82)" but matches "*e82": Qt takes the last
    // parentheses as the patterns and, with the details hidden, shows only the text before them.
    loadDialog_->setOption(QFileDialog::HideNameFilterDetails);
    loadDialog_->setNameFilter("Lumetra82 EEPROM (*.e82) (*e82)");
    loadDialog_->selectFile("EEPROM.e82");

    // Repeats until onTickExpired stops it, so each start clears the tick once.
    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName(controls::kTickTimer);
    tickTimer_->setInterval(kTickMs);
    connect(tickTimer_, &QTimer::timeout, this, &ServiceWindow::onTickExpired);

    connect(readPageButton_, &QPushButton::clicked, this, &ServiceWindow::onReadPage);
    connect(writePageButton_, &QPushButton::clicked, this, &ServiceWindow::onWritePage);
    connect(saveButton_, &QPushButton::clicked, this, &ServiceWindow::onSaveImage);
    connect(loadButton_, &QPushButton::clicked, this, &ServiceWindow::onLoadImage);
    connect(quickInitButton_, &QPushButton::clicked, this, &ServiceWindow::onQuickInit);
    connect(readValuesButton_, &QPushButton::clicked, this, &ServiceWindow::onReadValues);
    connect(setClockButton_, &QPushButton::clicked, this, &ServiceWindow::onSetInstrumentClock);
    connect(writeSerialButton_, &QPushButton::clicked, this, &ServiceWindow::onWriteSerial);
    connect(wavelengthButton_, &QPushButton::clicked, this, &ServiceWindow::WLButtonEditClick);

    // What a screen reader says beside each control's own words.
    texts_.accessibleName(readPageButton_, QT_TRANSLATE_NOOP("ServiceWindow", "Read page"));
    texts_.accessibleDescription(
        readPageButton_,
        QT_TRANSLATE_NOOP("ServiceWindow",
                          "Reads the chosen page from the instrument into the grid"));
    texts_.accessibleName(writePageButton_, QT_TRANSLATE_NOOP("ServiceWindow", "Write page"));
    texts_.accessibleDescription(
        writePageButton_,
        QT_TRANSLATE_NOOP("ServiceWindow", "Writes the grid to the chosen page of the instrument"));
    texts_.accessibleDescription(
        saveButton_,
        QT_TRANSLATE_NOOP("ServiceWindow",
                          "Saves the instrument's EEPROM pages 0 and 1 to an .e82 file"));
    texts_.accessibleDescription(
        loadButton_,
        QT_TRANSLATE_NOOP("ServiceWindow",
                          "Writes the pages of an .e82 file to the instrument's EEPROM"));
    texts_.accessibleDescription(
        quickInitButton_,
        QT_TRANSLATE_NOOP("ServiceWindow",
                          "Writes the default pages 0 and 1 and sets the instrument's clock"));
    texts_.accessibleDescription(
        menuKey_, QT_TRANSLATE_NOOP("ServiceWindow", "Presses the instrument's MENU key"));
    texts_.accessibleDescription(
        storeRecallKey_,
        QT_TRANSLATE_NOOP("ServiceWindow", "Presses the instrument's STO/RCL key"));
    texts_.accessibleDescription(
        selectKey_, QT_TRANSLATE_NOOP("ServiceWindow", "Presses the instrument's SEL key"));
    texts_.accessibleName(
        readValuesButton_,
        QT_TRANSLATE_NOOP("ServiceWindow", "Read temperature and battery voltage"));
    texts_.accessibleDescription(
        temperature_,
        QT_TRANSLATE_NOOP("ServiceWindow", "The instrument's temperature, as last read"));
    texts_.accessibleDescription(
        battery_,
        QT_TRANSLATE_NOOP("ServiceWindow", "The instrument's battery voltage, as last read"));
    texts_.accessibleName(serialPart2_,
                          QT_TRANSLATE_NOOP("ServiceWindow", "Serial number, second part"));
    texts_.accessibleDescription(
        writeSerialButton_,
        QT_TRANSLATE_NOOP("ServiceWindow",
                          "Writes the serial number of the two fields to the instrument"));
    texts_.accessibleName(wavelengthButton_,
                          QT_TRANSLATE_NOOP("ServiceWindow", "Edit wavelengths"));
    texts_.accessibleDescription(wavelengthButton_,
                                 QT_TRANSLATE_NOOP("ServiceWindow", "Opens the wavelength editor"));
    texts_.accessibleName(imagePath_, QT_TRANSLATE_NOOP("ServiceWindow", "Image file loaded"));
}

// An edit made while mirroring_ is set comes from the window itself and is ignored. A user's edit
// marks the grid unsaved and raises editCount_, which onWritePage compares.
void ServiceWindow::cellEdited(QTableWidgetItem* item) {
    if (mirroring_) {
        return;
    }
    const int column = item->column();
    const int row = item->row();
    const std::string text = item->text().toStdString();
    unsavedEdits_ = true;
    ++editCount_;
    // With no exchange queued, the service's grid is written at once on the GUI thread, column
    // before row.
    if (exchanges_ == 0) {
        service_.grid().setCell(column, row, text);
        return;
    }
    // The grid is not editable while an exchange is under way, but an edit committed just as one
    // started still reaches the grid, behind that exchange, and the window shows what it holds;
    // a read by that exchange does not replace it.
    jobs_.post([this, column, row, text] {
        service_.grid().setCell(column, row, text);
        mq::askGuiThread([this] {
            mirrorGrid();
            unsavedEdits_ = true;
        });
    });
}

// --- handlers ---------------------------------------------------------------------------

void ServiceWindow::exchange(std::function<void()> work, std::function<void()> done) {
    // The device job reads and writes the grid meanwhile: the cells take no edits until then.
    if (exchanges_++ == 0) {
        // exchanges_ counts the exchanges queued and not yet ended, and only the first one locks
        // the cells. If Read and then Write are clicked quickly the count is 2, and the cells
        // unlock only when both have ended.
        pageGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // Gives the count back. When it reaches 0, editing returns and the grid's Tab navigation,
    // spoken name and description are set again.
    const auto ended = [this] {
        if (--exchanges_ == 0) {
            pageGrid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
            // The arrows move between the cells; Tab leaves the grid for the next control.
            pageGrid_->setTabKeyNavigation(false);
            pageGrid_->setAccessibleName(texts_.translated("EEPROM page"));
            pageGrid_->setAccessibleDescription(texts_.translated(
                "The chosen page's 256 bytes in hexadecimal, 16 to a row; Write sends the page"));
        }
    };
    // The done callback runs ended before the caller's done, which may be empty.
    const bool queued =
        mq::postExchange(jobs_, context_.link, std::move(work), [ended, done = std::move(done)] {
            ended();
            if (done) {
                done();
            }
        });
    // When postExchange reports that nothing was queued, the count is given back at once, and the
    // caller's done is not run here.
    if (!queued) {
        ended();
    }
}

// This handler and those below queue their service procedure through exchange, so the click
// returns before the instrument answers.
void ServiceWindow::onReadPage() {
    exchange([this] { service_.readPageIntoGrid(); });
}

void ServiceWindow::onWritePage() {
    // Only a whole write (its tick) sends the edits; one made meanwhile is still unsent.
    const int edits = editCount_;
    // Shared by the job, which sets it, and the done callback, which reads it afterwards.
    auto whole = std::make_shared<bool>(false);
    exchange(
        [this, whole] {
            // showTick counts every tick it shows, so a count that rises during writeGridPage
            // means the write finished: 4 before and 5 after sets whole.
            const int ticks = ticksShown_;
            service_.writeGridPage();
            *whole = ticksShown_ != ticks;
        },
        [this, whole, edits] {
            // edits holds editCount_ as it was at the click. If that was 7 and a cell was edited
            // during the write, making it 8, the grid stays marked unsaved.
            if (*whole && edits == editCount_) {
                unsavedEdits_ = false;
            }
        });
}

void ServiceWindow::reject() {
    // A hidden window closes without asking; a visible one with unsent edits asks first.
    if (unsavedEdits_ && isVisible()) {
        const mq::CloseAnswer answer = mq::askBeforeClosing(
            this,
            tr("The EEPROM grid holds changes that are not written to the instrument. Write the "
               "page first? Closing without writing keeps them in the grid, unwritten, until the "
               "program ends."),
            tr("&Write page"), tr("Close &anyway"));
        // Stay returns without calling QDialog::reject, so the window stays open and the edits
        // remain.
        if (answer == mq::CloseAnswer::Stay) {
            return;
        }
        if (answer == mq::CloseAnswer::SendFirst) {
            // The write is only queued: the window closes at once, and unsavedEdits_ is cleared
            // later, when the write's done callback sees a whole write.
            onWritePage();
        }
    }
    QDialog::reject();
}

// Clears the tick and stops the timer, so it fires once per start.
void ServiceWindow::onTickExpired() {
    tick_->clear();
    tickTimer_->stop();
}

void ServiceWindow::onSaveImage() {
    exchange([this] { service_.saveImageFile(); });
}

void ServiceWindow::onLoadImage() {
    exchange([this] { service_.loadImageFile(); });
}

void ServiceWindow::onQuickInit() {
    exchange([this] { service_.quickInitAndSetClock(); });
}

void ServiceWindow::initQuickEEPROM() {
    exchange([this] { service_.initQuickEEPROM(); });
}

// The sender is compared with the three keys; any other sender queues no exchange at all.
void ServiceWindow::onKey(QObject* sender) {
    if (sender == menuKey_) {
        exchange([this] { service_.key(mq::key::kMenu); });
    } else if (sender == selectKey_) {
        exchange([this] { service_.key(mq::key::kSel); });
    } else if (sender == storeRecallKey_) {
        exchange([this] { service_.key(mq::key::kStoRcl); });
    }
}

void ServiceWindow::onArrow(bool up) {
    // up is captured by value because the job runs after the click has returned.
    exchange([this, up] { service_.key(up ? mq::key::kUp : mq::key::kDown); });
}

void ServiceWindow::onReadValues() {
    // Shared by the job, which fills it on the device thread, and by done, which shows it. If
    // nothing was queued it stays empty and the fields are untouched.
    auto readings = std::make_shared<std::optional<mq::Readings>>();
    exchange([this, readings] { *readings = service_.readValues(); },
             [this, readings] { showReadings(*readings); });
}

// nullopt leaves both fields as they were.
void ServiceWindow::showReadings(const std::optional<mq::Readings>& readings) {
    if (!readings) {
        return;
    }
    // Without an answer the fields are emptied: an old reading, or 0.0 °C, would pass for a
    // measurement.
    if (!readings->answered) {
        temperature_->clear();
        battery_->clear();
        return;
    }
    // The texts are formatted by the core's temperatureText and batteryText.
    temperature_->setText(QString::fromStdString(mq::temperatureText(readings->temperature)));
    battery_->setText(QString::fromStdString(mq::batteryText(readings->battery)));
}

void ServiceWindow::onSetInstrumentClock() {
    exchange([this] { service_.setInstrumentClock(); });
}

// The two fields are joined with no separator, so "AB12" and "345" give "AB12345". serialAccepted
// runs on the GUI thread before anything is queued, and only an accepted serial clears the second
// field.
void ServiceWindow::onWriteSerial() {
    const std::string serial = (serialPart1_->text() + serialPart2_->text()).toStdString();
    if (!service_.serialAccepted(serial)) {
        return;
    }
    serialPart2_->clear();
    exchange([this, serial] { service_.writeSerialNumber(serial); });
}

void ServiceWindow::WLButtonEditClick() {
    // Nothing opens while no editor is set; the editor runs modally.
    if (wavelengthEditor_ != nullptr) {
        wavelengthEditor_->exec();
    }
}

// --- Lum82View ---------------------------------------------------------------------------
// The service procedures run on the device thread; what they ask of the window is done on the
// GUI thread while they wait, so the grid they fill is never read and written at once.

std::string ServiceWindow::saveFileName() {
    // The dialog runs on the GUI thread while the device job waits for its answer; an empty name
    // means it was cancelled.
    return mq::askGuiThread([this] { return dialogs_->saveFileName(); });
}

std::string ServiceWindow::openFileName() {
    return mq::askGuiThread([this] { return dialogs_->openFileName(); });
}

void ServiceWindow::showGrid() {
    // Called from the device thread, it runs itself again on the GUI thread and returns once that
    // call has finished.
    if (!mq::onGuiThread()) {
        mq::askGuiThread([this] { showGrid(); });
        return;
    }
    // The service filled the grid from the instrument or a file: the edits are gone from it.
    mirrorGrid();
    // A grid that the service has refilled holds no user edits, so the close question is not asked
    // about it.
    unsavedEdits_ = false;
}

void ServiceWindow::mirrorGrid() {
    // mirroring_ keeps the itemChanged signals of these writes out of cellEdited. Only cells 1 to
    // kSide − 1 on both axes are copied, and the service's grid takes column before row.
    mirroring_ = true;
    for (int r = 1; r < mq::EepromGrid::kSide; ++r) {
        for (int c = 1; c < mq::EepromGrid::kSide; ++c) {
            pageGrid_->item(r, c)->setText(QString::fromStdString(service_.grid().cell(c, r)));
        }
    }
    mirroring_ = false;
}

void ServiceWindow::showPage(int page) {
    // setCurrentIndex fires currentIndexChanged, and so pagePicked, only when the index changes;
    // the page already shown fires nothing.
    mq::askGuiThread([this, page] { pageBox_->setCurrentIndex(page); });
}

// Qt stacks override cursors, so every setBusy(true) needs its own setBusy(false) to bring the
// normal cursor back.
void ServiceWindow::setBusy(bool busy) {
    if (!mq::onGuiThread()) {
        mq::askGuiThread([this, busy] { setBusy(busy); });
        return;
    }
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

bool ServiceWindow::showTick() {
    if (!mq::onGuiThread()) {
        return mq::askGuiThread([this] { return showTick(); });
    }
    QPixmap tick;
    if (!mq::loadServicePicture(context_, "ok.bmp", tick)) {
        // When the picture is missing the error box has already been shown, the count stays as it
        // is, and false goes back to the service.
        return false;
    }
    tick_->setPixmap(tick);
    // Counted only when the picture is shown, which is what onWritePage takes as a finished write.
    ++ticksShown_;
    // A write while the tick shows restarts nothing: it goes 1300 ms after the first start.
    if (!tickTimer_->isActive()) {
        tickTimer_->start();
    }
    return true;
}

void ServiceWindow::refreshConnection() {
    // refresh_ is called as is, on whichever thread the service calls from; when none is set
    // nothing happens.
    if (refresh_) {
        refresh_();
    }
}

void ServiceWindow::showLoadedPath(const std::string& path) {
    if (!mq::onGuiThread()) {
        // path is captured by reference, which holds because askGuiThread returns only after the
        // call has run.
        mq::askGuiThread([this, &path] { showLoadedPath(path); });
        return;
    }
    const QString full = QFile::decodeName(QByteArray::fromStdString(path));
    imagePath_->setVisible(true);
    // Shows the first and last 20 characters with " {...} " between them, so a 50-character path
    // shows characters 1 to 20 and 31 to 50.
    imagePath_->setText(full.left(20) + " {...} " + full.right(20));
}

void ServiceWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The texts are applied again, then the rows are laid out again, since the new widths move
        // the controls.
        texts_.apply();
        layOutRows();
        // Until showConnection has run, the bar still holds the looking text, which is translated
        // again here; after that its text comes from the caller.
        if (!connectionShown_) {
            connectionState_->setText(mq::coreText(mq::kLookingText));
            fitStateBar(connectionState_);
        }
    }
    QDialog::changeEvent(event);
}

void ServiceWindow::showConnection(bool connected, const QString& state, const QString& serial,
                                   const QString& tip) {
    // connectionShown_ stops changeEvent from putting the looking text back.
    connectionShown_ = true;
    connectionState_->setText(state);
    fitStateBar(connectionState_);
    connectionState_->setToolTip(tip);
    // White text: the blue carries it, the red is darkened just enough to.
    const QColor white(Qt::white);
    // The background is set before the text colour because setTextColour adjusts against the
    // ground the bar fills. Blue has 8.6:1 against white and is kept, while pure red has only
    // 4.0:1, under 4.5, so readableOn darkens it toward black.
    mq::setBackground(connectionState_,
                      mq::readableOn(connected ? QColor(0, 0, 255) : QColor(255, 0, 0), white));
    mq::setTextColour(connectionState_, white);
    serialLabel_->setText(serial);
}

void ServiceWindow::keyPressEvent(QKeyEvent* event) {
    // Enter and Return only click the focused button; every other key, Escape included, goes on to
    // QDialog.
    if (!mq::enterPressesFocusedButtonOnly(this, event)) {
        QDialog::keyPressEvent(event);
    }
}
