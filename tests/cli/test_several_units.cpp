// Several MQ-418s updated at once, in this process on a simulated bus the test changes as the
// run goes: every unit gets its own update and nothing of another's, a unit that vanishes,
// hangs or refuses fails alone, and the station updates units as they are plugged in, each
// once while it stays plugged. Then the mq418 binary with --simulate=N: its JSON, its table
// and Ctrl-C before and after the units' first erase.
#include <QJsonArray>
#include <QScopeGuard>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "CliRun.h"
#include "FirmwareFiles.h"
#include "Interrupt.h"
#include "ManyUnits.h"
#include "SimBus.h"
#include "TempFiles.h"

using namespace mq;

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

struct Files {
    test::TempFiles temp;
    std::string fullHex = temp.write("full.hex", test::fullInterfaceImage());
    std::string analyser = temp.write("fw.mq418", test::analyserFileText());
};

// What a unit's loader was sent by an update: compared with a unit updated alone, a report of
// another unit's update, or one missing, shows in its erased pages, blocks or flash.
bool sameAsAlone(const sim::SimInstrument& unit, const sim::SimLoader& alone) {
    const sim::SimLoader& loader = unit.loader;
    return loader.flash == alone.flash && loader.erasedPages == alone.erasedPages &&
           loader.blocks == alone.blocks && loader.completed == 1 && loader.ignored == 0 &&
           loader.writesToUnerased == alone.writesToUnerased;
}

// A run in this process: its JSON lines and its exit code.
struct Run {
    int exit = -1;
    QList<QJsonObject> objects;
    QString err;

    QList<QJsonObject> ofType(const QString& type) const {
        QList<QJsonObject> found;
        for (const QJsonObject& o : objects) {
            if (o["type"] == type) {
                found << o;
            }
        }
        return found;
    }
    // The unit's "result" object, by its serial number.
    QJsonObject resultOf(const std::string& serial) const {
        for (const QJsonObject& o : ofType("result")) {
            if (o["unit"].toObject()["serial"] == q(serial)) {
                return o;
            }
        }
        return {};
    }
};

template <typename Body>
Run runWithJson(Body body) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Run run;
    {
        cli::Output output(true, false, out, err);
        run.exit = body(output);
    }
    for (const QString& line : test::readBack(out).split('\n', Qt::SkipEmptyParts)) {
        run.objects << QJsonDocument::fromJson(line.toUtf8()).object();
    }
    run.err = test::readBack(err);
    return run;
}

cli::CliOptions updateOptions(cli::Command command, const std::string& file) {
    cli::CliOptions options;
    options.command = command;
    options.file = file;
    options.all = true;
    options.yes = true;
    options.json = true;
    return options;
}

// Runs `action` on `unit` under the lock its connections take, as a hand on the bus would.
template <typename Action>
void onUnit(sim::SimInstrument& unit, Action action) {
    const std::lock_guard<std::recursive_mutex> lock(unit.mutex());
    action(unit);
}

// Waits (up to a minute) for `done`, looking every 20 ms.
template <typename Condition>
bool waitFor(Condition done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

}  // namespace

class TestSeveralUnits : public QObject {
    Q_OBJECT

  private slots:
    // The reference: one unit updated alone with the full image, through the same run.
    void initTestCase() {
        sim::SimBus simulated(1);
        cli::Bus bus(simulated);
        const Run run = runWithJson([&](cli::Output& output) {
            return cli::runUpdateOfSeveral(
                updateOptions(cli::Command::UpdateInterface, files_.fullHex), output, bus);
        });
        QCOMPARE(run.exit, 0);
        alone_ = simulated.unit(0).loader;
        QCOMPARE(alone_.completed, 1);
        QCOMPARE(alone_.erasedPages.size(), size_t(123));
        QCOMPARE(alone_.flash[0x1000], test::fullImageByte(0x1000));
        QCOMPARE(alone_.flash[0x1FBFF], test::fullImageByte(0x1FBFF));
    }

