// The clock report and the main window's onSetClock, checked on the reports the
// simulated instrument received and the clock it was left with.
#include <QtTest>

#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "protocol/DeviceClock.h"

using namespace mq;

class TestDeviceClock : public QObject {
    Q_OBJECT
  private slots:
    void reportBytes() {
        const HidReport report = clockReport({2024, 3, 5, 14, 7, 9});
        const uint8_t expected[] = {0x00, 0x03, 0x23, 0x18, 0x03, 0x05, 0x0E, 0x07, 0x09};
        for (size_t i = 0; i < sizeof expected; ++i) {
            QCOMPARE(report[i], expected[i]);
        }
        for (size_t i = sizeof expected; i < report.size(); ++i) {
            QCOMPARE(report[i], uint8_t{0});
        }
    }

    void yearByte_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("byte");
        QTest::newRow("1999") << 1999 << 255;
        QTest::newRow("2000") << 2000 << 0;
        QTest::newRow("2024") << 2024 << 24;
        QTest::newRow("2255") << 2255 << 255;
        QTest::newRow("2256 wraps") << 2256 << 0;
    }
    void yearByte() {
        QFETCH(int, year);
        QFETCH(int, byte);
        QCOMPARE(int(clockReport({year, 12, 31, 23, 59, 59})[3]), byte);
    }

    void puestaenhoraSetsTheClock() {
        test::TestRig rig;
        MainWindow form(rig.context);
        form.onSetClock();
        QVERIFY(waitForDevice());
        QCOMPARE(rig.instrument.written(), std::vector<HidReport>{clockReport(rig.clock.localNow)});
        QCOMPARE(rig.instrument.analyser.clock, (std::array<uint8_t, 6>{24, 3, 5, 14, 7, 9}));
        QVERIFY(rig.sink.shown.empty());
        QVERIFY(!rig.instrument.hasReply());  // no answer awaited, none left behind
    }

    void puestaenhoraWithoutInstrument() {
        test::TestRig rig;
        rig.instrument.unplug();
        MainWindow form(rig.context);
        form.onSetClock();
        QVERIFY(waitForDevice());
        QVERIFY(rig.instrument.log().empty());
        QCOMPARE(int(rig.sink.shown.size()), 1);
        QCOMPARE(rig.sink.shown[0].caption, std::string("Warning!"));
        // Message 207's text, then why and what to do, as the updates' search says it.
        QCOMPARE(rig.sink.shown[0].text,
                 std::string("MQ-418 not connected.\nNo MQ-418 found on the USB bus: connect it "
                             "with its USB cable, switch it on and try again."));
    }

    void puestaenhoraLeavesAHeldLinkAlone() {
        test::TestRig rig;
        MainWindow form(rig.context);
        LinkHold hold(rig.link);
        form.onSetClock();
        QVERIFY(waitForDevice());
        QVERIFY(rig.instrument.log().empty());
        QVERIFY(rig.sink.shown.empty());
    }
};

QTEST_MAIN(TestDeviceClock)
#include "test_device_clock.moc"
