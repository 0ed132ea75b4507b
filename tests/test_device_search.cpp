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
        second.SetNode(9);
        second.version = "second";
        second.port = "usb1/1-2";
        second.usbSerial = "SN-B";
        rig.bus.Add({"", "MQ-418", true, &second});
    }
    // The version of the unit the search opened, empty when it opened none.
    std::string Found() { return rig.link.CercaDispositiu() ? GetVersion(rig.link) : ""; }
    // The bus lists `instrument` after every other device, as it may after a restart.
    void ListLast(const sim::SimInstrument& instrument) {
        auto& entries = rig.bus.Entries();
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
        QVERIFY(rig.link.CercaDispositiu());
        QCOMPARE(rig.link.DeviceModel(), std::string("MQ-418"));
        QCOMPARE(rig.bus.OpenCount(), 1);  // only the exact match was opened
        rig.instrument.Unplug();
        QVERIFY(!rig.link.CercaDispositiu());
        QVERIFY(!rig.link.HasHandle());
        QCOMPARE(rig.link.DeviceModel(), std::string("MQ-418"));
        QCOMPARE(rig.bus.OpenNow(), 0);
    }

    void firstOfTwoAnalysersWins() {
        test::TestRig rig;
        sim::SimInstrument second;
        second.SetNode(9);
        second.version = "second";
        rig.bus.Add({"", "MQ-418", true, &second});
        QVERIFY(rig.link.CercaDispositiu());
        QCOMPARE(GetVersion(rig.link), rig.instrument.version);
        QVERIFY(second.Log().empty());
        rig.instrument.Unplug();
        QVERIFY(rig.link.CercaDispositiu());
        QCOMPARE(GetVersion(rig.link), std::string("second"));
    }

    void unopenableMatchIsSkipped() {
        test::TestRig rig;
        auto& entries = rig.bus.Entries();
        entries.insert(entries.begin(), {"/dev/hidraw7", "MQ-418", false, nullptr});
        QVERIFY(rig.link.CercaDispositiu());
        QCOMPARE(GetVersion(rig.link), rig.instrument.version);
    }

    void noTransportMeansNoInstrument() {
        DeviceLink link(nullptr);
        QVERIFY(!link.CercaDispositiu());
        QVERIFY(link.DeviceModel().empty());
    }

    void searchingTwiceReopens() {
        test::TestRig rig;
        QVERIFY(rig.link.CercaDispositiu());
        QVERIFY(rig.link.CercaDispositiu());
        QCOMPARE(rig.bus.OpenCount(), 2);
        QCOMPARE(rig.bus.OpenNow(), 1);
    }

    void releasedLinkFindsNothing() {
        test::TestRig rig;
        QVERIFY(rig.link.CercaDispositiu());
        rig.link.Release();
        QCOMPARE(rig.bus.OpenNow(), 0);
        QVERIFY(!rig.link.CercaDispositiu());
        QCOMPARE(EnviaComanda(rig.link, "*RS2"), uint8_t{0});
        QVERIFY(rig.instrument.Log().empty());
    }

    void handleDiesWhenTheInstrumentRestarts() {
        test::TestRig rig;
        QVERIFY(rig.link.CercaDispositiu());
        rig.instrument.Unplug();
        rig.instrument.Plug();  // back under a new node: the old handle stays dead
        QCOMPARE(rig.link.Write(CommandReport(op::kClock)), 0);
        QVERIFY(rig.link.CercaDispositiu());
        QCOMPARE(rig.link.Write(CommandReport(op::kClock)), 65);
    }

    // Which unit a search pinned to a given port and serial opens.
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
        row("port of one, serial of the other", "usb1/1-2", "SN-B", "usb1/1-2", "SN-A", "");
        row("another unit on the same port", "usb1/1-2", "SN-C", "usb1/1-2", "SN-B", "");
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
        QCOMPARE(QString::fromStdString(bus.Found()), found);
        QCOMPARE(bus.rig.link.HasHandle(), !found.isEmpty());
        // A unit not taken received nothing.
        QVERIFY(bus.rig.instrument.Log().empty());
        QCOMPARE(bus.second.Log().empty(), found.isEmpty());
    }

    // Pinned to the unit its last search opened, the search stays with it when it comes back
    // listed after the other; the trace says what was skipped. Pins nest, and end.
    void pinnedSearchFollowsItsUnit() {
        TwoUnits bus;
        QTemporaryDir dir;
        const QString path = dir.filePath("trace.txt");
        ReportTrace trace;
        QVERIFY(trace.Open(path.toStdString()));
        bus.rig.link.SetTrace(&trace);
        {
            QCOMPARE(bus.Found(), std::string("IO 2.14"));
            UnitPin pin(bus.rig.link);
            QVERIFY(bus.rig.link.Pinned());
            bus.rig.instrument.Restart();
            bus.ListLast(bus.rig.instrument);
            QCOMPARE(bus.Found(), std::string("IO 2.14"));
            {
                UnitPin inner(bus.rig.link, {"usb1/1-2", ""});
                QCOMPARE(bus.Found(), std::string("second"));
            }
            QCOMPARE(bus.Found(), std::string("IO 2.14"));
            bus.rig.instrument.Unplug();
            QCOMPARE(bus.Found(), std::string());
        }
        QVERIFY(!bus.rig.link.Pinned());
        QCOMPARE(bus.Found(), std::string("second"));
        bus.rig.link.SetTrace(nullptr);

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

    // Pinned after a search that found nothing, the link can tell no device to be that unit.
    void pinAfterAFailedSearchOpensNothing() {
        test::TestRig rig;
        rig.instrument.Unplug();
        QVERIFY(!rig.link.CercaDispositiu());
        UnitPin pin(rig.link);
        rig.instrument.Plug();
        QVERIFY(!rig.link.CercaDispositiu());
        QVERIFY(rig.instrument.Log().empty());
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
        QCOMPARE(QString::fromStdString(GetSerial(rig.link)), serial);
        QCOMPARE(int(rig.instrument.Written().size()), 8);
        for (int b = 0; b < 8; ++b) {
            QCOMPARE(int(rig.instrument.Written()[b][2]), int(op::kReadBlock));
            QCOMPARE(int(rig.instrument.Written()[b][4]), b);
        }
    }
};

QTEST_GUILESS_MAIN(TestDeviceSearch)
#include "test_device_search.moc"