    // Every unit of the bus is updated, each with the whole image and nothing of another's;
    // every event names its unit, each unit has its result, and the summary counts them.
    void everyUnitUpdated_data() {
        QTest::addColumn<int>("units");
        QTest::newRow("2") << 2;
        QTest::newRow("8") << 8;
    }
    void everyUnitUpdated() {
        QFETCH(int, units);
        const Files& files = files_;
        sim::SimBus simulated(units);
        cli::Bus bus(simulated);
        const Run run = runWithJson([&](cli::Output& output) {
            return cli::runUpdateOfSeveral(
                updateOptions(cli::Command::UpdateInterface, files.fullHex), output, bus);
        });
        QCOMPARE(run.exit, 0);
        for (int i = 0; i < units; ++i) {
            const std::string serial = sim::SimBus::serialOf(static_cast<size_t>(i));
            QVERIFY2(sameAsAlone(simulated.unit(static_cast<size_t>(i)), alone_), serial.c_str());
            const QJsonObject result = run.resultOf(serial);
            QCOMPARE(result["outcome"].toString(), QString("succeeded"));
            QCOMPARE(result["unit"].toObject()["port"].toString(),
                     q(sim::SimBus::portOf(static_cast<size_t>(i))));
            QCOMPARE(result["after"].toString(), QString("IO 2.14"));
        }
        for (const QJsonObject& o : run.objects.mid(0, run.objects.size() - 1)) {
            QVERIFY2(o.contains("unit"), QJsonDocument(o).toJson().constData());
        }
        const QJsonObject summary = run.objects.back();
        QCOMPARE(summary["type"].toString(), QString("summary"));
        QCOMPARE(summary["units"].toInt(), units);
        QCOMPARE(summary["succeeded"].toInt(), units);
        QCOMPARE(summary["exitCode"].toInt(), 0);
        QCOMPARE(run.ofType("result").size(), units);
    }

    // Faults stay with their unit: one leaves the bus in the middle of its erase, one hangs
    // there, and the others are written whole; the run ends "some-failed" with each unit's
    // own code in its result.
    void interfaceFaultsStayWithTheirUnit() {
        const Files& files = files_;
        sim::SimBus simulated(4);
        onUnit(simulated.unit(1), [](sim::SimInstrument& unit) {
            unit.onReceive = [&unit](int) {
                if (unit.loader.erasedPages.size() == 20) {
                    unit.unplug();
                }
            };
        });
        onUnit(simulated.unit(2), [](sim::SimInstrument& unit) {
            unit.onReceive = [&unit](int) {
                if (unit.loader.erasedPages.size() == 20 && !unit.hung()) {
                    unit.hangAfter(0);
                }
            };
        });
        cli::Bus bus(simulated);
        const Run run = runWithJson([&](cli::Output& output) {
            return cli::runUpdateOfSeveral(
                updateOptions(cli::Command::UpdateInterface, files.fullHex), output, bus);
        });
        QCOMPARE(run.exit, 11);
        QVERIFY(sameAsAlone(simulated.unit(0), alone_));
        QVERIFY(sameAsAlone(simulated.unit(3), alone_));
        for (const size_t failed : {size_t(1), size_t(2)}) {
            const QJsonObject result = run.resultOf(sim::SimBus::serialOf(failed));
            QCOMPARE(result["exitCode"].toInt(), 7);
            QVERIFY(!result["reason"].toString().isEmpty());
            QCOMPARE(simulated.unit(failed).loader.completed, 0);
        }
        const QJsonObject summary = run.objects.back();
        QCOMPARE(summary["outcome"].toString(), QString("some-failed"));
        QCOMPARE(summary["succeeded"].toInt(), 2);
        QCOMPARE(summary["failed"].toInt(), 2);
    }

    // A unit that refuses a record of the analyser's firmware fails with "refused"; the other
    // receives every record of the file, the same as a unit updated alone.
    void refusedRecordStaysWithItsUnit() {
        Files files;
        sim::SimBus alone(1);
        cli::Bus aloneBus(alone);
        cli::CliOptions options = updateOptions(cli::Command::UpdateAnalyser, files.analyser);
        QCOMPARE(runWithJson([&](cli::Output& output) {
                     return cli::runUpdateOfSeveral(options, output, aloneBus);
                 }).exit,
                 0);
        const std::vector<std::vector<uint8_t>> expected = alone.unit(0).records;
        QVERIFY(!expected.empty());

        sim::SimBus simulated(2);
        onUnit(simulated.unit(0), [](sim::SimInstrument& unit) { unit.recordStatus = 0x02; });
        cli::Bus bus(simulated);
        const Run run = runWithJson(
            [&](cli::Output& output) { return cli::runUpdateOfSeveral(options, output, bus); });
        QCOMPARE(run.exit, 11);
        QCOMPARE(run.resultOf(sim::SimBus::serialOf(0))["exitCode"].toInt(), 8);
        QCOMPARE(run.resultOf(sim::SimBus::serialOf(1))["exitCode"].toInt(), 0);
        QVERIFY(simulated.unit(1).records == expected);
    }

