// The device search on a simulated bus: exact product match, first match wins, unopenable
// matches skipped, one handle kept, what remains after the instrument is unplugged, and which
// unit a pinned search may open.
#include <QtTest>
#include <algorithm>

#include "TestRig.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/Exchanges.h"
#include "protocol/ReportTrace.h"

using namespace mq;

namespace {

// The rig's analyser (version "IO 2.14", port usb1/1-1, serial SN-A) listed first and a second
// one (version "second", node 9) after it.
struct TwoUnits {
    TwoUnits() {
        rig.instrument.usbSerial = "SN-A";
        second.setNode(9);
        second.version = "second";
        second.port = "usb1/1-2";
        second.usbSerial = "SN-B";
        rig.bus.add({"", "MQ-418", true, &second});
    }
    // The version of the unit the search opened, empty when it opened none.
    std::string found() { return rig.link.reopen() ? readVersion(rig.link) : ""; }
    // The bus lists `instrument` after every other device, as it may after a restart.
    void listLast(const sim::SimInstrument& instrument) {
        auto& entries = rig.bus.entries();
        std::stable_partition(entries.begin(), entries.end(),
                              [&](const auto& e) { return e.instrument != &instrument; });
    }
    test::TestRig rig;
    sim::SimInstrument second;
};

}  // namespace

class TestDeviceSearch : public QObject {
    Q_OBJECT
  private slots:
    void nearMissesAreSkipped() {
        test::TestRig rig;
        QVERIFY(rig.link.reopen());
        QCOMPARE(rig.link.model(), std::string("MQ-418"));
        QCOMPARE(rig.bus.openCount(), 1);  // only the exact match was opened
        rig.instrument.unplug();
        QVERIFY(!rig.link.reopen());
        QVERIFY(!rig.link.hasHandle());
        QCOMPARE(rig.link.model(), std::string("MQ-418"));
        QCOMPARE(rig.bus.openNow(), 0);
    }

    void firstOfTwoAnalysersWins() {
        test::TestRig rig;
        sim::SimInstrument second;
        second.setNode(9);
        second.version = "second";
        rig.bus.add({"", "MQ-418", true, &second});
        QVERIFY(rig.link.reopen());
        QCOMPARE(readVersion(rig.link), rig.instrument.version);
        QVERIFY(second.log().empty());
        rig.instrument.unplug();
        QVERIFY(rig.link.reopen());
        QCOMPARE(readVersion(rig.link), std::string("second"));
    }

    void unopenableMatchIsSkipped() {
        test::TestRig rig;
        auto& entries = rig.bus.entries();
        entries.insert(entries.begin(), {"/dev/hidraw7", "MQ-418", false, nullptr});
        QVERIFY(rig.link.reopen());
        QCOMPARE(readVersion(rig.link), rig.instrument.version);
    }

    // A node this user may not open is skipped like any unopenable one, but when no MQ-418
    // could be opened the search says it was for want of permission, and where; a node that
    // fails for another reason is just not found.
    void permissionDeniedIsToldApart_data() {
        QTest::addColumn<bool>("denied");
        QTest::addColumn<bool>("otherUnit");
        QTest::addColumn<int>("fault");
        QTest::newRow("denied, alone") << true << false << int(LinkFault::PermissionDenied);
        QTest::newRow("denied, another opens") << true << true << int(LinkFault::None);
        QTest::newRow("fails otherwise") << false << false << int(LinkFault::NotFound);
    }
    void permissionDeniedIsToldApart() {
        QFETCH(bool, denied);
        QFETCH(bool, otherUnit);
        QFETCH(int, fault);
        test::TestRig rig;
        if (!otherUnit) {
            rig.instrument.unplug();
        }
        auto& entries = rig.bus.entries();
        entries.insert(entries.begin(), {"/dev/hidraw7", "MQ-418", false, nullptr, denied});
        QCOMPARE(rig.link.reopen(), otherUnit);
        QCOMPARE(int(rig.link.lastFault()), fault);
        QCOMPARE(rig.link.deniedPath(),
                 std::string(fault == int(LinkFault::PermissionDenied) ? "/dev/hidraw7" : ""));
    }

    void noTransportMeansNoInstrument() {
        DeviceLink link(nullptr);
        QVERIFY(!link.reopen());
        QVERIFY(link.model().empty());
    }

    void searchingTwiceReopens() {
        test::TestRig rig;
        QVERIFY(rig.link.reopen());
        QVERIFY(rig.link.reopen());
        QCOMPARE(rig.bus.openCount(), 2);
        QCOMPARE(rig.bus.openNow(), 1);
    }

