// The connection panel: what a refresh shows with and without the analyser, where the value
// labels land, the serial number's edge cases, the 17 exchanges of one refresh, and the
// hot-plug road (device-change source -> onDevicesChanged -> Timer2 -> refresh), including the
// refresh held back while an update owns the link, and a unit another program holds.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ControlNames.h"
#include "ModalAnswerer.h"
#include "ProgramWindows.h"
#include "Shades.h"
#include "Spin.h"
#include "StateFolder.h"
#include "TestRig.h"
#include "UnitLocks.h"
#include "WindowAccess.h"
#include "history/HistoryLog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtDeviceWatch.h"
#include "protocol/HidListChange.h"
#include "protocol/ReportTrace.h"
#include "servicewindows/ServiceWindow.h"

using namespace mq;
using namespace mq::names;

namespace {

struct Program : test::ProgramWindows {
    // Reports of one opcode the host wrote since the log was last cleared.
    int sent(uint8_t opcode) const {
        int n = 0;
        for (const HidReport& r : rig.instrument.written()) {
            n += r[1] == kCommandReport && r[2] == opcode ? 1 : 0;
        }
        return n;
    }
    int refreshes() const { return sent(op::kVersion); }
    void notify() { mainWindow()->onDevicesChanged(); }
};

// The shade of the widget's text colour ("blue", "red").
QString textColour(QWidget* w) {
    return test::shade(w->palette().color(QPalette::WindowText));
}

}  // namespace

class TestConnectionPanel : public QObject {
    Q_OBJECT
  private slots:
    // Another program holds the unit: the panel says so at once, naming it where the system
    // can, the Step buttons are off, the service window's exchanges are refused and the unit
    // receives nothing; once the other program lets go, the panel's own re-check finds the
    // unit and reads it.
    void unitHeldByAnotherProgram() {
        QTemporaryDir lockFolder;
        qputenv(kLockDirVariable, lockFolder.path().toUtf8());
        const auto ours = makeSystemUnitLocks("mq418-updater");
        const auto theirs = makeSystemUnitLocks("mq418");
        Program p;
        p.rig.link.setLocks(ours.get());
        // The simulated unit reports no USB serial string: its lock is named after its port.
        LockAttempt held = theirs->tryTake(lockKey({p.rig.instrument.port, ""}, ""));
        QVERIFY(held.lock != nullptr);
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QLabel* state = control<QLabel>(mainWindow(), mainControls::kConnectionLine);
#ifdef _WIN32
        QCOMPARE(state->text(), QString("In use by another program"));
#else
        QCOMPARE(state->text(), QString("In use by another program (mq418, process %1)")
                                    .arg(QCoreApplication::applicationPid()));
#endif
        QCOMPARE(textColour(state), QString("red"));
        // The long line is set smaller rather than run under the USB tile or out of the box.
        QVERIFY(state->geometry().right() <
                control<QLabel>(mainWindow(), mainControls::kUsbTile)->x());
        QVERIFY(state->geometry().bottom() <
                control<QLabel>(mainWindow(), mainControls::kModelCaption)->y());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QVERIFY(!control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled());
        QVERIFY(!control<QPushButton>(mainWindow(), mainControls::kStep2Button)->isEnabled());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(), QString());
        serviceWindow()->onReadPage();
        QVERIFY(waitForDevice());
        QVERIFY(p.rig.instrument.written().empty());