    // A --device that names no unit ends the run before anything is sent to any unit.
    void unknownDeviceSendsNothing() {
        Files files;
        sim::SimBus simulated(2);
        cli::Bus bus(simulated);
        cli::CliOptions options = updateOptions(cli::Command::UpdateInterface, files.fullHex);
        options.all = false;
        options.devices = {sim::SimBus::serialOf(0), "MQ418-999999"};
        options.device = options.devices.front();
        const Run run = runWithJson(
            [&](cli::Output& output) { return cli::runUpdateOfSeveral(options, output, bus); });
        QCOMPARE(run.exit, 4);
        for (size_t i = 0; i < 2; ++i) {
            QVERIFY(simulated.unit(i).loader.erasedPages.empty());
            QVERIFY(simulated.unit(i).loader.blocks.empty());
        }
    }

    // The station updates each unit as it is plugged in (Step 1, then Step 2), once while it
    // stays plugged in; a unit unplugged and plugged in again is updated anew; --count ends it.
    void stationUpdatesUnitsAsTheyArePlugged() {
        Files files;
        sim::SimBus simulated(0);
        cli::Bus bus(simulated);
        cli::CliOptions options;
        options.command = cli::Command::Station;
        options.file = files.fullHex;
        options.secondFile = files.analyser;
        options.count = 3;
        options.yes = true;
        options.json = true;
        Run run;
        std::thread station([&] {
            run = runWithJson(
                [&](cli::Output& output) { return cli::runStation(options, output, bus); });
        });
        // A station that misses a unit waits for it forever: a Ctrl-C ends it then.
        auto endStation = qScopeGuard([&station] {
            if (station.joinable()) {
                std::raise(SIGINT);
                station.join();
            }
        });
        // Its Step 2 has begun and no unit is open any more: its run has ended.
        auto analyserDone = [&simulated](sim::SimInstrument& unit) {
            const std::lock_guard<std::recursive_mutex> lock(unit.mutex());
            return !unit.records.empty() && unit.loader.completed > 0 &&
                   simulated.transport().openNow() == 0;
        };
        sim::SimInstrument& first = simulated.plugIn();
        QVERIFY(waitFor([&] { return analyserDone(first); }));
        sim::SimInstrument& second = simulated.plugIn();
        QVERIFY(waitFor([&] { return analyserDone(second); }));
        // Still plugged in all along: the first was not updated again.
        QCOMPARE(first.loader.completed, 1);
        onUnit(first, [](sim::SimInstrument& unit) { unit.unplug(); });
        // The station looks at the bus on its own beat; once a second listing has begun since
        // the unplugging, one has ended without the unit and the station has let it go.
        const int listed = simulated.transport().listings();
        QVERIFY(waitFor([&] { return simulated.transport().listings() >= listed + 2; }));
        onUnit(first, [](sim::SimInstrument& unit) { unit.plug(); });
        QVERIFY(waitFor([&] {
            const std::lock_guard<std::recursive_mutex> lock(first.mutex());
            return first.loader.completed == 2;
        }));
        station.join();

        QCOMPARE(run.exit, 0);
        QCOMPARE(first.loader.completed, 2);
        QCOMPARE(second.loader.completed, 1);
        QCOMPARE(run.ofType("waiting").size(), 1);
        const QList<QJsonObject> results = run.ofType("result");
        QCOMPARE(results.size(), 3);
        for (const QJsonObject& result : results) {
            QCOMPARE(result["outcome"].toString(), QString("succeeded"));
            QVERIFY(result.contains("interface"));
            QVERIFY(result.contains("analyser"));
        }
        QCOMPARE(run.objects.back()["units"].toInt(), 3);
    }

