// The update history as mq418 writes and lists it, each run with its own state folder: an
// attempt for each way an update ends (success, a refused file, a unit that refuses a step,
// Ctrl-C), a run killed between its start and its end, several programs appending at once, a
// cut last line, a history that cannot be written, and `mq418 history`'s order and filters.
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QtTest>
#include <thread>

#include "CliRun.h"
#include "FirmwareFiles.h"
#include "HistoryFile.h"
#include "Interrupt.h"
#include "ManyUnits.h"
#include "SimBus.h"
#include "StateFolder.h"
#include "TempFiles.h"
#include "history/HistoryLog.h"

using namespace mq;

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A state folder of its own and the firmware files.
struct Fixture {
    test::TempFiles temp;
    QString state = q(temp.folder() + "/state");
    std::string fullHex = temp.write("full.hex", test::fullInterfaceImage());
    std::string analyser = temp.write("fw.mq418", test::analyserFileText());
    std::string badHex = temp.write("bad.hex", ":10100000FF\n");

    QString historyPath() const { return state + "/mq418-updater/history.jsonl"; }

    void prepare(QProcess& process, const QStringList& arguments) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(test::kStateFolderVariable, state);
        process.setProcessEnvironment(environment);
        process.setProgram(QStringLiteral(MQ418_BINARY));
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
    }

    test::CliRun run(const QStringList& arguments) const {
        QProcess process;
        prepare(process, arguments);
        process.start();
        test::CliRun run;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = test::textOf(process.readAllStandardOutput());
        run.err = test::textOf(process.readAllStandardError());
        return run;
    }

    // `mq418 history --json`'s attempts, newest first; its result in `result`.
    QList<QJsonObject> attempts(const QStringList& options = {}, QJsonObject* result = nullptr) {
        const test::CliRun listed = run(QStringList{"--json", "history"} + options);
        QList<QJsonObject> found;
        for (const QJsonObject& object : listed.objects()) {
            if (object["type"] == "attempt") {
                found << object;
            } else if (object["type"] == "result" && result != nullptr) {
                *result = object;
            }
        }
        return found;
    }

    QByteArray historyBytes() const {
        QFile file(historyPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeHistory(const QByteArray& bytes) const {
        QDir().mkpath(state + "/mq418-updater");
        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

QString sha256Of(const std::string& path) {
    QFile file(q(path));
    return file.open(QIODevice::ReadOnly)
               ? QString(
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex())
               : QString();
}

// Every line of the history file is a whole JSON object.
bool wholeLines(const QByteArray& bytes, int* count = nullptr) {
    const QList<QByteArray> lines = bytes.split('\n');
    if (!bytes.endsWith('\n')) {
        return false;
    }
    int objects = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        if (!QJsonDocument::fromJson(line).isObject()) {
            qWarning("not a whole line: %s", line.left(200).constData());
            return false;
        }
        ++objects;
    }
    if (count != nullptr) {
        *count = objects;
    }
    return true;
}

}  // namespace

class TestHistory : public QObject {
    Q_OBJECT

  private slots:
    // One attempt per run, its start and its end on two lines sharing the id, with the unit,
    // the versions, the file's size and digest and the outcome its exit code names.
    void attemptOfEachEnd_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("lines");
        // The least the attempt lasts: the pauses its procedure sleeps on the PC's clock once
        // the attempt has begun (--simulate waits them out as with a real unit): Step 1 waits
        // 4 s for the loader and a quarter second before it looks for the restarted interface;
        // Step 2 2 s after entering the update mode, 0.2 s before the records and 12 s for the
        // analyser's restart.
        QTest::addColumn<int>("leastMs");
        QTest::newRow("interface") << "update-interface"
                                   << "full" << 0 << "succeeded"
                                   << "interface" << 2 << 4250;
        QTest::newRow("analyser") << "update-analyser"
                                  << "analyser" << 0 << "succeeded"
                                  << "analyser" << 2 << 14200;
        // Refused before any unit is touched: one line, the end alone.
        QTest::newRow("refused file") << "update-interface"
                                      << "bad" << 3 << "refused"
                                      << "interface" << 1 << 0;
    }
    void attemptOfEachEnd() {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(int, exit);
        QFETCH(QString, outcome);
        QFETCH(QString, step);
        QFETCH(int, lines);
        QFETCH(int, leastMs);
        Fixture fixture;
        const std::string path = file == "full"       ? fixture.fullHex
                                 : file == "analyser" ? fixture.analyser
                                                      : fixture.badHex;
        QElapsedTimer run;
        run.start();
        const test::CliRun update = fixture.run({"--simulate", "--yes", command, q(path)});
        const qint64 runMs = run.elapsed();
        QCOMPARE(update.exit, exit);
        QVERIFY2(!update.err.contains("update history"), qPrintable(update.err));

        int written = 0;
        QVERIFY(wholeLines(fixture.historyBytes(), &written));
        QCOMPARE(written, lines);
        const QList<QJsonObject> attempts = fixture.attempts();
        QCOMPARE(attempts.size(), 1);
        const QJsonObject attempt = attempts.front();
        QCOMPARE(attempt["outcome"].toString(), outcome);
        QCOMPARE(attempt["exitCode"].toInt(-1), exit);
        QCOMPARE(attempt["step"].toString(), step);
        QCOMPARE(attempt["program"].toString(), QString("mq418"));
        QCOMPARE(QDir::fromNativeSeparators(attempt["file"].toString()), q(path));
        QCOMPARE(attempt["fileSize"].toInteger(), QFileInfo(q(path)).size());
        QCOMPARE(attempt["fileSha256"].toString(), sha256Of(path));
        // The duration is the attempt's: within the program's run, and no shorter than its
        // pauses.
        const qint64 durationMs = attempt["durationMs"].toInteger(-1);
        QVERIFY2(
            durationMs >= leastMs && durationMs <= runMs,
            qPrintable(QString("%1 ms recorded, the run took %2 ms").arg(durationMs).arg(runMs)));
        QVERIFY(attempt["ended"].toString() >= attempt["started"].toString());
        QVERIFY(QDateTime::fromString(attempt["started"].toString(), Qt::ISODateWithMs).isValid());
        // The versions are those the simulated unit reports before the update and after it
        // (--simulate's interface keeps its version; Step 2 records none after).
        const sim::SimInstrument simulated;
        if (exit == 0) {
            QCOMPARE(attempt["serial"].toString(), q(sim::SimBus::serialOf(0)));
            QCOMPARE(attempt["port"].toString(), q(sim::SimBus::portOf(0)));
            QCOMPARE(attempt["versionBefore"].toString(), q(simulated.version));
        } else {
            QVERIFY(!attempt.contains("serial"));
            QVERIFY(!attempt.contains("versionBefore"));
            QVERIFY(attempt["reason"].toString().contains("Nothing was sent"));
        }
        QCOMPARE(attempt["versionAfter"].toString(),
                 step == "interface" && exit == 0 ? q(simulated.version) : QString());
    }

    // Each unit's attempt carries the versions that unit reported: before the update, and after
    // it the version its new firmware reports (the first unit's changes with its update; the
    // second's stays), and a duration within the run, no shorter than Step 1's pauses.
    void versionsBeforeAndAfterAreTheUnits() {
        Fixture fixture;
        qputenv(test::kStateFolderVariable, fixture.state.toUtf8());
        sim::SimBus simulated(2);
        sim::SimInstrument& changed = simulated.unit(0);
        const std::string before = changed.version;
        {
            const std::lock_guard<std::recursive_mutex> lock(changed.mutex());
            // The new firmware reports a version of its own once its loader has taken it.
            changed.onReceive = [&changed](int) {
                if (changed.loader.inUpdateMode()) {
                    changed.version = "IO 2.15";
                }
            };
        }
        cli::Bus bus(simulated);
        cli::CliOptions options;
        options.command = cli::Command::UpdateInterface;
        options.file = fixture.fullHex;
        options.all = true;
        options.yes = true;
        options.json = true;
        std::FILE* out = std::tmpfile();
        QElapsedTimer run;
        run.start();
        {
            cli::Output output(true, false, out, out);
            QCOMPARE(cli::runUpdateOfSeveral(options, output, bus), 0);
        }
        const qint64 runMs = run.elapsed();
        std::fclose(out);
        qunsetenv(test::kStateFolderVariable);
        QMap<QString, QJsonObject> bySerial;
        for (const QJsonObject& attempt : fixture.attempts()) {
            bySerial[attempt["serial"].toString()] = attempt;
        }
        QCOMPARE(bySerial.size(), 2);
        const QJsonObject first = bySerial[q(sim::SimBus::serialOf(0))];
        const QJsonObject second = bySerial[q(sim::SimBus::serialOf(1))];
        QCOMPARE(first["versionBefore"].toString(), q(before));
        QCOMPARE(first["versionAfter"].toString(), QString("IO 2.15"));
        QCOMPARE(second["versionBefore"].toString(), q(before));
        QCOMPARE(second["versionAfter"].toString(), q(before));
        for (const QJsonObject& attempt : {first, second}) {
            QCOMPARE(attempt["outcome"].toString(), QString("succeeded"));
            const qint64 durationMs = attempt["durationMs"].toInteger(-1);
            QVERIFY2(durationMs >= 4250 && durationMs <= runMs,
                     qPrintable(
                         QString("%1 ms recorded, the run took %2 ms").arg(durationMs).arg(runMs)));
        }
    }

    // A unit that refuses a record: its attempt is "refused" with the unit's code, the other
    // unit of the same run succeeded; each unit is an attempt of its own.
    void unitThatRefusesAStep() {
        Fixture fixture;
        qputenv(test::kStateFolderVariable, fixture.state.toUtf8());
        sim::SimBus simulated(2);
        {
            const std::lock_guard<std::recursive_mutex> lock(simulated.unit(0).mutex());
            simulated.unit(0).recordStatus = 0x02;
        }
        cli::Bus bus(simulated);
        cli::CliOptions options;
        options.command = cli::Command::UpdateAnalyser;
        options.file = fixture.analyser;
        options.all = true;
        options.yes = true;
        options.json = true;
        std::FILE* out = std::tmpfile();
        {
            cli::Output output(true, false, out, out);
            QCOMPARE(cli::runUpdateOfSeveral(options, output, bus), 11);
        }
        std::fclose(out);
        qunsetenv(test::kStateFolderVariable);
        QMap<QString, QJsonObject> bySerial;
        for (const QJsonObject& attempt : fixture.attempts()) {
            bySerial[attempt["serial"].toString()] = attempt;
        }
        QCOMPARE(bySerial.size(), 2);
        const QJsonObject refused = bySerial[q(sim::SimBus::serialOf(0))];
        QCOMPARE(refused["outcome"].toString(), QString("refused"));
        QCOMPARE(refused["exitCode"].toInt(), 8);
        QVERIFY(!refused["reason"].toString().isEmpty());
        QCOMPARE(refused["port"].toString(), q(sim::SimBus::portOf(0)));
        QCOMPARE(bySerial[q(sim::SimBus::serialOf(1))]["outcome"].toString(), QString("succeeded"));
    }

    // Ctrl-C before the erase: the attempt ended "cancelled" with code 9.
    void ctrlCBeforeTheErase() {
        if (!test::systemCanInterrupt()) {
            QSKIP("this system cannot send a Ctrl-C to a program without a console");
        }
        Fixture fixture;
        QProcess process;
        fixture.prepare(process,
                        {"--simulate", "--yes", "--json", "update-interface", q(fixture.fullHex)});
        process.start();
        QVERIFY(process.waitForStarted());
        QByteArray seen;
        QVERIFY(test::readUntilSeen(process, seen, "\"type\":\"started\""));
        QTest::qWait(500);
        QVERIFY(test::interruptProcess(process.processId()));
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 9);
        const QList<QJsonObject> attempts = fixture.attempts();
        QCOMPARE(attempts.size(), 1);
        QCOMPARE(attempts.front()["outcome"].toString(), QString("cancelled"));
        QCOMPARE(attempts.front()["exitCode"].toInt(), 9);
    }

    // Killed outright once the update has begun: the start is on the disk, the end never
    // comes, and the history lists the attempt as interrupted.
    void killedBetweenStartAndEnd() {
        Fixture fixture;
        QProcess process;
        fixture.prepare(process,
                        {"--simulate", "--yes", "--json", "update-interface", q(fixture.fullHex)});
        process.start();
        QVERIFY(process.waitForStarted());
        QByteArray seen;
        QVERIFY(test::readUntilSeen(process, seen, "\"type\":\"started\""));
        process.kill();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);

        const QList<QJsonObject> attempts = fixture.attempts();
        QCOMPARE(attempts.size(), 1);
        const QJsonObject attempt = attempts.front();
        QCOMPARE(attempt["outcome"].toString(), QString("interrupted"));
        QVERIFY(!attempt.contains("exitCode"));
        QVERIFY(!attempt.contains("ended"));
        QVERIFY(attempt["serial"].toString().startsWith("MQ418-"));
        QCOMPARE(attempt["fileSha256"].toString(), sha256Of(fixture.fullHex));
        const test::CliRun table = fixture.run({"history"});
        QCOMPARE(table.exit, 0);
        QVERIFY2(table.out.contains("interrupted"), qPrintable(table.out));
    }

    // Threads of this process and an mq418 updating four units append to one history at
    // once, lines longer than a pipe's atomic write among them: every line stays whole.
    void appendersAtOnce() {
        Fixture fixture;
        QProcess process;
        fixture.prepare(process, {"--simulate=4", "--all", "--yes", "--json", "update-interface",
                                  q(fixture.fullHex)});
        process.start();
        QVERIFY(process.waitForStarted());
        constexpr int kThreads = 4;
        constexpr int kEach = 60;
        const std::string reason(5000, 'r');
        HistoryFile file(fixture.historyPath().toStdString());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                HistoryLog log(file);
                for (int i = 0; i < kEach; ++i) {
                    UpdateRecord record;
                    record.program = "mq418";
                    record.serial = "T" + std::to_string(t) + "-" + std::to_string(i);
                    record.step = "interface";
                    record.reason = reason;
                    record.outcome = AttemptOutcome::Failed;
                    log.started(record);
                    log.ended(record);
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 0);

        int lines = 0;
        QVERIFY(wholeLines(fixture.historyBytes(), &lines));
        QCOMPARE(lines, 2 * (kThreads * kEach + 4));
        const HistoryReading reading = readHistory(fixture.historyBytes().toStdString());
        QVERIFY(reading.warnings.empty());
        int mine = 0;
        int units = 0;
        for (const UpdateRecord& attempt : reading.attempts) {
            if (attempt.serial.rfind("T", 0) == 0) {
                ++mine;
                QCOMPARE(attempt.reason.size(), reason.size());
                QCOMPARE(attempt.outcome, AttemptOutcome::Failed);
            } else if (attempt.outcome == AttemptOutcome::Succeeded) {
                ++units;
            }
        }
        QCOMPARE(mine, kThreads * kEach);
        QCOMPARE(units, 4);
    }

    // A last line cut by a crash is skipped with a warning; the next update's lines start on
    // a line of their own, and both attempts are listed.
    void cutLastLine() {
        Fixture fixture;
        QVERIFY(fixture.run({"--simulate", "--yes", "update-interface", q(fixture.fullHex)}).exit ==
                0);
        const QByteArray cut = "{\"event\":\"started\",\"id\":\"0123\",\"started\":\"2026-";
        fixture.writeHistory(fixture.historyBytes() + cut);
        QCOMPARE(fixture.run({"--simulate", "--yes", "update-analyser", q(fixture.analyser)}).exit,
                 0);
        // The cut line stays alone, and both lines of the next attempt are whole.
        const QList<QByteArray> lines = fixture.historyBytes().split('\n');
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[2], cut);
        for (const int whole : {0, 1, 3, 4}) {
            QVERIFY(QJsonDocument::fromJson(lines[whole]).isObject());
        }

        QJsonObject result;
        const QList<QJsonObject> attempts = fixture.attempts({}, &result);
        QCOMPARE(attempts.size(), 2);
        QCOMPARE(attempts[0]["step"].toString(), QString("analyser"));
        QCOMPARE(attempts[1]["step"].toString(), QString("interface"));
        QCOMPARE(result["exitCode"].toInt(), 0);
        QCOMPARE(result["skippedLines"].toInt(), 1);
        const test::CliRun table = fixture.run({"history"});
        QCOMPARE(table.exit, 0);
        QVERIFY2(table.err.contains("line 3 of the update history was skipped"),
                 qPrintable(table.err));
    }

    // A history that cannot be written (its folder is a file) is told once and the update
    // succeeds all the same; listing it fails with the reason.
    void unwritableHistory() {
        Fixture fixture;
        QFile blocker(fixture.state);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const test::CliRun update =
            fixture.run({"--simulate", "--yes", "update-interface", q(fixture.fullHex)});
        QCOMPARE(update.exit, 0);
        QCOMPARE(update.err.count("cannot be written"), 1);
        const test::CliRun listed = fixture.run({"history"});
        QCOMPARE(listed.exit, 1);
        QVERIFY2(listed.err.contains("cannot be read"), qPrintable(listed.err));
    }

    // Newest first, one unit's with --device (serial number, USB serial or port), the newest
    // N with --limit; the table names every attempt's outcome and its start in local time (the
    // program runs five and a half hours east of UTC), --json the stamps as written.
    void listing_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("all") << QStringList{} << QStringList{"c", "b", "a"};
        QTest::newRow("serial") << QStringList{"--device", "MQ418-000001"} << QStringList{"c", "a"};
        QTest::newRow("USB serial") << QStringList{"--device", "U2"} << QStringList{"b"};
        QTest::newRow("port") << QStringList{"--device", "usb1/1-1"} << QStringList{"c", "a"};
        QTest::newRow("limit") << QStringList{"--limit", "2"} << QStringList{"c", "b"};
        QTest::newRow("no such unit") << QStringList{"--device", "MQ418-999999"} << QStringList{};
    }
    void listing() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, ids);
        Fixture fixture;
        // Written out of order, as programs running at once would.
        fixture.writeHistory(
            R"({"event":"started","id":"b","started":"2026-01-02T10:00:00.000Z","program":"mq418-updater","serial":"MQ418-000002","usbSerial":"U2","port":"usb1/1-2","step":"analyser"})"
            "\n"
            R"({"event":"started","id":"a","started":"2026-01-01T10:00:00.000Z","program":"mq418","serial":"MQ418-000001","usbSerial":"U1","port":"usb1/1-1","step":"interface","file":"a.hex"})"
            "\n"
            R"({"event":"ended","id":"a","started":"2026-01-01T10:00:00.000Z","ended":"2026-01-01T10:01:00.000Z","program":"mq418","serial":"MQ418-000001","usbSerial":"U1","port":"usb1/1-1","step":"interface","file":"a.hex","versionBefore":"IO 2.13","versionAfter":"IO 2.14","outcome":"succeeded","exitCode":0})"
            "\n"
            R"({"event":"started","id":"c","started":"2026-01-03T10:00:00.000Z","program":"mq418","serial":"MQ418-000001","usbSerial":"U1","port":"usb1/1-1","step":"interface"})"
            "\n"
            R"({"event":"ended","id":"b","started":"2026-01-02T10:00:00.000Z","program":"mq418-updater","serial":"MQ418-000002","usbSerial":"U2","port":"usb1/1-2","step":"analyser","outcome":"failed","reason":"The unit did not answer."})"
            "\n");
        const QByteArray zoneWas = qgetenv("TZ");
        qputenv("TZ", "XST-5:30");
        struct ZoneBack {
            QByteArray was;
            ~ZoneBack() { was.isNull() ? qunsetenv("TZ") : qputenv("TZ", was); }
        } zoneBack{zoneWas};
        QStringList listed;
        QStringList stamps;
        for (const QJsonObject& attempt : fixture.attempts(options)) {
            listed << attempt["id"].toString();
            stamps << attempt["started"].toString();
        }
        QCOMPARE(listed, ids);
        if (ids.contains("a")) {
            QVERIFY(stamps.contains("2026-01-01T10:00:00.000Z"));
        }

        const test::CliRun table = fixture.run(QStringList{"history"} + options);
        QCOMPARE(table.exit, 0);
        const QStringList rows = table.out.split('\n', Qt::SkipEmptyParts);
        if (ids.isEmpty()) {
            QVERIFY2(table.out.startsWith("No update attempts"), qPrintable(table.out));
            return;
        }
        QCOMPARE(rows.size(), ids.size() + 1);
        QVERIFY(rows[0].startsWith("STARTED"));
        const QMap<QString, QString> outcomeOf = {
            {"a", "succeeded"}, {"b", "failed"}, {"c", "interrupted"}};
        for (int i = 0; i < ids.size(); ++i) {
            QVERIFY2(rows[i + 1].contains(outcomeOf[ids[i]]), qPrintable(rows[i + 1]));
        }
        if (ids.contains("a")) {
            QVERIFY(table.out.contains("IO 2.13 -> IO 2.14"));
            QVERIFY2(table.out.contains("\n2026-01-01 15:30:00  "), qPrintable(table.out));
        }
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