    void releasedLinkFindsNothing() {
        test::TestRig rig;
        QVERIFY(rig.link.reopen());
        rig.link.release();
        QCOMPARE(rig.bus.openNow(), 0);
        QVERIFY(!rig.link.reopen());
        QCOMPARE(sendCommand(rig.link, "*RS2"), uint8_t{0});
        QVERIFY(rig.instrument.log().empty());
    }

    void handleDiesWhenTheInstrumentRestarts() {
        test::TestRig rig;
        QVERIFY(rig.link.reopen());
        rig.instrument.unplug();
        rig.instrument.plug();  // back under a new node: the old handle stays dead
        QCOMPARE(rig.link.write(commandReport(op::kClock)), 0);
        QVERIFY(rig.link.reopen());
        QCOMPARE(rig.link.write(commandReport(op::kClock)), 65);
    }

    // Which unit a search pinned to a given port and serial opens. Where both know a port, the
    // port decides: a loader may come back with another serial string, or none, on the port its
    // unit left; the serial decides only where no port is known on both sides.
    void pinnedSearch_data() {
        QTest::addColumn<QString>("secondPort");
        QTest::addColumn<QString>("secondSerial");
        QTest::addColumn<QString>("pinPort");
        QTest::addColumn<QString>("pinSerial");
        QTest::addColumn<QString>("found");
        auto row = [](const char* name, const char* secondPort, const char* secondSerial,
                      const char* pinPort, const char* pinSerial, const char* found) {
            QTest::newRow(name) << QString(secondPort) << QString(secondSerial) << QString(pinPort)
                                << QString(pinSerial) << QString(found);
        };
        row("same port and serial", "usb1/1-2", "SN-B", "usb1/1-2", "SN-B", "second");
        row("port alone", "usb1/1-2", "SN-B", "usb1/1-2", "", "second");
        row("serial alone", "usb1/1-2", "SN-B", "", "SN-B", "second");
        row("unit with no serial, same port", "usb1/1-2", "", "usb1/1-2", "SN-B", "second");
        row("unit with no port, same serial", "", "SN-B", "usb1/1-2", "SN-B", "second");
        row("port of one, serial of the other", "usb1/1-2", "SN-B", "usb1/1-2", "SN-A", "second");
        row("another serial on the same port", "usb1/1-2", "SN-C", "usb1/1-2", "SN-B", "second");
        row("another port, the same serial", "usb1/1-2", "SN-B", "usb1/1-9", "SN-B", "");
        row("no port on one side, another serial", "", "SN-C", "usb1/1-2", "SN-B", "");
        row("port no unit is on", "usb1/1-2", "SN-B", "usb1/1-9", "", "");
        row("unit with no port or serial", "", "", "usb1/1-2", "SN-B", "");
        row("pin with nothing known", "usb1/1-2", "SN-B", "", "", "");
    }
    void pinnedSearch() {
        QFETCH(QString, secondPort);
        QFETCH(QString, secondSerial);
        QFETCH(QString, pinPort);
        QFETCH(QString, pinSerial);
        QFETCH(QString, found);
        TwoUnits bus;
        bus.second.port = secondPort.toStdString();
        bus.second.usbSerial = secondSerial.toStdString();
        UnitPin pin(bus.rig.link, {pinPort.toStdString(), pinSerial.toStdString()});
        QCOMPARE(QString::fromStdString(bus.found()), found);
        QCOMPARE(bus.rig.link.hasHandle(), !found.isEmpty());
        // A unit not taken received nothing.
        QVERIFY(bus.rig.instrument.log().empty());
        QCOMPARE(bus.second.log().empty(), found.isEmpty());
    }

    // Pinned to the unit its last search opened, the search stays with it when it comes back
    // listed after the other; the trace says what was skipped. Pins nest, and end.
    void pinnedSearchFollowsItsUnit() {
        TwoUnits bus;
        QTemporaryDir dir;
        const QString path = dir.filePath("trace.txt");
        ReportTrace trace;
        QVERIFY(trace.open(path.toStdString()));
        bus.rig.link.setTrace(&trace);
        {
            QCOMPARE(bus.found(), std::string("IO 2.14"));
            UnitPin pin(bus.rig.link);
            QVERIFY(bus.rig.link.pinned());
            bus.rig.instrument.restart();
            bus.listLast(bus.rig.instrument);
            QCOMPARE(bus.found(), std::string("IO 2.14"));
            {
                UnitPin inner(bus.rig.link, {"usb1/1-2", ""});
                QCOMPARE(bus.found(), std::string("second"));
            }
            QCOMPARE(bus.found(), std::string("IO 2.14"));
            bus.rig.instrument.unplug();
            QCOMPARE(bus.found(), std::string());
        }
        QVERIFY(!bus.rig.link.pinned());
        QCOMPARE(bus.found(), std::string("second"));
        bus.rig.link.setTrace(nullptr);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList searches;
        for (const QString& line : QString(file.readAll()).split('\n')) {
            if (line.startsWith("# search:")) {
                searches << line.mid(2);
            }
        }
        const QString skipped =
            "search: MQ-418 at /dev/hidraw9 skipped: it is on port usb1/1-2, the pinned unit "
            "on usb1/1-1";
        QCOMPARE(searches, QStringList({"search: MQ-418 opened at /dev/hidraw3", skipped,
                                        "search: MQ-418 opened at /dev/hidraw4",
                                        "search: MQ-418 opened at /dev/hidraw9", skipped,
                                        "search: MQ-418 opened at /dev/hidraw4", skipped,
                                        "search: the pinned MQ-418 (port usb1/1-1, serial SN-A) "
                                        "is not present",
                                        "search: MQ-418 opened at /dev/hidraw9"}));
    }

