// The framing of the text-command exchanges and how their replies become results, checked on
// the reports the simulated instrument received.
#include <QtTest>

#include "TestRig.h"
#include "protocol/Exchanges.h"
#include "protocol/HidReport.h"
#include "protocol/ReportTrace.h"

using namespace mq;

namespace {
// A device that takes every write and never answers, recording the time limits it was given.
class SilentTransport : public Transport {
  public:
    // Lists exactly one MQ-418, so a link built on this transport has a unit to open; every
    // connection it opens appends to this transport's own timeouts vector.
    std::vector<HidDeviceInfo> enumerate() override { return {{"/dev/hidraw0", "MQ-418"}}; }
    std::unique_ptr<HidConnection> open(const std::string&) override {
        struct Silent : HidConnection {
            explicit Silent(std::vector<int>& t) : timeouts(t) {}
            int write(const uint8_t*, size_t length) override { return int(length); }
            // Records the time limit it was asked to wait and returns 0 bytes, so every exchange
            // over this connection sees no reply at all.
            int read(uint8_t*, size_t, int timeoutMs) override {
                timeouts.push_back(timeoutMs);
                return 0;
            }
            // Refers to the transport's vector, so the transport must outlive any connection it
            // opened.
            std::vector<int>& timeouts;
        };
        return std::make_unique<Silent>(timeouts);
    }
    std::vector<int> timeouts;
};
}  // namespace

