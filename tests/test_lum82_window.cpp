// The LUMETRA-82 service window through its controls: layout and names, the grid mirrored
// both ways, the tick and its timer, a missing picture, keys and readings, serial number and
// calibration mark, files through the dialog seam, and the pictures beside the program.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "ControlNames.h"
#include "ServiceWindows.h"
#include "Spin.h"
#include "WindowAccess.h"
#include "protocol/HexDigits.h"
#include "servicewindows/ServiceWindow.h"
#include "servicewindows/UpDownArrows.h"

using namespace mq;
using namespace mq::names;

namespace {
// Builds a 256-byte page whose byte i is i*5 + seed, wrapped to a byte. For seed 1, byte 0 is 0x01
// and byte 255 is 1276 mod 256 = 0xFC. Each seed gives a different page, so a test can tell which
// page a byte came from.
PageBytes pattern(int seed) {
    PageBytes page{};
    for (int i = 0; i < 256; ++i) {
        // The cast keeps only the low eight bits. Byte 60 with seed 0 is 300, which becomes 44.
        page[i] = static_cast<uint8_t>(i * 5 + seed);
    }
    return page;
}
}  // namespace

// Each slot builds its own test::ServiceWindows fixture, so no grid, timer or instrument state
// carries over from one slot to the next. The window is reached through serviceWindow() and its
// controls by their object names.
class TestLum82Window : public QObject {
    Q_OBJECT
  private slots:
    // Each row pairs a button's object name with its caption. The ampersand marks the letter that
    // Alt selects.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Read") << serviceControls::kReadPage << "&Read";
        QTest::newRow("Write") << serviceControls::kWritePage << "&Write";
        QTest::newRow("Save") << serviceControls::kSave << "&Save";
        QTest::newRow("Load") << serviceControls::kLoad << "&Load";
        QTest::newRow("Init") << serviceControls::kQuickInit << "&Initialise quick EEPROM";
        QTest::newRow("MENU") << serviceControls::kMenuKey << "&MENU";
        QTest::newRow("STO/RCL") << serviceControls::kStoreRecallKey << "ST&O/RCL";
        QTest::newRow("SEL") << serviceControls::kSelectKey << "S&EL";
        QTest::newRow("readings") << serviceControls::kReadValues << "Re&ad";
        QTest::newRow("serial") << serviceControls::kWriteSerial << "Write serial n&umber";
        QTest::newRow("wavelengths") << serviceControls::kEditWavelengths << "E&DIT";
    }
    // The window exists but stays hidden until it is shown. The button is found by object name
    // alone, so a renamed control fails the null check before its caption is compared.
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        test::ServiceWindows w;
        QVERIFY(!serviceWindow()->isVisible());
        QCOMPARE(serviceWindow()->windowTitle(), QString("LUMETRA-82"));
        auto* button = serviceWindow()->findChild<QPushButton*>(name);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), text);
    }

    // Every button of every window that shows no text (an icon or an arrow) says what it does
    // in its tooltip and in the name a screen reader speaks.
    void iconOnlyControlsSayWhatTheyDo() {
        // Walks every top-level window rather than only the service window, so the other windows
        // that the fixture creates are held to the same rule.
        test::ServiceWindows w;
        // Collects "window/button" names that lack a tooltip or an accessible name, so a failure
        // lists all offenders at once.
        QStringList silent;
        int iconOnly = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                // Qt's own: the menu bar's overflow arrow, a grid's select-all corner, the
                // file dialog's tool buttons.
                const bool qtOwn = button->objectName().startsWith("qt_") ||
                                   qobject_cast<QAbstractItemView*>(button->parentWidget()) ||
                                   button->window()->inherits("QFileDialog");
                // A button with a caption already speaks its text, and Qt's own buttons are not
                // this program's to label, so both are skipped.
                if (!button->text().isEmpty() || qtOwn) {
                    continue;
                }
                ++iconOnly;
                // Both are required. A tooltip helps mouse users only, and the accessible name is
                // what a screen reader speaks.
                if (button->toolTip().isEmpty() || button->accessibleName().isEmpty()) {
                    silent << window->objectName() + "/" + button->objectName();
                }
            }
        }
        // Without a floor, a search that found no icon-only buttons at all would leave silent
        // empty and pass without checking anything.
        QVERIFY(iconOnly >= 3);  // the clock and the two arrows at least
        // QVERIFY2 prints the joined list of names when the check fails.
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(", ")));
    }

    // Checks that the layout exists before any device work happens.
    void gridPageAndTimer() {
        test::ServiceWindows w;
        // Looks these up as QObject because the timer and the two dialogs are not ordinary child
        // controls like the rest.
        for (const char* name : {serviceControls::kTick, serviceControls::kImagePath,
                                 serviceControls::kTemperature, serviceControls::kBattery,
                                 serviceControls::kSerialPart1, serviceControls::kSerialPart2,
                                 serviceControls::kSetClock, serviceControls::kArrowKeys,
                                 serviceControls::kTickTimer, serviceControls::kSaveDialog,
                                 serviceControls::kLoadDialog, serviceControls::kConnectionLine,
                                 serviceControls::kSerial, serviceControls::kKeyboard}) {
            // Passing the name as the message shows which object is missing.
            QVERIFY2(serviceWindow()->findChild<QObject*>(name) != nullptr, name);
        }
        QCOMPARE(control<QGroupBox>(serviceWindow(), serviceControls::kKeyboard)->title(),
                 QString("&KEYBOARD"));
        QTableWidget* grid = control<QTableWidget>(serviceWindow(), serviceControls::kPageGrid);
        // The grid has one header row and one header column around 16×16 byte cells. Row 0 holds
        // the column offsets 00 to 0F, and column 0 holds the row offsets 00 to F0.
        QCOMPARE(grid->rowCount(), 17);
        QCOMPARE(grid->columnCount(), 17);
        QCOMPARE(grid->item(0, 1)->text(), QString("00"));
        QCOMPARE(grid->item(0, 16)->text(), QString("0F"));
        QCOMPARE(grid->item(16, 0)->text(), QString("F0"));
        // Header cells cannot be typed into. Cells from row 1 and column 1 onward hold bytes and
        // can be.
        QVERIFY(!(grid->item(0, 5)->flags() & Qt::ItemIsEditable));
        QVERIFY(grid->item(5, 5)->flags() & Qt::ItemIsEditable);
        // The combo lists pages 0 to 115, which makes 116 entries, and starts on page 0.
        QCOMPARE(control<QComboBox>(serviceWindow(), serviceControls::kPage)->count(), 116);
        QCOMPARE(control<QComboBox>(serviceWindow(), serviceControls::kPage)->itemText(115),
                 QString("115"));
        QCOMPARE(control<QComboBox>(serviceWindow(), serviceControls::kPage)->currentIndex(), 0);
        // The tick stays up for 1300 ms after a successful write.
        QCOMPARE(control<QTimer>(serviceWindow(), serviceControls::kTickTimer)->interval(), 1300);
        // The image path stays hidden until a file has been loaded. filesThroughTheDialogSeam sees
        // it become visible.
        QVERIFY(control<QLineEdit>(serviceWindow(), serviceControls::kImagePath)->isHidden());
    }

    // Checks the two file dialogs as built, without opening them.
    void fileDialogs() {
        test::ServiceWindows w;
        QFileDialog* save = control<QFileDialog>(serviceWindow(), serviceControls::kSaveDialog);
        QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(save->nameFilters(), QStringList{"Lum82 EEPROM (*.e82)"});
        // An empty default suffix means that a name typed without ".e82" is used exactly as typed.
        QVERIFY(save->defaultSuffix().isEmpty());  // the name given gets no extension
        QFileDialog* open = control<QFileDialog>(serviceWindow(), serviceControls::kLoadDialog);
        QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
        // The open filter's pattern has no dot, so any name ending in "e82" is listed.
        QVERIFY(open->nameFilters().value(0).endsWith("(*e82)"));  // the pattern matched
        // What the user reads in the dialogs' file-type lists, and the names they propose.
        const QList<std::pair<QFileDialog*, QString>> shown = {{save, "Lum82 EEPROM (*.e82)"},
                                                               {open, "Lumetra82 EEPROM (*.e82)"}};
        for (const auto& [dialog, text] : shown) {
            // These object names belong to Qt's widget-based file dialog. A null here means that
            // the dialog has no such type list to check.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            QVERIFY(types != nullptr);
            QCOMPARE(types->count(), 1);
            QCOMPARE(types->itemText(0), text);
        }
        // The save dialog proposes a bare "EEPROM", while the open dialog proposes "EEPROM.e82".
        QCOMPARE(save->findChild<QLineEdit*>("fileNameEdit")->text(), QString("EEPROM"));
        QCOMPARE(open->findChild<QLineEdit*>("fileNameEdit")->text(), QString("EEPROM.e82"));
    }

    // Drives a page round trip through the buttons as a user would, then checks how the tick timer
    // behaves.
    void readEditWriteAndTick() {
        test::ServiceWindows w;
        w.rig.instrument.pages[2] = pattern(1);
        // Picking page 2 in the combo is what makes Read fetch page 2 and not page 0.
        control<QComboBox>(serviceWindow(), serviceControls::kPage)
            ->setCurrentIndex(2);  // as the user picks it
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kReadPage),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QTableWidget* grid = control<QTableWidget>(serviceWindow(), serviceControls::kPageGrid);
        // Cell (1,1) is byte 0 of the page, and pattern(1)[0] is 1, shown as two hex digits.
        QCOMPARE(grid->item(1, 1)->text(), QString("01"));
        // Cell (16,16) is byte 255: (16-1)*16 + (16-1) = 255.
        QCOMPARE(grid->item(16, 16)->text(), hexByte(pattern(1)[255]).c_str());
        // Reading fills only the byte cells and leaves the header texts as they were.
        QCOMPARE(grid->item(0, 16)->text(), QString("0F"));
        QCOMPARE(grid->item(16, 0)->text(), QString("F0"));

        grid->item(1, 1)->setText("7");   // typed by the user: byte 0
        // Cell (row r, column c) maps to byte (r-1)*16 + (c-1). Row 3, column 2 gives 2*16 + 1 =
        // 33.
        grid->item(3, 2)->setText("a5");  // byte 33
        // Taken before the write, so the count below shows exactly one refresh caused by the
        // write.
        const int refreshes = w.refreshes();
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kWritePage),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        PageBytes expected = pattern(1);
        expected[0] = 0x70;
        expected[33] = 0x05;
        // Only the two edited bytes differ from what was read. Every other cell goes back
        // unchanged.
        QCOMPARE(w.rig.instrument.pages[2], expected);
        QCOMPARE(w.refreshes(), refreshes + 1);
        QVERIFY(test::ServiceWindows::shows(
            control<QLabel>(serviceWindow(), serviceControls::kTick), "ok.bmp"));
        QVERIFY(control<QTimer>(serviceWindow(), serviceControls::kTickTimer)->isActive());

        // A second write while the tick shows does not restart the timer. 100 ms pass without an
        // event loop, so the timer cannot fire meanwhile; a restart would show about 1300 ms
        // again (give or take the 5% a coarse timer may shift its end by).
        const int left =
            control<QTimer>(serviceWindow(), serviceControls::kTickTimer)->remainingTime();
        // The wait leaves remainingTime about 100 ms below left unless the write restarts the
        // timer.
        test::spinMs(100);
        serviceWindow()->onWritePage();
        QVERIFY(waitForDevice());
        QVERIFY(control<QTimer>(serviceWindow(), serviceControls::kTickTimer)->isActive());
        // The limit is left - 90 rather than left - 100, which leaves 10 ms of slack. A restart
        // would read at least 1300 minus 5%, about 1235, while left - 90 is at most 1210, so a
        // restart cannot pass.
        QVERIFY2(
            control<QTimer>(serviceWindow(), serviceControls::kTickTimer)->remainingTime() <=
                left - 90,
            qPrintable(QString::number(
                control<QTimer>(serviceWindow(), serviceControls::kTickTimer)->remainingTime())));

        // Calls the expiry slot directly instead of waiting 1.3 s. It must clear the picture and
        // stop the timer.
        serviceWindow()->onTickExpired();
        QVERIFY(control<QLabel>(serviceWindow(), serviceControls::kTick)->pixmap().isNull());
        QVERIFY(!control<QTimer>(serviceWindow(), serviceControls::kTickTimer)->isActive());
    }

    // Checks what happens when the tick picture cannot be loaded after a write.
    void missingTickPicture() {
        test::ServiceWindows w;
        // Connects first, so the write reaches the device and only the picture is missing.
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        // Makes ok.bmp unloadable for the rest of the slot.
        w.hidePictures();
        const int refreshes = w.refreshes();
        serviceWindow()->onWritePage();
        QVERIFY(waitForDevice());
        // The one message names the picture that could not be shown.
        QCOMPARE(w.rig.sink.shown.size(), size_t(1));
        QVERIFY(w.rig.sink.shown[0].text.find("ok.bmp") != std::string::npos);
        // No refresh is counted when the picture fails.
        QCOMPARE(w.refreshes(), refreshes);
        QVERIFY(control<QLabel>(serviceWindow(), serviceControls::kTick)->pixmap().isNull());
        // The busy cursor is taken down on this path too. A cursor left pushed would stay on
        // screen.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Checks that quick init writes to the device and then shows page 1.
    void quickInitShowsPageOne() {
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        const int refreshes = w.refreshes();
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kQuickInit),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        // After init the combo has moved to page 1, and cell (1,2), which is byte 1, shows its new
        // value.
        QCOMPARE(control<QComboBox>(serviceWindow(), serviceControls::kPage)->currentIndex(), 1);
        QCOMPARE(
            control<QTableWidget>(serviceWindow(), serviceControls::kPageGrid)->item(1, 2)->text(),
            QString("1E"));
        // Init causes two refreshes, where a plain page write causes one.
        QCOMPARE(w.refreshes(), refreshes + 2);
        // Checks byte 2 of the last block the instrument received.
        QCOMPARE(int(w.rig.instrument.written().back()[2]), 0x23);
        QVERIFY(test::ServiceWindows::shows(
            control<QLabel>(serviceWindow(), serviceControls::kTick), "ok.bmp"));
    }

    // Each press is awaited before the next, so the instrument records the keys in click order.
    void keys() {
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kMenuKey),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kSelectKey),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kStoreRecallKey),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QTest::mouseClick(
            control<mq::UpDownArrows>(serviceWindow(), serviceControls::kArrowKeys)->up(),
            Qt::LeftButton);
        QVERIFY(waitForDevice());
        QTest::mouseClick(
            control<mq::UpDownArrows>(serviceWindow(), serviceControls::kArrowKeys)->down(),
            Qt::LeftButton);
        QVERIFY(waitForDevice());
        QTest::mouseClick(
            control<mq::UpDownArrows>(serviceWindow(), serviceControls::kArrowKeys)->down(),
            Qt::LeftButton);
        QVERIFY(waitForDevice());
        // Passing a button that is not a key sends nothing, so the recorded list keeps six
        // entries.
        serviceWindow()->onKey(control<QPushButton>(
            serviceWindow(), serviceControls::kReadValues));  // not a key: nothing
        // In click order, MENU sends 7, SEL sends 4, STO/RCL sends 5, up sends 2 and each down
        // sends 3.
        QCOMPARE(w.rig.instrument.lumetra.keys, (std::vector<uint8_t>{7, 4, 5, 2, 3, 3}));
        QVERIFY(waitForDevice());
        // Once the presses are done, the arrows' position reads -1.
        QCOMPARE(
            control<mq::UpDownArrows>(serviceWindow(), serviceControls::kArrowKeys)->position(),
            -1);
    }

    // The rows fit half a degree per count (51 → 25.5, 255 → 127.5) and 13.14 V per 255 counts
    // (163 × 13.14 / 255 ≈ 8.40).
    void readings_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("battery");
        QTest::addColumn<QString>("celsius");
        QTest::addColumn<QString>("volts");
        QTest::newRow("typical") << 51 << 163 << QString("25.5 °C") << "8.40 V";
        QTest::newRow("zero, full") << 0 << 255 << QString("0.0 °C") << "13.14 V";
        QTest::newRow("full, zero") << 255 << 0 << QString("127.5 °C") << "0.00 V";
    }
    void readings() {
        QFETCH(int, temperature);
        QFETCH(int, battery);
        QFETCH(QString, celsius);
        QFETCH(QString, volts);
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        w.rig.instrument.lumetra.temperature = static_cast<uint8_t>(temperature);
        w.rig.instrument.lumetra.battery = static_cast<uint8_t>(battery);
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kReadValues),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kTemperature)->text(),
                 celsius);
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kBattery)->text(), volts);
        // One click asks the instrument for its readings exactly once.
        QCOMPARE(w.rig.instrument.lumetra.readingsAsked, 1);
    }

    // Checks what the fields show when the instrument stops answering.
    void silentReadings() {
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        serviceWindow()->onReadValues();
        QVERIFY(waitForDevice());
        // The first read must fill the field, so that clearing it afterwards proves something.
        QVERIFY(
            !control<QLineEdit>(serviceWindow(), serviceControls::kTemperature)->text().isEmpty());
        w.rig.instrument.setSilent(true);
        serviceWindow()->onReadValues();
        QVERIFY(waitForDevice());
        // When the instrument gives no answer, both fields are emptied rather than left showing
        // the earlier readings.
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kTemperature)->text(),
                 QString());
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kBattery)->text(), QString());
    }

    void serialNumber_data() {
        QTest::addColumn<QString>("part1");
        QTest::addColumn<QString>("part2");
        // The two parts are joined, cut to 15 characters and ended with a zero byte. "ABCDEFGHIJ"
        // + "KLMNOPQ" is 17 characters, which keeps "ABCDEFGHIJKLMNO" plus the zero, filling 240
        // to 255. Two empty parts store the zero alone.
        QTest::addColumn<QByteArray>("stored");  // from byte 240; the rest keeps 0xEE
        QTest::newRow("1234 + 56") << "1234"
                                   << "56" << QByteArray("123456\0", 7);
        QTest::newRow("15 characters and more") << "ABCDEFGHIJ"
                                                << "KLMNOPQ" << QByteArray("ABCDEFGHIJKLMNO\0", 16);
        QTest::newRow("two empty parts") << ""
                                         << "" << QByteArray("\0", 1);
    }
    void serialNumber() {
        QFETCH(QString, part1);
        QFETCH(QString, part2);
        QFETCH(QByteArray, stored);
        test::ServiceWindows w;
        PageBytes page0 = pattern(3);
        // Filling 240 to 255 with 0xEE shows that nothing past the zero byte is written.
        std::fill(page0.begin() + 240, page0.end(), 0xEE);
        w.rig.instrument.pages[0] = page0;
        w.rig.instrument.pages[1] = pattern(4);
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        const int refreshes = w.refreshes();
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart1)->setText(part1);
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart2)->setText(part2);
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kWriteSerial),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        // Builds the expected page by laying the stored bytes over the original from byte 240.
        for (int i = 0; i < stored.size(); ++i) {
            page0[240 + i] = static_cast<uint8_t>(stored[i]);
        }
        QCOMPARE(w.rig.instrument.pages[0], page0);
        // After a successful write, part 1 keeps its text and part 2 is cleared.
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart1)->text(), part1);
        QVERIFY(
            control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart2)->text().isEmpty());
        QCOMPARE(w.refreshes(), refreshes + 2);
    }

    // The rows give byte 37 of page 1 and the value expected at byte 255 after a serial write.
    void calibrationMark_data() {
        QTest::addColumn<int>("indicator");
        QTest::addColumn<int>("mark");
        QTest::newRow("not calibrated") << 0x00 << 0x00;
        QTest::newRow("calibrated") << 0x07 << 0x43;
    }
    void calibrationMark() {
        QFETCH(int, indicator);
        QFETCH(int, mark);
        test::ServiceWindows w;
        PageBytes page1 = pattern(4);
        page1[37] = static_cast<uint8_t>(indicator);
        // Byte 255 starts at 0x99, so a written 0x00 is visible as a change.
        page1[255] = 0x99;
        w.rig.instrument.pages[1] = page1;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart1)->setText("X");
        serviceWindow()->onWriteSerial();
        QVERIFY(waitForDevice());
        page1[255] = static_cast<uint8_t>(mark);
        // Only byte 255 of page 1 changes. The rest of the page, byte 37 included, is left as it
        // was.
        QCOMPARE(w.rig.instrument.pages[1], page1);
        // Afterwards the combo is on page 1.
        QCOMPARE(control<QComboBox>(serviceWindow(), serviceControls::kPage)->currentIndex(), 1);
    }

    // With the pictures hidden, the serial still goes to page 0, but page 1 is not written.
    void missingPictureSkipsCalibration() {
        test::ServiceWindows w;
        w.rig.instrument.pages[1] = pattern(4);
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        w.hidePictures();
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart1)->setText("77");
        serviceWindow()->onWriteSerial();
        QVERIFY(waitForDevice());
        // The first character of "77" lands at byte 240 of page 0.
        QCOMPARE(int(w.rig.instrument.pages[0][240]), '7');
        QCOMPARE(w.rig.instrument.lumetra.blockWrites.size(), size_t(8));  // page 0 only
        // Exactly one message is shown for the missing picture.
        QCOMPARE(w.rig.sink.shown.size(), size_t(1));
    }

    // A non-ASCII character refuses the whole serial number before anything reaches the
    // instrument.
    void nonAsciiSerialIsRefused() {
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        const PageBytes before = w.rig.instrument.pages[0];
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart1)->setText("12é4");
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart2)->setText("5");
        serviceWindow()->onWriteSerial();
        QVERIFY(waitForDevice());
        QCOMPARE(w.rig.sink.shown.size(), size_t(1));
        QVERIFY(w.rig.instrument.lumetra.blockWrites.empty());
        QCOMPARE(w.rig.instrument.pages[0], before);
        // Unlike a successful write, a refusal keeps part 2 so the user can correct it.
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart2)->text(),
                 QString("5"));
    }

    // While an update holds the link nothing is written, and what the user typed stays.
    void serialWhileAnUpdateHoldsTheLink() {
        // The hold lasts only for the braced block, so the checks below run after the link is free
        // again.
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        const PageBytes before = w.rig.instrument.pages[0];
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart1)->setText("1234");
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart2)->setText("56");
        {
            LinkHold hold(w.rig.link);
            serviceWindow()->onWriteSerial();
            QVERIFY(waitForDevice());
        }
        QVERIFY(w.rig.instrument.lumetra.blockWrites.empty());
        QCOMPARE(w.rig.instrument.pages[0], before);
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart2)->text(),
                 QString("56"));
    }

    void filesThroughTheDialogSeam() {
        test::ServiceWindows w;
        // The window asks the scripted object for file names instead of opening real dialogs. Each
        // click takes the next queued name.
        test::ScriptedE82Dialogs dialogs;
        serviceWindow()->setDialogs(&dialogs);
        QTemporaryDir dir;
        // The folder name makes the path longer than 40 characters, so the path shown in the
        // window is shortened.
        const QString path = dir.filePath("a-rather-long-folder-name/EEPROM.e82");
        QVERIFY(QDir().mkpath(dir.filePath("a-rather-long-folder-name")));
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        w.rig.instrument.pages[0] = pattern(5);
        // Page 1 is zeroed so the saved file holds known content for both pages.
        w.rig.instrument.pages[1] = PageBytes{};
        dialogs.saveNames.push_back(path.toStdString());
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kSave),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QVERIFY(QFile::exists(path));

        // Page 0 changes before loading, so each byte's source can be told apart. From pattern 5,
        // byte 9 is 50 and byte 0 is 5. From pattern 6, they are 51 and 6.
        w.rig.instrument.pages[0] = pattern(6);
        dialogs.openNames.push_back(path.toStdString());
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kLoad),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QVERIFY(w.rig.sink.shown.empty());
        QVERIFY(control<QLineEdit>(serviceWindow(), serviceControls::kImagePath)
                    ->isVisibleTo(serviceWindow()));
        // The shown path is the first 20 characters, " {...} ", then the last 20.
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kImagePath)->text(),
                 path.left(20) + " {...} " + path.right(20));
        // The saved settings, limits and names went back; nothing else changed.
        const PageBytes& page0 = w.rig.instrument.pages[0];
        // Byte 9 comes back from the file, while bytes 0 and 240 keep the values that were on the
        // instrument before the load.
        QCOMPARE(int(page0[9]), int(pattern(5)[9]));
        QCOMPARE(int(page0[0]), int(pattern(6)[0]));
        QCOMPARE(int(page0[240]), int(pattern(6)[240]));

        dialogs.openNames.push_back("short.e82");
        serviceWindow()->onLoadImage();
        QVERIFY(waitForDevice());
        // left(20) and right(20) of the 9-character "short.e82" both return the whole name, so it
        // appears twice.
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kImagePath)->text(),
                 QString("short.e82 {...} short.e82"));
        // Detaches the local scripted dialogs, so the window holds no pointer to them once this
        // slot returns.
        serviceWindow()->setDialogs(nullptr);
    }

    // Checks the real images folder at MQ_PROGRAM_DIR, not a fixture copy. Both pictures must load
    // and be 25×25.
    void picturesBesideTheProgram() {
        for (const char* name : {"ok.bmp", "bad.bmp"}) {
            const QImage picture(QString(MQ_PROGRAM_DIR "/images/") + name);
            QVERIFY2(!picture.isNull(), name);
            QCOMPARE(picture.size(), QSize(25, 25));
        }
        QVERIFY(QFile::exists(MQ_PROGRAM_FILE));
    }
};

// Creates the application object and runs each private slot, once per row of its _data slot where
// it has one.
QTEST_MAIN(TestLum82Window)
#include "test_lum82_window.moc"