    // A Ctrl-C while the station's units are in Step 1 lets each unit end that step whole, and
    // none of them begins Step 2: each says what was done and what was not, with code 9. The
    // Ctrl-C comes from the first unit, at a given point of its Step 1: in the blocks, or at
    // the first report of its interface back from its restart (Step 1's version check); the
    // second unit is then in its blocks. A third unit plugged in after the Ctrl-C is not started.
    void stationStopsEachUnitAfterItsStep_data() {
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("in the blocks") << false;
        QTest::newRow("as Step 1 ends") << true;
    }
    void stationStopsEachUnitAfterItsStep() {
        QFETCH(bool, atTheEnd);
        Files files;
        sim::SimBus simulated(2);
        cli::Bus bus(simulated);
        cli::CliOptions options;
        options.command = cli::Command::Station;
        options.file = files.fullHex;
        options.secondFile = files.analyser;
        options.yes = true;
        options.json = true;
        // The second unit waits in its blocks for the Ctrl-C, so that it meets it in Step 1 too;
        // in the blocks, the first waits for the second to be there. Each unit's lock, held
        // once by the write that runs its hook, is let go meanwhile: the other unit's searches
        // list it too.
        sim::SimInstrument& first = simulated.unit(0);
        sim::SimInstrument& second = simulated.unit(1);
        std::atomic<bool> raised{false};
        std::atomic<bool> secondInBlocks{false};
        auto waitUnlocked = [](sim::SimInstrument& unit, const std::atomic<bool>& flag) {
            unit.mutex().unlock();
            waitFor([&flag] { return flag.load(); });
            unit.mutex().lock();
        };
        first.onReceive = [&, atTheEnd](int) {
            const bool due = atTheEnd ? first.loader.completed == 1 && !first.loader.inUpdateMode()
                                      : first.loader.blocks.size() == 1000;
            if (due && !raised) {
                waitUnlocked(first, secondInBlocks);
                raised = true;
                std::raise(SIGINT);
                // A unit plugged in after the Ctrl-C is not started.
                simulated.plugIn();
            }
        };
        second.onReceive = [&](int) {
            if (second.loader.blocks.size() == 1000 && !raised) {
                secondInBlocks = true;
                waitUnlocked(second, raised);
            }
        };
        const Run run =
            runWithJson([&](cli::Output& output) { return cli::runStation(options, output, bus); });
        QVERIFY(raised);
        QCOMPARE(run.exit, 11);
        for (size_t index : {0, 1}) {
            const sim::SimInstrument* unit = &simulated.unit(index);
            QVERIFY(sameAsAlone(*unit, alone_));
            QVERIFY(unit->records.empty());
            QVERIFY(unit->analyser.erased.empty());
            const QJsonObject result = run.resultOf(sim::SimBus::serialOf(index));
            QCOMPARE(result["exitCode"].toInt(), 9);
            QCOMPARE(result["reason"].toString(),
                     QString("interface updated to IO 2.14; analyser not updated: stopped by "
                             "Ctrl-C."));
            QCOMPARE(result["after"].toString(), QString("IO 2.14"));
            QVERIFY(result.contains("interface"));
            QVERIFY(!result.contains("analyser"));
        }
        for (const QJsonObject& started : run.ofType("started")) {
            QCOMPARE(started["update"].toString(), QString("interface"));
        }
        QCOMPARE(simulated.size(), size_t(3));
        QVERIFY(simulated.unit(2).written().empty());
        QVERIFY(run.resultOf(sim::SimBus::serialOf(2)).isEmpty());
        QCOMPARE(run.objects.back()["succeeded"].toInt(), 0);
        QCOMPARE(run.objects.back()["failed"].toInt(), 2);
    }

