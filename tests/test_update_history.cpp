// The update history's parts below the command line: the SHA-256 that names a firmware file,
// the UTC time stamps, the reading of a history whose lines are paired, missing their end,
// damaged or cut, and a store that cannot be written, told once.
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include "formats/Sha256.h"
#include "history/HistoryLog.h"

using namespace mq;

namespace {

// A store in memory that can be made to refuse every write.
class MemoryStore : public HistoryStore {
  public:
    StoreResult append(const std::string& line) override {
        if (broken) {
            return {false, "the disk is full"};
        }
        text += line;
        return {};
    }
    StoreResult read(std::string& into) override {
        into = text;
        return {};
    }
    std::string where() const override { return "memory"; }

    std::string text;
    bool broken = false;
};

}  // namespace

class TestUpdateHistory : public QObject {
    Q_OBJECT
  private slots:
    void sha256_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty")
            << QByteArray() << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
        QTest::newRow("abc") << QByteArray("abc")
                             << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
        QTest::newRow("two blocks")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1";
        QTest::newRow("a million a")
            << QByteArray(1000000, 'a')
            << "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";
    }
    // The whole at once and fed in pieces that cross the 64-byte blocks every way.
    void sha256() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, digest);
        const std::string whole = bytes.toStdString();
        QCOMPARE(QString::fromStdString(sha256Hex(whole)), digest);
        for (const size_t piece : {size_t(1), size_t(55), size_t(63), size_t(65), size_t(4099)}) {
            Sha256 fed;
            for (size_t at = 0; at < whole.size(); at += piece) {
                fed.add(std::string_view(whole).substr(at, piece));
            }
            QCOMPARE(QString::fromStdString(fed.hexDigest()), digest);
        }
    }

    // Padding at the edges of a block: 55 bytes still take one block, 56 need two.
    void sha256AtTheBlockEdges() {
        for (const int size : {55, 56, 63, 64, 119, 120}) {
            const QByteArray bytes(size, 'x');
            QCOMPARE(QString::fromStdString(sha256Hex(bytes.toStdString())),
                     QString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        }
    }

    void utcTimestamps_data() {
        QTest::addColumn<qint64>("ms");
        QTest::newRow("1970") << qint64(0);
        QTest::newRow("leap day 2000") << qint64(951782400123);
        QTest::newRow("end of 2026") << qint64(1798761599999);
        QTest::newRow("before 1970") << qint64(-1);
        QTest::newRow("2100, no leap year") << qint64(4107542400000);
    }
    void utcTimestamps() {
        QFETCH(qint64, ms);
        const QString expected =
            QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString("yyyy-MM-ddTHH:mm:ss.zzzZ");
        QCOMPARE(QString::fromStdString(utcTimestamp(ms)), expected);
        // Read back, the stamp names the moment it was made from.
        const std::optional<int64_t> back = timestampMs(utcTimestamp(ms));
        QVERIFY(back.has_value());
        QCOMPARE(qint64(*back), ms);
    }

    // Text that is not a stamp of the history's form names no moment.
    void notTimestamps_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("no zone") << "2026-12-13T20:24:09.123";
        QTest::newRow("no milliseconds") << "2026-12-13T20:24:09Z";
        QTest::newRow("a letter for a digit") << "2026-12-1xT20:24:09.123Z";
        QTest::newRow("month 13") << "2026-13-13T20:24:09.123Z";
        QTest::newRow("hour 24") << "2026-12-13T24:00:00.000Z";
    }
    void notTimestamps() {
        QFETCH(QString, text);
        QVERIFY(!timestampMs(text.toStdString()).has_value());
    }

    // Written through the log and read back: the end completes its start, one without an end
    // is interrupted, an end alone is a whole attempt.
    void writtenAndReadBack() {
        MemoryStore store;
        HistoryLog log(store);
        UpdateRecord done;
        done.program = "mq418";
        done.serial = "MQ418-000123";
        done.step = "interface";
        done.versionBefore = "IO 2.13";
        // The attempt's real length, as the steady clock measures it around its start and end,
        // at least the pause between them.
        QElapsedTimer run;
        run.start();
        QVERIFY(log.started(done).empty());
        UpdateRecord killed = done;
        killed.serial = "MQ418-000124";
        QVERIFY(log.started(killed).empty());
        constexpr int kPauseMs = 40;
        QThread::msleep(kPauseMs);
        done.versionAfter = "IO 2.14";
        done.outcome = AttemptOutcome::Succeeded;
        done.exitCode = 0;
        QVERIFY(log.ended(done).empty());
        const qint64 measuredMs = run.elapsed();
        UpdateRecord refused;
        refused.program = "mq418";
        refused.step = "analyser";
        refused.outcome = AttemptOutcome::Refused;
        refused.exitCode = 3;
        QVERIFY(log.ended(refused).empty());

        const HistoryReading reading = log.read();
        QVERIFY(reading.warnings.empty());
        QCOMPARE(reading.attempts.size(), size_t(3));
        const UpdateRecord& first = reading.attempts[0];
        QCOMPARE(QString::fromStdString(first.serial), QString("MQ418-000123"));
        QCOMPARE(first.outcome, AttemptOutcome::Succeeded);
        QCOMPARE(QString::fromStdString(first.versionBefore), QString("IO 2.13"));
        QCOMPARE(QString::fromStdString(first.versionAfter), QString("IO 2.14"));
        QVERIFY2(
            first.durationMs >= kPauseMs && first.durationMs <= measuredMs + 1,
            qPrintable(
                QString("%1 ms recorded, %2 ms measured").arg(first.durationMs).arg(measuredMs)));
        // Its stamps name the same span, on the wall clock.
        const std::optional<int64_t> startedMs = timestampMs(first.started);
        const std::optional<int64_t> endedMs = timestampMs(first.ended);
        QVERIFY(startedMs && endedMs);
        QVERIFY2(*endedMs - *startedMs >= kPauseMs - 1, first.ended.c_str());
        QCOMPARE(reading.attempts[1].outcome, AttemptOutcome::Interrupted);
        QCOMPARE(reading.attempts[1].exitCode, -1);
        QCOMPARE(reading.attempts[2].outcome, AttemptOutcome::Refused);
        QCOMPARE(reading.attempts[2].exitCode, 3);
        QVERIFY(reading.attempts[0].id != reading.attempts[1].id);
    }

    // Damaged lines cost only themselves, each told with its line number.
    void damagedLines_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QStringList>("warnings");
        const QByteArray good =
            R"({"event":"started","id":"a1","started":"2026-01-01T00:00:00.000Z","step":"interface"})"
            "\n"
            R"({"event":"ended","id":"a1","started":"2026-01-01T00:00:00.000Z","outcome":"succeeded"})"
            "\n";
        QTest::newRow("cut last line")
            << good + "{\"event\":\"started\",\"id\":\"b" << 1
            << QStringList{"line 3 of the update history was skipped: it was cut off"};
        QTest::newRow("garbage between")
            << QByteArray("\x01\xff not json\n") + good << 1 << QStringList{"line 1"};
        QTest::newRow("JSON of another kind")
            << good + "[1,2]\n{\"event\":\"started\"}\n{\"id\":7}\n"
            << 1 << QStringList{"line 3", "line 4", "line 5"};
        QTest::newRow("wrong field types are left out")
            << QByteArray(R"({"event":"ended","id":"c","serial":5,"exitCode":"x","outcome":[]})"
                          "\n")
            << 1 << QStringList{};
        QTest::newRow("blank lines") << QByteArray("\n\n  \n") + good << 1 << QStringList{};
    }
    void damagedLines() {
        QFETCH(QByteArray, text);
        QFETCH(int, attempts);
        QFETCH(QStringList, warnings);
        const HistoryReading reading = readHistory(text.toStdString());
        QCOMPARE(int(reading.attempts.size()), attempts);
        QCOMPARE(int(reading.warnings.size()), warnings.size());
        for (int i = 0; i < warnings.size(); ++i) {
            QVERIFY2(QString::fromStdString(reading.warnings[size_t(i)]).contains(warnings[i]),
                     reading.warnings[size_t(i)].c_str());
        }
    }

    // A store that cannot be written is told once, however many lines are lost.
    void unwritableStoreToldOnce() {
        MemoryStore store;
        store.broken = true;
        HistoryLog log(store);
        UpdateRecord record;
        const std::string first = log.started(record);
        QVERIFY(QString::fromStdString(first).contains("the disk is full"));
        QVERIFY(log.ended(record).empty());
        UpdateRecord another;
        QVERIFY(log.started(another).empty());
    }
};

QTEST_GUILESS_MAIN(TestUpdateHistory)
#include "test_update_history.moc"
