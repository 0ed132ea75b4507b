// The main window with several MQ-418s on the simulated bus: the connection panel's choice of
// unit lists each ("serial  port"), and the panel, Step 1 and the service window act on the
// chosen one alone; the choice stays through the unit's restarts and while it is off the bus,
// follows plugging, marks a unit another program holds, and is not shown with one unit.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "SimBus.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "UnitLocks.h"
#include "WindowAccess.h"
#include "mainwindow/UnitChoiceBox.h"

using namespace mq;
using namespace mq::names;

namespace {

// The program's windows on a simulated bus of `units` MQ-418s, on a virtual clock.
struct Units {
    explicit Units(int units) : bus(units) {
        for (size_t i = 0; i < bus.size(); ++i) {
            bus.unit(i).setClock(&clock);
        }
        createWindows(context);
    }
    ~Units() { destroyWindows(); }
    Units(const Units&) = delete;
    Units& operator=(const Units&) = delete;

    sim::SimInstrument& unit(size_t i) { return bus.unit(i); }
    // Refreshes the panel as a device change does, and waits for it to be shown.
    static bool refreshed() {
        mainWindow()->refreshConnection();
        return waitForDevice();
    }

    sim::SimBus bus;
    DeviceLink link{&bus.transport()};
    test::RecordingMessages sink;
    AppState state;
    Messages messages{sink, state.texts};
    test::VirtualClock clock;
    AppContext context{link, messages, clock, state};
};

QComboBox* choice() {
    return control<QComboBox>(mainWindow(), mainControls::kUnitChoice);
}
QStringList entries() {
    QStringList texts;
    for (int i = 0; i < choice()->count(); ++i) {
        texts << choice()->itemText(i);
    }
    return texts;
}
QString shownSerial() {
    return control<QLabel>(mainWindow(), mainControls::kSerial)->text();
}
QString connectionLine() {
    return control<QLabel>(mainWindow(), mainControls::kConnectionLine)->text();
}
// Chooses entry `index` as the user does, with the keyboard, and waits for the panel.
bool choose(int index) {
    choice()->setFocus();
    while (choice()->currentIndex() < index) {
        QTest::keyClick(choice(), Qt::Key_Down);
    }
    while (choice()->currentIndex() > index) {
        QTest::keyClick(choice(), Qt::Key_Up);
    }
    return waitForDevice();
}

}  // namespace