    // The binary with --simulate=2: the table for a person, with no line ending in spaces, and
    // the JSON of every unit.
    void binaryUpdatesTwoSimulatedUnits() {
        Files files;
        const test::CliRun table =
            test::runCli({"--simulate=2", "update-interface", "--all", "--yes", q(files.fullHex)});
        QCOMPARE(table.exit, 0);
        QVERIFY2(
            table.out.contains(QRegularExpression("\nSERIAL +PORT +BEFORE +AFTER +RESULT +TIME\n"
                                                  "MQ418-000123 +usb1/1-1 +IO 2.14 +IO 2.14 "
                                                  "+succeeded +[0-9.]+ s\n"
                                                  "MQ418-000124 +usb1/1-2 ")),
            qPrintable(table.out));
        QVERIFY(table.out.endsWith("2 of 2 units updated.\n"));
        QVERIFY(!table.out.contains(" \n"));

        const test::CliRun json = test::runCli(
            {"--simulate=2", "--json", "--yes", "--all", "update-interface", q(files.fullHex)});
        QCOMPARE(json.exit, 0);
        const QList<QJsonObject> objects = json.objects();
        QCOMPARE(objects.back()["type"].toString(), QString("summary"));
        QCOMPARE(objects.back()["succeeded"].toInt(), 2);
    }

    // Ctrl-C reaches every unit with the one-unit rules: before the units' first erase each
    // stops cleanly (nothing erased); once they erase, each goes on to its end.
    void ctrlCForEveryUnit_data() {
        QTest::addColumn<QStringList>("command");  // FILE.hex and FILE.mq418 name the files
        QTest::addColumn<QByteArray>("waitFor");
        QTest::addColumn<int>("exit");
        QTest::addColumn<int>("unitExit");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("reason");  // each unit's result
        const QStringList all = {"--all", "update-interface", "FILE.hex"};
        QTest::newRow("before the erase")
            << all << QByteArray("\"phase\":\"waiting-for-loader\"") << 11 << 9
            << "no unit begins another step; nothing more will be erased"
            << "Stopped by Ctrl-C before anything was erased.";
        QTest::newRow("after the erase")
            << all << QByteArray("\"phase\":\"writing\"") << 0 << 0
            << "each unit being erased and written ends the step it is in"
            << "";
        // Each unit's Step 1 ends whole, and no unit begins Step 2.
        QTest::newRow("station, in Step 1's blocks")
            << QStringList{"station", "--count", "2", "FILE.hex", "FILE.mq418"}
            << QByteArray("\"phase\":\"writing\"") << 11 << 9 << "no unit begins another step"
            << "interface updated to IO 2.14; analyser not updated: stopped by Ctrl-C.";
    }
    void ctrlCForEveryUnit() {
        QFETCH(QStringList, command);
        QFETCH(QByteArray, waitFor);
        QFETCH(int, exit);
        QFETCH(int, unitExit);
        QFETCH(QString, says);
        QFETCH(QString, reason);
        if (!test::systemCanInterrupt()) {
            QSKIP("this system cannot send a Ctrl-C to a program without a console");
        }
        Files files;
        QProcess process;
        process.setProgram(QStringLiteral(MQ418_BINARY));
        QStringList arguments = {"--simulate=2", "--yes", "--json"};
        for (const QString& argument : command) {
            arguments << (argument == "FILE.hex"     ? q(files.fullHex)
                          : argument == "FILE.mq418" ? q(files.analyser)
                                                     : argument);
        }
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
        QVERIFY(process.waitForStarted());
        // Both units in the phase: a unit's Ctrl-C rule is its own.
        QByteArray seen;
        QVERIFY(test::readUntil(process, seen, [&waitFor](const QByteArray& read) {
            int units = 0;
            for (const QByteArray& line : read.split('\n')) {
                units += line.startsWith("{\"type\":\"phase\"") && line.contains(waitFor) ? 1 : 0;
            }
            return units == 2;
        }));
        QVERIFY(test::interruptProcess(process.processId()));
        QVERIFY(process.waitForFinished(60000));
        seen += process.readAllStandardOutput();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exit);
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(says));
        test::CliRun run;
        run.out = test::textOf(seen);
        int results = 0;
        for (const QJsonObject& o : run.objects()) {
            if (o["type"] == "result") {
                QCOMPARE(o["exitCode"].toInt(), unitExit);
                QVERIFY2(o["reason"].toString().startsWith(reason),
                         qPrintable(o["reason"].toString()));
                ++results;
            }
            // No unit's analyser is touched once the stop came during Step 1.
            QVERIFY(o["type"] != "started" || o["update"] == "interface");
        }
        QCOMPARE(results, 2);
    }

  private:
    Files files_;
    sim::SimLoader alone_;
};

QTEST_GUILESS_MAIN(TestSeveralUnits)
#include "test_several_units.moc"
