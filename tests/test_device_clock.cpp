// The clock report and the service window's clock button, checked on the reports the simulated
// instrument received and the clock it was left with.
#include <QPushButton>
#include <QtTest>
#include <optional>

#include "ControlNames.h"
#include "ProgramWindows.h"
#include "WindowAccess.h"
#include "protocol/DeviceClock.h"

using namespace mq;
using namespace mq::names;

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

    // The service window's "Get Time from PC" writes the clock report on the handle the last
    // search left, and nothing else: no search, no answer awaited, no box whatever happens.
    void serviceWindowButton_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("sent");
        QTest::newRow("connected") << "connected" << true;
        QTest::newRow("unplugged after the refresh") << "unplugged" << false;
        QTest::newRow("an update holds the link") << "held" << false;
    }
    void serviceWindowButton() {
        QFETCH(QString, how);
        QFETCH(bool, sent);
        test::ProgramWindows p;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        p.rig.instrument.clearLog();
        std::optional<LinkHold> hold;
        if (how == "unplugged") {
            p.rig.instrument.unplug();
        } else if (how == "held") {
            hold.emplace(p.rig.link);
        }
        control<QPushButton>(serviceWindow(), serviceControls::kSetClock)->click();
        QVERIFY(waitForDevice());
        const std::vector<HidReport> expected =
            sent ? std::vector<HidReport>{clockReport(p.rig.clock.localNow)}
                 : std::vector<HidReport>{};
        QCOMPARE(p.rig.instrument.written(), expected);
        QCOMPARE(p.rig.instrument.analyser.clock == (std::array<uint8_t, 6>{24, 3, 5, 14, 7, 9}),
                 sent);
        QVERIFY(p.rig.sink.shown.empty());
        QVERIFY(!p.rig.instrument.hasReply());  // no answer awaited, none left behind
    }
};

QTEST_MAIN(TestDeviceClock)
#include "test_device_clock.moc"