class TestExchanges : public QObject {
    Q_OBJECT
  private slots:
    // The rows cover the longest text that fits, no text at all, and an ordinary command.
    void commandFraming_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("60 characters") << QString(60, 'A');
        QTest::newRow("empty") << QString();
        QTest::newRow("*RS2") << QString("*RS2");
    }
    // The layout checked: byte 0 is 0, byte 1 is 3, byte 2 the opcode, then the text, a carriage
    // return (13), and zeros to the end. For "*RS2", n is 4, so the 13 is at byte 7 and the zeros
    // start at byte 8. For 60 characters, the 13 lands at byte 63 and the closing 0 at byte 64,
    // the last of the 65, so the padding loop runs zero times.
    void commandFraming() {
        QFETCH(QString, text);
        test::TestRig rig;
        // With no status set in the simulated instrument, the test expects status 1 back.
        QCOMPARE(sendCommand(rig.link, text.toStdString()), uint8_t{1});
        const HidReport sent = rig.instrument.written().back();
        QCOMPARE(sent[0], uint8_t{0});
        QCOMPARE(sent[1], uint8_t{3});
        QCOMPARE(sent[2], op::kCommand);
        const int n = text.size();
        for (int i = 0; i < n; ++i) {
            QCOMPARE(sent[3 + i], uint8_t(text[i].toLatin1()));
        }
        QCOMPARE(sent[3 + n], uint8_t{13});
        QCOMPARE(sent[4 + n], uint8_t{0});
        for (size_t i = 5 + n; i < sent.size(); ++i) {
            QCOMPARE(sent[i], uint8_t{0});
        }
    }

    // With the unit unplugged, the result is 0 and the instrument's log stays empty, so no write
    // reached it.
    void commandWithoutInstrumentSendsNothing() {
        test::TestRig rig;
        rig.instrument.unplug();
        QCOMPARE(sendCommand(rig.link, "*RS2"), uint8_t{0});
        QVERIFY(rig.instrument.log().empty());
    }

    // commandStatus sets, for each command text, the byte the instrument answers at reply index 3,
    // and sendCommand returns it unchanged.
    void commandStatusIsReplyByte3() {
        test::TestRig rig;
        rig.instrument.commandStatus["*RS0"] = 7;
        QCOMPARE(sendCommand(rig.link, "*RS0"), uint8_t{7});
    }

    // The status comes back as the analyser sent it; what it means (a box, the run going on or
    // ending) is the update's to decide.
    void eraseSector_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("done") << 1;
        QTest::newRow("sector refused") << 2;
        QTest::newRow("not erased") << 0;
        QTest::newRow("status 9") << 9;
    }
    // The erase of sector 7 goes out as "*FE7", 13, 0 under op::kErase. The status comes back
    // untouched, even an unknown 9, and nothing reaches the message sink.
    void eraseSector() {
        QFETCH(int, status);
        test::TestRig rig;
        rig.instrument.eraseStatus[7] = uint8_t(status);
        QVERIFY(rig.link.reopen());
        QCOMPARE(int(mq::eraseSector(rig.link, 7)), status);
        QVERIFY(rig.sink.shown.empty());
        const HidReport sent = rig.instrument.written().back();
        QCOMPARE(sent[2], op::kErase);
        const uint8_t expected[] = {'*', 'F', 'E', '7', 13, 0};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(sent[3 + i], expected[i]);
        }
    }

    // Of the record's eight bytes, only the first six reach the report, ending at the zero at
    // index 5. The 13 follows at byte 9, and 0xAA and 0xBB never appear.
    void recordFraming() {
        test::TestRig rig;
        rig.instrument.recordStatus = 1;
        QVERIFY(rig.link.reopen());
        const std::vector<uint8_t> record = {'*', 'S', 'X', 'S', '0', 0, 0xAA, 0xBB};
        QCOMPARE(sendRecord(rig.link, record), uint8_t{1});
        const HidReport sent = rig.instrument.written().back();
        QCOMPARE(sent[2], op::kRecord);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(sent[3 + i], record[i]);
        }
        QCOMPARE(sent[9], uint8_t{13});
        QCOMPARE(sent[10], uint8_t{0});
        QCOMPARE(sent[11], uint8_t{0});  // bytes past the count are not sent
    }

    void recordStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        // Only statuses 1 to 3 pass through; anything else becomes 0. For example, 2 gives 2,
        // while 4 and 255 give 0.
        for (int s : {0, 1, 2, 3, 4, 255}) {
            QTest::newRow(qPrintable(QString::number(s))) << s << (s >= 1 && s <= 3 ? s : 0);
        }
    }
    void recordStatus() {
        QFETCH(int, status);
        QFETCH(int, result);
        test::TestRig rig;
        rig.instrument.recordStatus = uint8_t(status);
        QVERIFY(rig.link.reopen());
        QCOMPARE(int(sendRecord(rig.link, {'*', 'S', 'X', 'S', 0, 1, 0x42})), result);
    }

    // The reply holds 65 characters and no zero, and the text returned is cut to its first 60.
    void queryReplyWithoutZeroIsSixtyCharacters() {
        test::TestRig rig;
        const std::string reply(60, 'Q');
        rig.instrument.queryReply["*I?"] = reply + "extra";
        QVERIFY(rig.link.reopen());
        QCOMPARE(sendQuery(rig.link, "*I?"), reply);
    }

    // A silent instrument makes each kind of exchange yield its empty result: status 0, or empty
    // text.
    void silentInstrumentGivesStatusZeroAndEmptyText() {
        test::TestRig rig;
        rig.instrument.setSilent(true);
        QCOMPARE(sendCommand(rig.link, "*RS2"), uint8_t{0});
        QCOMPARE(sendQuery(rig.link, "*I?"), std::string());
        QCOMPARE(mq::eraseSector(rig.link, 2), uint8_t{0});
    }

    // Uses SilentTransport so every read's time limit can be inspected directly.
    void everyReplyReadHasATimeLimit() {
        SilentTransport bus;
        DeviceLink link(&bus);
        QCOMPARE(sendCommand(link, "*RS2"), uint8_t{0});
        QVERIFY(!bus.timeouts.empty());
        // The drain polls without waiting; the reply read waits at most the limit, never forever.
        QCOMPARE(bus.timeouts.front(), 0);
        QCOMPARE(bus.timeouts.back(), DeviceLink::kReplyTimeoutMs);
        QVERIFY(DeviceLink::kReplyTimeoutMs >= 5000);
    }

    // The instrument answers the clock report unasked, leaving a stale reply waiting. The next
    // command must discard that reply first and return 3 from its own answer.
    void strayAnswerIsDrainedBeforeTheNextExchange() {
        test::TestRig rig;
        QVERIFY(rig.link.reopen());
        rig.instrument.answerUnasked();
        HidReport clock = commandReport(op::kClock);
        // 65 is the full report length, so the whole report was taken.
        QCOMPARE(rig.link.write(clock), 65);
        QVERIFY(rig.instrument.hasReply());
        rig.instrument.commandStatus["*RS2"] = 3;
        QCOMPARE(sendCommand(rig.link, "*RS2"), uint8_t{3});
    }

    // Only one write is cut short: the first exchange fails with 0, and the very next one succeeds
    // with 1.
    void shortWriteFailsTheExchange() {
        test::TestRig rig;
        rig.instrument.takeShortWrites(1);
        QCOMPARE(sendCommand(rig.link, "*RS2"), uint8_t{0});
        QCOMPARE(sendCommand(rig.link, "*RS2"), uint8_t{1});
    }

    // Each report line in the trace is "W " or "R " followed by 130 hex digits for the 65 bytes,
    // 132 characters in all. The silent exchange leaves one W and a "# no reply" line; the
    // answered one leaves a W and an R.
    void traceLinesFollowTheReports() {
        test::TestRig rig;
        const QString path = QDir::temp().filePath("mq418-trace-test.txt");
        // Removes any earlier trace, so lines left by a previous run cannot be counted.
        QFile::remove(path);
        ReportTrace trace;
        QVERIFY(trace.open(path.toStdString()));
        rig.link.setTrace(&trace);
        rig.instrument.setSilent(true);
        sendCommand(rig.link, "AB");
        rig.instrument.setSilent(false);
        sendCommand(rig.link, "AB");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QStringList reports;
        for (const QString& line : lines) {
            if (line.startsWith("W ") || line.startsWith("R ")) {
                QCOMPARE(line.size(), 132);
                reports << line.left(1);
            }
        }
        QCOMPARE(reports, QStringList({"W", "W", "R"}));
        // 14 hex digits for the first seven bytes, the text "AB" framed with 13 and 0, plus 116
        // zeros make the 130 digits.
        const QString expected = "W 00031641420D00" + QString(116, '0');
        QVERIFY(lines.contains(expected));
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith("# no reply"); }));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestExchanges)
#include "test_exchanges.moc"