        held.lock.reset();
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(mainWindow(), mainControls::kSerial)->text(),
                                  QString("MQ418-000123"), 30000);
        QVERIFY(waitForDevice());
        QCOMPARE(textColour(state), QString("blue"));
        QVERIFY(control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled());
        QVERIFY(control<QPushButton>(mainWindow(), mainControls::kStep2Button)->isEnabled());
        QCOMPARE(p.refreshes(), 1);
        // Between jobs the window holds nothing: another program could take the unit now.
        QVERIFY(theirs->tryTake(lockKey({p.rig.instrument.port, ""}, "")).lock != nullptr);
    }

    void startup_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("analyser connected") << true;
        QTest::newRow("analyser absent") << false;
    }
    void startup() {
        QFETCH(bool, present);
        Program p;
        if (!present) {
            p.rig.instrument.unplug();
        }
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden(), !present);
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden(), present);
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kConnectionLine)->text(),
                 present ? QString("Connected") : QString("Not connected"));
        QCOMPARE(textColour(control<QLabel>(mainWindow(), mainControls::kConnectionLine)),
                 present ? QString("blue") : QString("red"));
        for (QLabel* caption : {control<QLabel>(mainWindow(), mainControls::kModelCaption),
                                control<QLabel>(mainWindow(), mainControls::kSerialCaption),
                                control<QLabel>(mainWindow(), mainControls::kVersionCaption)}) {
            QCOMPARE(caption->isEnabled(), present);
        }
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kModel)->text(),
                 present ? QString("MQ-418") : QString());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(),
                 present ? QString("MQ418-000123") : QString());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(),
                 present ? QString("IO 2.14") : QString());
        QCOMPARE(control<QLabel>(serviceWindow(), serviceControls::kSerial)->text(),
                 present ? QString("Serial: MQ418-000123") : QString());
        QCOMPARE(test::shade(control<QLabel>(serviceWindow(), serviceControls::kConnectionLine)
                                 ->palette()
                                 .color(QPalette::Window)),
                 present ? QString("blue") : QString("red"));
        QVERIFY(serviceWindow()->isHidden());
        QCOMPARE(p.rig.sink.shown.size(), size_t(0));
    }

    // The connection line in the main window and the service window's bar: the program's own
    // English, or a language's texts where it fills entries 50 and 51 (an empty entry is no
    // text: the English stays); for a unit whose node this user may not open, "No permission"
    // with the udev rule in the tooltip of the line, which is as wide as its text, and of the
    // whole box.
    void connectionLineTexts_data() {
        QTest::addColumn<QString>("state");        // "connected", "absent" or "denied"
        QTest::addColumn<QStringList>("entries");  // entries 50 and 51; none: no language's
        QTest::addColumn<QString>("expected");
        const QStringList none;
        const QStringList catalan = {"Connectat", "No connectat"};
        const QStringList empty = {"", ""};
        QTest::newRow("connected") << "connected" << none << "Connected";
        QTest::newRow("absent") << "absent" << none << "Not connected";
        QTest::newRow("denied") << "denied" << none << "No permission";
        QTest::newRow("connected, language's") << "connected" << catalan << "Connectat";
        QTest::newRow("absent, language's") << "absent" << catalan << "No connectat";
        QTest::newRow("denied, language's") << "denied" << catalan << "No permission";
        QTest::newRow("connected, empty entries") << "connected" << empty << "Connected";
        QTest::newRow("absent, empty entries") << "absent" << empty << "Not connected";
    }
    void connectionLineTexts() {
        QFETCH(QString, state);
        QFETCH(QStringList, entries);
        QFETCH(QString, expected);
        Program p;
        if (!entries.isEmpty()) {
            p.rig.state.texts.set(TextTable::kConnectedText, entries[0].toStdString());
            p.rig.state.texts.set(TextTable::kDisconnectedText, entries[1].toStdString());
        }
        if (state != "connected") {
            p.rig.instrument.unplug();
        }
        if (state == "denied") {
            p.rig.bus.add({"/dev/hidraw7", "MQ-418", false, nullptr, true});
        }
        mainWindow()->show();
        mainWindow()->start();
        QVERIFY(waitForDevice());
        auto* line = control<QLabel>(mainWindow(), mainControls::kConnectionLine);
        auto* bar = control<QLabel>(serviceWindow(), serviceControls::kConnectionLine);
        QCOMPARE(line->text(), expected);
        QCOMPARE(bar->text(), expected);
        QCOMPARE(mainWindow()->showsConnected(), state == "connected");
        // Whole and hoverable: as wide as its text, inside the box, clear of the USB tile.
        QVERIFY(line->width() >= line->sizeHint().width());
        QVERIFY(line->width() > 0);
        QVERIFY(line->geometry().right() <
                control<QLabel>(mainWindow(), mainControls::kUsbTile)->x());
        QVERIFY(bar->width() >= bar->sizeHint().width());
        const QString rule = "70-mq418-updater.rules";
        for (QWidget* hovered : {static_cast<QWidget*>(line),
                                 control<QWidget>(mainWindow(), mainControls::kConnectionBox),
                                 static_cast<QWidget*>(bar)}) {
            QCOMPARE(hovered->toolTip().contains(rule), state == "denied");
        }
        if (state == "denied") {
            QVERIFY(line->toolTip().contains("/dev/hidraw7 (permission denied)"));
        }
        QCOMPARE(textColour(line), state == "connected" ? QString("blue") : QString("red"));
    }

    // Before the first search has ended the line claims neither state: it says the program is
    // looking, in both windows, and neither USB tile is shown.
    void beforeTheFirstSearch() {
        Program p;
        mainWindow()->show();
        const QString looking = QString::fromUtf8("Looking for the MQ-418\u2026");
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kConnectionLine)->text(), looking);
        QCOMPARE(control<QLabel>(serviceWindow(), serviceControls::kConnectionLine)->text(),
                 looking);
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kSerialCaption)->isEnabled());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kConnectionLine)->width() >=
                control<QLabel>(mainWindow(), mainControls::kConnectionLine)->sizeHint().width());
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kConnectionLine)->text(),
                 QString("Connected"));
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kSerialCaption)->isEnabled());
    }

    void unplugAfterStartupClearsThePanel() {
        Program p;
        mainWindow()->start();
        QVERIFY(waitForDevice());
        p.rig.instrument.unplug();
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kSerial)->text().isEmpty());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kVersion)->text().isEmpty());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kModel)->text().isEmpty());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kModelCaption)->isEnabled());
        QVERIFY(control<QLabel>(serviceWindow(), serviceControls::kSerial)->text().isEmpty());
    }

    // An analyser whose node this user may not open is not "absent": the panel's caption says
    // why in its tooltip and one box names the udev rule, however often the refresh finds it;
    // once the analyser can be opened the panel is as usual.
    void analyserWithoutPermissionNamesTheRule() {
        Program p;
        p.rig.instrument.unplug();
        p.rig.bus.add({"/dev/hidraw7", "MQ-418", false, nullptr, true});
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        const QString deniedTip =
            control<QLabel>(mainWindow(), mainControls::kConnectionLine)->toolTip();
        QVERIFY(deniedTip.contains("/dev/hidraw7 (permission denied)"));
        QVERIFY(deniedTip.contains("Diagnose the connection"));
        QCOMPARE(int(p.rig.sink.shown.size()), 1);
        QVERIFY(QString::fromStdString(p.rig.sink.shown[0].text)
                    .contains("Install the udev rule 70-mq418-updater.rules"));
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QCOMPARE(int(p.rig.sink.shown.size()), 1);

        p.rig.bus.entries().back().openable = true;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kConnectionLine)->toolTip().isEmpty());
    }

    // With --simulate the panel looks as it does for a unit on the bus: its tooltips say it is
    // the simulated instrument, with the instrument there and after it left; without, none but
    // the pointer to Help's diagnosis once the unit is gone.
    void simulatedInstrumentIsNamedInTheTooltips_data() {
        QTest::addColumn<bool>("simulated");
        QTest::newRow("--simulate") << true;
        QTest::newRow("USB bus") << false;
    }
    void simulatedInstrumentIsNamedInTheTooltips() {
        QFETCH(bool, simulated);
        Program p;
        mainWindow()->setSimulatedInstrument(simulated);
        mainWindow()->start();
        const QStringList controls = {mainControls::kConnectionBox, mainControls::kConnectionLine,
                                      mainControls::kModel, mainControls::kSerial,
                                      mainControls::kVersion};
        for (const bool present : {true, false}) {
            if (!present) {
                p.rig.instrument.unplug();
                mainWindow()->refreshConnection();
            }
            QVERIFY(waitForDevice());
            QCOMPARE(control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden(), !present);
            for (const QString& name : controls) {
                const QString tip = control<QWidget>(mainWindow(), name)->toolTip();
                // On the USB bus, a unit not found sends the user to Help's diagnosis from the
                // line and the box; the values say nothing.
                const bool pointsToDiagnosis =
                    !simulated && !present &&
                    (name == mainControls::kConnectionBox || name == mainControls::kConnectionLine);
                QVERIFY2(simulated ? tip.contains("simulated instrument") &&
                                         tip.contains("no USB device is used")
                         : pointsToDiagnosis ? tip.contains("Diagnose the connection")
                                             : tip.isEmpty(),
                         qPrintable(name + ": " + tip));
            }
        }
    }

    void valueLabelsFollowTheirCaptions_data() {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("35 80 105") << QList<int>{35, 80, 105} << QList<int>{46, 91, 116};
        QTest::newRow("1 0 200") << QList<int>{1, 0, 200} << QList<int>{12, 11, 211};
    }
    void valueLabelsFollowTheirCaptions() {
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, lefts);
        Program p;
        QLabel* captions[] = {control<QLabel>(mainWindow(), mainControls::kModelCaption),
                              control<QLabel>(mainWindow(), mainControls::kSerialCaption),
                              control<QLabel>(mainWindow(), mainControls::kVersionCaption)};
        QLabel* values[] = {control<QLabel>(mainWindow(), mainControls::kModel),
                            control<QLabel>(mainWindow(), mainControls::kSerial),
                            control<QLabel>(mainWindow(), mainControls::kVersion)};
        for (int i = 0; i < 3; ++i) {
            captions[i]->resize(widths[i], captions[i]->height());
        }
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(values[i]->x(), lefts[i]);
        }
    }

    void serialNumber_data() {
        QTest::addColumn<QByteArray>("bytes");  // page 0 from byte 240 on
        QTest::addColumn<QString>("serial");
        QTest::newRow("byte 240 is 0") << QByteArray(16, '\0') << "";
        QTest::newRow("16 non-zero bytes") << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNO";
        QTest::newRow("15 then zero") << QByteArray("123456789012345\0", 16) << "123456789012345";
        QTest::newRow("stops at the first zero") << QByteArray("AB\0CD", 5) << "AB";
        QTest::newRow("erased page") << QByteArray(16, '\xFF') << QString(15, QChar(0xFF));
        // Bytes that would make one UTF-8 character are two characters of the instrument.
        QTest::newRow("C3 A9 pair") << QByteArray("\xC3\xA9") << QString::fromUtf8("\u00C3\u00A9");
    }
    void serialNumber() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, serial);
        Program p;
        auto& page = p.rig.instrument.pages[0];
        std::fill(page.begin() + 240, page.end(), 0);
        std::copy(bytes.begin(), bytes.end(), page.begin() + 240);
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(), serial);
        QCOMPARE(control<QLabel>(serviceWindow(), serviceControls::kSerial)->text(),
                 "Serial: " + serial);
    }

    // Text from the unit is data: a control character, a line break or HTML in the serial number
    // and the version is shown inert, as mq418 prints it (a line feed as \x0A, a C1 control as
    // \u0085), never as a line break or rich text: the panel's labels, the service window's
    // line, the About window, the confirmation's line on the unit and the choice of unit each
    // keep it on its one line. The history keeps the text as the unit sent it.
    void unitTextIsShownInert_data() {
        QTest::addColumn<QByteArray>("text");  // at most 15 bytes: the serial number holds it all
        QTest::addColumn<QString>("shown");
        QTest::newRow("line feed") << QByteArray("A\nSerial: FAKE") << R"(A\x0ASerial: FAKE)";
        QTest::newRow("carriage return") << QByteArray("IO 2.14\rIO 9.9") << R"(IO 2.14\x0DIO 9.9)";
        QTest::newRow("forged line") << QByteArray("X\r\nVersion: 9") << R"(X\x0D\x0AVersion: 9)";
        QTest::newRow("tab") << QByteArray("IO\t2.14") << R"(IO\x092.14)";
        // A separator's UTF-8 bytes are three characters of the instrument, the middle one C1.
        QTest::newRow("U+2028 in UTF-8") << QByteArray(
                                                "A\xE2\x80\xA8"
                                                "B")
                                         << QString::fromUtf8("A\u00E2\\u0080\u00A8B");
        QTest::newRow("NEL") << QByteArray(
                                    "A\x85"
                                    "B")
                             << R"(A\u0085B)";
        QTest::newRow("ESC sequence")
            << QByteArray("\x1B]0;T\x07\x1B[2J") << R"(\x1B]0;T\x07\x1B[2J)";
        QTest::newRow("DEL") << QByteArray("IO\x7F") << R"(IO\x7F)";
        QTest::newRow("HTML heading") << QByteArray("<h1>FAKE</h1>") << "<h1>FAKE</h1>";
        QTest::newRow("entity") << QByteArray("&lt;b&gt;") << "&lt;b&gt;";
    }
    void unitTextIsShownInert() {
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        QTemporaryDir state;
        const QByteArray stateWas = qgetenv(test::kStateFolderVariable);
        qputenv(test::kStateFolderVariable, state.path().toUtf8());
        const std::shared_ptr<void> stateBack(
            nullptr, [&](void*) { qputenv(test::kStateFolderVariable, stateWas); });
        Program p;
        p.rig.instrument.version = text.toStdString();
        p.rig.instrument.setSerial(text.toStdString());
        // A second unit on the bus: the panel offers the choice, naming each unit.
        sim::SimInstrument other;
        other.setNode(9);
        other.port = "usb1/1-2";
        p.rig.bus.add({"", "MQ-418", true, &other});
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        const QList<std::pair<QWidget*, const char*>> labels = {
            {mainWindow(), mainControls::kSerial},
            {mainWindow(), mainControls::kVersion},
            {serviceWindow(), serviceControls::kSerial}};
        for (const auto& [window, name] : labels) {
            QCOMPARE(control<QLabel>(window, name)->textFormat(), Qt::PlainText);
        }
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(), shown);
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(), shown);
        QCOMPARE(control<QLabel>(serviceWindow(), serviceControls::kSerial)->text(),
                 "Serial: " + shown);
        auto* choice = control<QComboBox>(mainWindow(), mainControls::kUnitChoice);
        QCOMPARE(choice->count(), 2);
        QCOMPARE(choice->itemText(0), shown + "  usb1/1-1");

        // About MQ-418: its three lines, the unit's texts inert in them.
        QString about;
        QTimer::singleShot(0, [&] {
            about = control<QLabel>(aboutInstrumentDialog(), aboutControls::kDetails)->text();
            aboutInstrumentDialog()->close();
        });
        control<QAction>(mainWindow(), mainControls::kAboutInstrument)->trigger();
        QCOMPARE(about.split('\n'), (QStringList{"Connected: MQ-418", "Serial number: " + shown,
                                                 "Interface version: " + shown}));

        // The confirmation's line on the unit, composed by the core around both texts.
        QTemporaryDir dir;
        const QString file = dir.filePath("fw.mq418");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(
            "S00600004844521B\r\nS1130000000102030405060708090A0B0C0D0E0F74\r\nS9030000FC\r\n");
        out.close();
        QStringList facts;
        test::ModalAnswerer answerer;
        answerer.chooseFile(file);
        answerer.answer(confirmControls::kNo, [&](QWidget*) {
            facts = control<QLabel>(confirmDialog(), confirmControls::kFacts)->text().split('\n');
        });
        mainWindow()->runAnalyserUpdate();
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(facts.size(), 3);
        QCOMPARE(facts[0], "Unit: serial number " + shown + ", interface version " + shown);
        QVERIFY2(facts[1].startsWith("File: fw.mq418, "), qPrintable(facts[1]));

        // The declined update's attempt names the unit by the bytes it sent.
        QFile history(state.filePath("mq418-updater/history.jsonl"));
        QVERIFY(history.open(QIODevice::ReadOnly));
        const HistoryReading reading = readHistory(history.readAll().toStdString());
        QCOMPARE(reading.attempts.size(), size_t(1));
        const QString sent = QString::fromLatin1(text);
        QCOMPARE(QString::fromStdString(reading.attempts[0].serial), sent);
        QCOMPARE(QString::fromStdString(reading.attempts[0].versionBefore), sent);
    }

    void versionTextIsOneCharacterPerByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("version");
        QTest::newRow("C3 A9 pair")
            << QByteArray("IO \xC3\xA9") << QString::fromUtf8("IO \u00C3\u00A9");
        QTest::newRow("erased bytes") << QByteArray(3, '\xFF') << QString(3, QChar(0xFF));
    }
    void versionTextIsOneCharacterPerByte() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, version);
        Program p;
        p.rig.instrument.version = bytes.toStdString();
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(), version);
    }

    void oneRefreshIsSeventeenExchanges() {
        Program p;
        p.rig.instrument.clearLog();
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        const std::vector<HidReport> sent = p.rig.instrument.written();
        QCOMPARE(sent.size(), size_t(17));
        for (size_t i = 0; i < sent.size(); ++i) {
            const uint8_t expected = i == 8 ? op::kVersion : op::kReadBlock;
            QCOMPARE(sent[i][2], expected);
            if (expected == op::kReadBlock) {
                QCOMPARE(int(sent[i][3]), 0);           // page 0
                QCOMPARE(int(sent[i][4]), int(i % 9));  // blocks 0..7 twice
            }
        }
        p.rig.instrument.clearLog();
        p.rig.instrument.unplug();
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QVERIFY(p.rig.instrument.written().empty());
    }

    // An analyser on the bus that answers nothing: each page read stops at its first unanswered
    // block, so a refresh waits out three time limits, not seventeen.
    void silentAnalyserRefreshWaitsThreeTimes() {
        Program p;
        p.rig.instrument.clearLog();
        p.rig.instrument.setSilent(true);
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QCOMPARE(p.rig.instrument.written().size(), size_t(3));
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(), QString());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(), QString());
    }

    void notificationsWithinFiftyMsGiveOneRefresh() {
        Program p;
        p.rig.instrument.clearLog();
        QElapsedTimer clock;
        clock.start();
        p.notify();
        const int left =
            control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->remainingTime();
        // 20 ms pass without an event loop, so the timer cannot fire however loaded the machine;
        // a restarted timer would show its whole 200 ms again.
        test::spinMs(20);
        p.notify();
        p.notify();
        QVERIFY(control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
        QVERIFY2(
            control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->remainingTime() <=
                left - 15,
            qPrintable(QString::number(
                control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->remainingTime())));
        QCOMPARE(p.refreshes(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(p.refreshes(), 1, 3000);
        QVERIFY(clock.elapsed() >= 199);
        QVERIFY(!control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
        QCOMPARE(p.refreshes(), 1);
        QCOMPARE(p.rig.instrument.written().size(), size_t(17));
    }

    void notificationAfterARefreshGivesANewOne() {
        Program p;
        p.rig.instrument.clearLog();
        p.notify();
        QTRY_COMPARE_WITH_TIMEOUT(p.refreshes(), 1, 3000);
        QTest::qWait(300);
        p.notify();
        QVERIFY(control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(p.refreshes(), 2, 3000);
        QVERIFY(!control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
    }

    void notificationsDuringARefreshAreAbsorbed() {
        Program p;
        p.rig.instrument.clearLog();
        // A plug event and a timer tick arrive while the refresh waits for its turn or runs.
        p.notify();
        mainWindow()->onRefreshDue();
        p.notify();
        mainWindow()->onRefreshDue();
        QVERIFY(waitForDevice());
        QCOMPARE(p.refreshes(), 1);
        QCOMPARE(p.rig.instrument.written().size(), size_t(17));
        QVERIFY(!control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
    }

    // While an update runs (here: it waits for its confirmation on the device thread), a plug
    // event and a refresh exchange nothing; the refresh runs once after the update ends.
    void refreshWaitsWhileAnUpdateRuns() {
        Program p;
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QTemporaryDir dir;
        const QString file = dir.filePath("fw.mq418");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(
            "S00600004844521B\r\nS1130000000102030405060708090A0B0C0D0E0F74\r\nS9030000FC\r\n");
        out.close();
        p.rig.instrument.clearLog();
        size_t sentDuringRun = 99;
        bool armedDuringRun = false;
        bool stillConnectedDuringRun = false;
        test::ModalAnswerer answerer;
        answerer.chooseFile(file);
        answerer.answer(confirmControls::kNo, [&](QWidget*) {
            p.rig.instrument.clearLog();
            p.rig.instrument.unplug();
            p.notify();
            mainWindow()->onRefreshDue();
            mainWindow()->refreshConnection();
            sentDuringRun = p.rig.instrument.written().size();
            armedDuringRun =
                control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive();
            stillConnectedDuringRun =
                control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden();
        });
        mainWindow()->runAnalyserUpdate();
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(sentDuringRun, size_t(0));
        QVERIFY(armedDuringRun);
        QVERIFY(stillConnectedDuringRun);  // the panel kept the state before the update
        // After the update, the refresh ran once and found the instrument gone.
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        QVERIFY(!control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
    }

    void plugAndUnplugFlipThePanel() {
        Program p;
        auto watch = std::make_unique<PollingDeviceWatch>(&p.rig.bus, 60000);
        PollingDeviceWatch* poller = watch.get();
        mainWindow()->setDeviceWatch(std::move(watch));
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        poller->poll();  // nothing changed
        QVERIFY(!control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
        p.rig.instrument.unplug();
        poller->poll();
        QVERIFY(control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
        mainWindow()->onRefreshDue();  // the tick 200 ms later (the timing itself is tested above)
        QVERIFY(waitForDevice());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kSerial)->text().isEmpty());
        p.rig.instrument.setSerial("NEW-7");
        p.rig.instrument.plug();
        poller->poll();
        QVERIFY(control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
        mainWindow()->onRefreshDue();
        QVERIFY(waitForDevice());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(), QString("NEW-7"));
        QCOMPARE(control<QLabel>(serviceWindow(), serviceControls::kSerial)->text(),
                 QString("Serial: NEW-7"));
    }

    void sourceIsHookedOnlyByStartup() {
        Program p;
        auto watch = std::make_unique<PollingDeviceWatch>(&p.rig.bus, 60000);
        PollingDeviceWatch* poller = watch.get();
        mainWindow()->setDeviceWatch(std::move(watch));
        p.rig.instrument.unplug();
        poller->poll();
        QVERIFY(!control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)
                     ->isActive());  // onDevicesChanged not installed yet
    }

    void hidListChange_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("changed");
        QTest::newRow("same") << QStringList{"/a", "/b"} << QStringList{"/a", "/b"} << false;
        QTest::newRow("other order") << QStringList{"/a", "/b"} << QStringList{"/b", "/a"} << false;
        QTest::newRow("added") << QStringList{"/a"} << QStringList{"/a", "/b"} << true;
        QTest::newRow("removed") << QStringList{"/a", "/b"} << QStringList{"/b"} << true;
        QTest::newRow("re-plugged elsewhere") << QStringList{"/a"} << QStringList{"/c"} << true;
        QTest::newRow("all gone") << QStringList{"/a"} << QStringList{} << true;
    }
    void hidListChange() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, changed);
        auto list = [](const QStringList& paths) {
            std::vector<HidDeviceInfo> devices;
            for (const QString& path : paths) {
                devices.push_back({path.toStdString(), "x"});
            }
            return devices;
        };
        HidListChange change;
        change.reset(list(before));
        QCOMPARE(change.update(list(after)), changed);
        QVERIFY(!change.update(list(after)));
    }

    void traceNamesTheSource() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("trace.txt").toStdString();
        test::TestRig rig;
        {
            ReportTrace trace;
            QVERIFY(trace.open(path));
            auto polled = makeDeviceWatch(&rig.bus, &trace, false);
            QCOMPARE(polled->describe(), std::string("polling the HID list every 1000 ms"));
            auto preferred = makeDeviceWatch(&rig.bus, &trace, true);
            QVERIFY(!preferred->describe().empty());
        }
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("# device changes: polling the HID list every 1000 ms"));
        // A udev monitor opens without a udev daemon too but then never hears of a device; the
        // daemon runs when its control socket exists (a container or minimal system has none).
        // On Windows, WM_DEVICECHANGE needs a native window, which the test's platform lacks.
        const QString expected =
            QSysInfo::kernelType() == "winnt"
                ? "# device changes: polling the HID list every 1000 ms (no WM_DEVICECHANGE: the " +
                      QGuiApplication::platformName() + " platform has no native windows)"
            : QFileInfo::exists("/run/udev/control")
                ? "# device changes: udev monitor on subsystem hidraw"
                : "# device changes: polling the HID list every 1000 ms (no udev monitor: the "
                  "udev daemon is not running)";
        QCOMPARE(lines[1], expected);
    }
};

QTEST_MAIN(TestConnectionPanel)
#include "test_connection_panel.moc"