class TestUnitChoice : public QObject {
    Q_OBJECT
  private slots:
    // An entry names the unit by the serial number read from it, else its USB serial string,
    // else its node, and by its port from the root hub on, as real systems give ports.
    void entryTexts_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("usbSerial");
        QTest::addColumn<QString>("serial");  // read from the unit's EEPROM
        QTest::addColumn<bool>("busy");       // held by a program whose name is not known
        QTest::addColumn<QString>("text");
        QTest::newRow("Linux") << "/devices/pci0000:00/0000:00:14.0/usb1/1-2"
                               << "SN-9"
                               << "MQ418-000200" << false << "MQ418-000200  usb1/1-2";
        QTest::newRow("behind a hub") << "/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4"
                                      << ""
                                      << "MQ418-000201" << false << "MQ418-000201  usb3/3-1/3-1.4";
        QTest::newRow("Windows") << "PCIROOT(0)#PCI(1400)#USBROOT(0)#USB(2)"
                                 << ""
                                 << "MQ418-000202" << false << "MQ418-000202  USBROOT(0)#USB(2)";
        QTest::newRow("serial not read: the USB serial string")
            << "usb1/1-3"
            << "SN-9"
            << "" << true << "SN-9  usb1/1-3  (in use by another program)";
        QTest::newRow("no port: the node") << ""
                                           << "SN-9"
                                           << "" << false << "SN-9  /dev/hidraw7";
        QTest::newRow("nothing but the node") << ""
                                              << ""
                                              << "" << false << "/dev/hidraw7";
        // The unit's texts are data: an entry stays one line, its order as written.
        QTest::newRow("serial number with a line feed")
            << "usb1/1-3"
            << ""
            << "A\nSerial: B" << false << R"(A\x0ASerial: B  usb1/1-3)";
        QTest::newRow("USB serial string with a line separator")
            << "usb1/1-3" << QString::fromUtf8("SN\u2028FAKE") << "" << false
            << R"(SN\u2028FAKE  usb1/1-3)";
        QTest::newRow("USB serial string with a right-to-left override")
            << "usb1/1-3" << QString::fromUtf8("SN\u202E9-NS") << "" << false
            << R"(SN\u202E9-NS  usb1/1-3)";
    }
    void entryTexts() {
        QFETCH(QString, port);
        QFETCH(QString, usbSerial);
        QFETCH(QString, serial);
        QFETCH(bool, busy);
        QFETCH(QString, text);
        BusUnit unit;
        unit.device = {"/dev/hidraw7", "MQ-418", port.toStdString(), usbSerial.toStdString()};
        unit.serial = serial.toStdString();
        unit.busy = busy;
        QCOMPARE(UnitChoiceBox::entryText(unit, true), text);
    }

    // Both units listed; the second chosen: the panel shows it, the service window writes its
    // serial number, Step 1 updates it through its restarts, and the first receives nothing
    // meanwhile. The choice is still while the write and the update run, and stays on the
    // restarted unit.
    void chosenUnitAloneIsUpdated() {
        Units u(2);
        test::TempFiles files;
        const std::string path = files.write(
            "io.hex", test::hexFile({test::dataRecord(0x1000, test::rampBytes(16)),
                                     test::dataRecord(0x1040, test::rampBytes(16, 0x40))}));
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QVERIFY(choice()->isVisible());
        QCOMPARE(entries(), (QStringList{"MQ418-000123  usb1/1-1", "MQ418-000124  usb1/1-2"}));
        QCOMPARE(choice()->currentIndex(), 0);
        QCOMPARE(shownSerial(), QString("MQ418-000123"));

        QVERIFY(choose(1));
        QCOMPARE(shownSerial(), QString("MQ418-000124"));
        const size_t firstHad = u.unit(0).written().size();
        // The service window writes the chosen unit's serial number; its entry says so at once.
        // (The write shows its tick from the build tree's pictures.)
        u.state.dataFolder = MQ_PROGRAM_DIR "/";
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart1)->setText("1234");
        control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart2)->setText("56");
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kWriteSerial),
                          Qt::LeftButton);
        QVERIFY(!choice()->isEnabled());
        QVERIFY(waitForDevice());
        QVERIFY(choice()->isEnabled());
        QCOMPARE(entries(), (QStringList{"MQ418-000123  usb1/1-1", "123456  usb1/1-2"}));
        QCOMPARE(shownSerial(), QString("123456"));

        const int generation = u.unit(1).generation();
        bool enabledDuringRun = true;
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes, [&](QWidget*) {
            enabledDuringRun = choice()->isEnabled();
            mainWindow()->onDevicesChanged();  // a refresh comes due: it runs after the update
        });
        QTest::mouseClick(control<QPushButton>(mainWindow(), mainControls::kStep1Button),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QVERIFY(!enabledDuringRun);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updated successfully"));
        QCOMPARE(u.unit(1).loader.completed, 1);
        QVERIFY(u.unit(1).generation() > generation);  // it restarted under the update
        QCOMPARE(u.unit(0).loader.completed, 0);
        QCOMPARE(u.unit(0).written().size(), firstHad);

        // The refresh after the update reads the restarted unit, still chosen.
        QVERIFY(Units::refreshed());
        QVERIFY(choice()->isEnabled());
        QCOMPARE(choice()->currentIndex(), 1);
        QCOMPARE(entries(), (QStringList{"MQ418-000123  usb1/1-1", "123456  usb1/1-2"}));
        QCOMPARE(shownSerial(), QString("123456"));
        QCOMPARE(u.unit(0).written().size(), firstHad);
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();
    }

    // The chosen unit off the bus (restarting, unplugged) keeps its entry and the choice: the
    // panel says it is not connected and nothing goes to the other unit; back, it is read again.
    // Once another is chosen, the gone one leaves the list.
    void chosenUnitOffTheBusKeepsItsEntry() {
        Units u(2);
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QVERIFY(choose(1));
        const size_t firstHad = u.unit(0).written().size();

        u.unit(1).restart();  // off the bus for its restart time on the virtual clock
        QVERIFY(Units::refreshed());
        QCOMPARE(entries(), (QStringList{"MQ418-000123  usb1/1-1",
                                         "MQ418-000124  usb1/1-2  (not connected)"}));
        QCOMPARE(choice()->currentIndex(), 1);
        QCOMPARE(connectionLine(), QString("Not connected"));
        QCOMPARE(shownSerial(), QString());

        u.clock.sleepMs(u.unit(1).restartMs);  // back, under a new node
        QVERIFY(Units::refreshed());
        QCOMPARE(entries(), (QStringList{"MQ418-000123  usb1/1-1", "MQ418-000124  usb1/1-2"}));
        QCOMPARE(choice()->currentIndex(), 1);
        QCOMPARE(shownSerial(), QString("MQ418-000124"));
        QCOMPARE(u.unit(0).written().size(), firstHad);

        u.unit(1).unplug();
        QVERIFY(Units::refreshed());
        QCOMPARE(choice()->currentIndex(), 1);
        QVERIFY(choice()->isVisible());
        QVERIFY(choose(0));
        QCOMPARE(shownSerial(), QString("MQ418-000123"));
        QVERIFY(Units::refreshed());
        QCOMPARE(entries(), QStringList{"MQ418-000123  usb1/1-1"});
        QVERIFY(choice()->isHidden());
    }

    // A unit plugged in gets an entry at the next device change; the choice stays where it was.
    void pluggingAddsAnEntry() {
        Units u(2);
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QVERIFY(choose(1));
        u.bus.plugIn([&u](sim::SimInstrument& unit) { unit.setClock(&u.clock); });
        mainWindow()->onDevicesChanged();
        QTRY_COMPARE(choice()->count(), 3);
        QVERIFY(waitForDevice());
        QCOMPARE(choice()->itemText(2), QString("MQ418-000125  usb1/1-3"));
        QCOMPARE(choice()->currentIndex(), 1);
        QCOMPARE(shownSerial(), QString("MQ418-000124"));
    }

    // One unit: no choice is shown and the refresh is today's, 17 reports and no survey; a
    // second one plugged in brings the choice up.
    void oneUnitShowsNoChoice() {
        Units u(1);
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QVERIFY(choice()->isHidden());
        QCOMPARE(shownSerial(), QString("MQ418-000123"));
        QCOMPARE(int(u.unit(0).written().size()), 17);

        u.bus.plugIn();
        QVERIFY(Units::refreshed());
        QVERIFY(choice()->isVisible());
        QCOMPARE(entries(), (QStringList{"MQ418-000123  usb1/1-1", "MQ418-000124  usb1/1-2"}));
        QCOMPARE(choice()->currentIndex(), 0);
    }

    // A unit another program holds says so in its entry; chosen, it takes no Step and receives
    // nothing, and once the other program lets it go the panel reads it.
    void unitInUseSaysSo() {
        QTemporaryDir lockFolder;
        qputenv(kLockDirVariable, lockFolder.path().toUtf8());
        const auto ours = makeSystemUnitLocks("mq418-updater");
        const auto theirs = makeSystemUnitLocks("mq418");
        Units u(2);
        u.link.setLocks(ours.get());
        // The simulated units report no USB serial string: their locks are named by port.
        LockAttempt held = theirs->tryTake(lockKey({sim::SimBus::portOf(1), ""}, ""));
        QVERIFY(held.lock != nullptr);
        mainWindow()->start();
        QVERIFY(waitForDevice());
#ifdef _WIN32
        const QString holder = "another program";
        const QString line = "In use by another program";
#else
        const QString holder = QString("mq418, process %1").arg(QCoreApplication::applicationPid());
        const QString line = "In use by another program (" + holder + ")";
#endif
        const QString node = QString::fromStdString(u.unit(1).path());
        QCOMPARE(entries(), (QStringList{"MQ418-000123  usb1/1-1",
                                         node + "  usb1/1-2  (in use by " + holder + ")"}));
        QVERIFY(choose(1));
        QVERIFY(!control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled());
        QVERIFY(!control<QPushButton>(mainWindow(), mainControls::kStep2Button)->isEnabled());
        QCOMPARE(connectionLine(), line);
        QVERIFY(u.unit(1).written().empty());

        held.lock.reset();
        QTRY_COMPARE_WITH_TIMEOUT(shownSerial(), QString("MQ418-000124"), 30000);
        QVERIFY(waitForDevice());
        QCOMPARE(choice()->itemText(1), QString("MQ418-000124  usb1/1-2"));
        QVERIFY(control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled());
    }
};

QTEST_MAIN(TestUnitChoice)
#include "test_unit_choice.moc"
