// The device search on a simulated bus: exact product match, first match wins, unopenable
// matches skipped, one handle kept, and what remains after the instrument is unplugged.
#include <QtTest>

#include "TestRig.h"
#include "device/ConnectionInfo.h"
#include "device/Exchanges.h"

using namespace mq;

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