    // A pin made after a search (a window's job pinned to the chosen unit, run on the handle an
    // earlier job's search left): a report written without a search of its own goes out only when
    // the unit open is provably the pinned one, or the pin was taken from it; otherwise neither
    // unit receives anything and the link says the pinned unit was not found.
    void writeUnderALaterPin_data() {
        QTest::addColumn<QString>("openPort");
        QTest::addColumn<QString>("openSerial");
        QTest::addColumn<QString>("pinPort");
        QTest::addColumn<QString>("pinSerial");
        QTest::addColumn<bool>("sent");
        auto row = [](const char* name, const char* openPort, const char* openSerial,
                      const char* pinPort, const char* pinSerial, bool sent) {
            QTest::newRow(name) << QString(openPort) << QString(openSerial) << QString(pinPort)
                                << QString(pinSerial) << sent;
        };
        row("the open unit's port", "usb1/1-1", "SN-A", "usb1/1-1", "", true);
        row("the open unit's serial, no port known", "", "SN-A", "", "SN-A", true);
        row("the other unit's port", "usb1/1-1", "SN-A", "usb1/1-2", "SN-B", false);
        row("the other unit's serial, no port known", "", "SN-A", "", "SN-B", false);
        row("open unit with no port or serial", "", "", "usb1/1-2", "SN-B", false);
        row("pin with nothing known", "usb1/1-1", "SN-A", "", "", false);
        row("nothing known of either: the pin taken from it", "", "", "", "", true);
    }
    void writeUnderALaterPin() {
        QFETCH(QString, openPort);
        QFETCH(QString, openSerial);
        QFETCH(QString, pinPort);
        QFETCH(QString, pinSerial);
        QFETCH(bool, sent);
        TwoUnits bus;
        bus.rig.instrument.port = openPort.toStdString();
        bus.rig.instrument.usbSerial = openSerial.toStdString();
        QVERIFY(bus.rig.link.reopen());
        const UnitPin pin(bus.rig.link, {pinPort.toStdString(), pinSerial.toStdString()});
        QCOMPARE(readVersion(bus.rig.link), std::string(sent ? "IO 2.14" : ""));
        QCOMPARE(bus.rig.link.lastFault(), sent ? LinkFault::None : LinkFault::NoHandle);
        QCOMPARE(bus.rig.instrument.written().empty(), !sent);
        QVERIFY(bus.second.written().empty());
    }

    // Pinned after a search that found nothing, the link can tell no device to be that unit.
    void pinAfterAFailedSearchOpensNothing() {
        test::TestRig rig;
        rig.instrument.unplug();
        QVERIFY(!rig.link.reopen());
        UnitPin pin(rig.link);
        rig.instrument.plug();
        QVERIFY(!rig.link.reopen());
        QVERIFY(rig.instrument.log().empty());
    }

    void serialNumber_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("serial");
        QTest::newRow("usual") << QByteArray("SN1234\0", 7) << "SN1234";
        QTest::newRow("byte 240 zero") << QByteArray("\0ABC", 4) << "";
        QTest::newRow("16 non-zero bytes") << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNO";
    }
    void serialNumber() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, serial);
        test::TestRig rig;
        auto& page = rig.instrument.pages[0];
        std::copy(stored.begin(), stored.end(), page.begin() + 240);
        QCOMPARE(QString::fromStdString(readSerial(rig.link)), serial);
        QCOMPARE(int(rig.instrument.written().size()), 8);
        for (int b = 0; b < 8; ++b) {
            QCOMPARE(int(rig.instrument.written()[b][2]), int(op::kReadBlock));
            QCOMPARE(int(rig.instrument.written()[b][4]), b);
        }
    }
};

QTEST_GUILESS_MAIN(TestDeviceSearch)
#include "test_device_search.moc"
