// mq418 doctor, info and list on a simulated bus in this process, each with a state folder of
// its own: a unit left in its loader answers nothing, and each names that possibility and the
// way out, the history's interrupted Step 1 of that unit making it the likely cause; the
// doctor's verdict is its exit code. The binary's --simulate run and help end the file.
#include <QtTest>
#include <functional>

#include "BusCommands.h"
#include "CliRun.h"
#include "SimBus.h"
#include "StateFolder.h"
#include "TempFiles.h"

using namespace mq;

namespace {

using Command = std::function<int(const cli::CliOptions&, cli::Output&, cli::Bus&)>;
using BusSetUp = std::function<void(sim::SimBus&)>;

struct Run {
    int exit = -1;
    QString out;
    QString err;
};

Run runOn(sim::SimBus& simulated, const Command& command, bool json,
          const std::string& device = {}) {
    cli::CliOptions options;
    options.json = json;
    options.device = device;
    if (!device.empty()) {
        options.devices = {device};
    }
    cli::Bus bus(simulated);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Run run;
    {
        cli::Output output(json, false, out, err);
        run.exit = command(options, output, bus);
    }
    run.out = test::readBack(out);
    run.err = test::readBack(err);
    return run;
}

// The history of an interface update cut off on the simulated unit's port: started, never ended.
const char* const kInterruptedStep1 =
    "{\"event\":\"started\",\"id\":\"a1\",\"started\":\"2026-12-13T20:24:09.123Z\","
    "\"program\":\"mq418\",\"serial\":\"MQ418-000123\",\"usbSerial\":\"\",\"port\":\"usb1/1-1\","
    "\"step\":\"interface\",\"versionBefore\":\"IO 2.14\"}\n";

const QString kMaybe = "It may be an interface left in its loader by an interrupted Step 1";
const QString kLikely =
    "a Step 1 started 2026-12-13 20:24 UTC by mq418, was interrupted: its interface is most "
    "likely left in its loader";
const QString kWayOut = "mq418 update-interface FILE.hex brings the unit back.";

void inLoader(sim::SimBus& bus) {
    bus.unit(0).loader.leaveInUpdateMode();
}

}  // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(BusSetUp)

class TestDoctorCli : public QObject {
    Q_OBJECT

  private slots:
    // The history in a folder of the test's own, on either system.
    void init() { qputenv(test::kStateFolderVariable, QByteArray::fromStdString(temp_.folder())); }
    void cleanup() {
        qunsetenv(test::kStateFolderVariable);
        QFile::remove(QString::fromStdString(historyPath()));
    }

    // Each command on a unit left in its loader, with and without the history's Step 1, and the
    // doctor on a bus with a healthy unit and with none: exit code and what the text holds.
    void commands_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<BusSetUp>("setUp");
        QTest::addColumn<bool>("history");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QStringList>("says");  // a text led by '!' must not be there
        const Command info = [](auto& o, auto& out, auto& bus) {
            return cli::runInfo(o, out, bus);
        };
        const Command list = [](auto& o, auto& out, auto& bus) {
            return cli::runList(o, out, bus);
        };
        const Command doctor = [](auto& o, auto& out, auto& bus) {
            return cli::runDoctor(o, out, bus);
        };
        QTest::newRow("info, in its loader")
            << info << BusSetUp(inLoader) << false << 7
            << QStringList{
                   "The MQ-418 at /dev/hidraw3 stopped answering: the MQ-418 did not "
                   "answer within 6 s. " +
                       kMaybe,
                   kWayOut};
        QTest::newRow("info, in its loader after an interrupted Step 1")
            << info << BusSetUp(inLoader) << true << 7
            << QStringList{"stopped answering", kLikely, kWayOut};
        QTest::newRow("list, in its loader")
            << list << BusSetUp(inLoader) << false << 0
            << QStringList{"(no answer)", "/dev/hidraw3 answers nothing. " + kMaybe, kWayOut};
        QTest::newRow("list, in its loader after an interrupted Step 1")
            << list << BusSetUp(inLoader) << true << 0 << QStringList{"(no answer)", kLikely};
        QTest::newRow("list, running: no hint")
            << list << BusSetUp([](sim::SimBus&) {}) << true << 0
            << QStringList{"/dev/hidraw3    MQ418-000123    IO 2.14", "!loader"};
        QTest::newRow("doctor, in its loader after an interrupted Step 1")
            << doctor << BusSetUp(inLoader) << true << 7
            << QStringList{
                   "problem  Answer from /dev/hidraw3: it answered nothing: the MQ-418 "
                   "did not answer the version request within 2 s",
                   "         Fix: The update history's last attempt for this unit, a "
                   "Step 1 started 2026-12-13 20:24 UTC",
                   kWayOut, "No MQ-418 answered: see the fix above."};
        QTest::newRow("doctor, running")
            << doctor << BusSetUp([](sim::SimBus&) {}) << true << 0
            << QStringList{"ok       MQ-418s on the bus: 1: /dev/hidraw3 (USB port usb1/1-1)",
                           "ok       Answer from /dev/hidraw3: interface IO 2.14, serial number "
                           "MQ418-000123",
                           "An MQ-418 can be updated.", "!loader"};
        QTest::newRow("doctor, no unit")
            << doctor << BusSetUp([](sim::SimBus& bus) { bus.unit(0).unplug(); }) << false << 4
            << QStringList{"problem  MQ-418s on the bus: none found",
                           "No MQ-418 can be updated: none was found on the USB bus."};
    }
    void commands() {
        QFETCH(Command, command);
        QFETCH(BusSetUp, setUp);
        QFETCH(bool, history);
        QFETCH(int, exit);
        QFETCH(QStringList, says);
        if (history) {
            writeHistory(kInterruptedStep1);
        }
        sim::SimBus simulated(1);
        setUp(simulated);
        const Run run = runOn(simulated, command, false);
        const QString all = run.out + run.err;
        // A text led by '!' must not be there.
        for (const QString& text : says) {
            const bool absent = text.startsWith('!');
            QVERIFY2(all.contains(absent ? text.mid(1) : text) != absent, qPrintable(all));
        }
        QCOMPARE(run.exit, exit);
    }

    // In JSON each check is an object of its own and the result carries the verdict; list and
    // info carry the hint and whether the history makes it likely.
    void json() {
        writeHistory(kInterruptedStep1);
        sim::SimBus simulated(1);
        inLoader(simulated);
        const auto objects = [](const Run& run) {
            QList<QJsonObject> list;
            for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) {
                list << QJsonDocument::fromJson(line.toUtf8()).object();
            }
            return list;
        };
        const QList<QJsonObject> doctor = objects(runOn(
            simulated, [](auto& o, auto& out, auto& bus) { return cli::runDoctor(o, out, bus); },
            true));
        QVERIFY(!doctor.isEmpty());
        const QJsonObject result = doctor.last();
        QCOMPARE(result["type"].toString(), QString("result"));
        QCOMPARE(result["exitCode"].toInt(), 7);
        QCOMPARE(result["verdict"].toString(), QString("unit-silent"));
        QCOMPARE(result["updatable"].toBool(), false);
        QCOMPARE(result["problems"].toInt(), 1);
        bool answers = false;
        for (const QJsonObject& object : doctor) {
            if (object["id"] == "answers") {
                answers = true;
                QCOMPARE(object["type"].toString(), QString("check"));
                QCOMPARE(object["level"].toString(), QString("problem"));
                QCOMPARE(object["node"].toString(), QString("/dev/hidraw3"));
                QVERIFY(object["fix"].toString().contains(kLikely));
            }
        }
        QVERIFY(answers);
        const QList<QJsonObject> list = objects(runOn(
            simulated, [](auto& o, auto& out, auto& bus) { return cli::runList(o, out, bus); },
            true));
        QCOMPARE(list.first()["type"].toString(), QString("unit"));
        QCOMPARE(list.first()["answered"].toBool(), false);
        QCOMPARE(list.first()["loaderLikely"].toBool(), true);
        QVERIFY(list.first()["hint"].toString().contains(kWayOut));
        const QList<QJsonObject> info = objects(runOn(
            simulated, [](auto& o, auto& out, auto& bus) { return cli::runInfo(o, out, bus); },
            true));
        QCOMPARE(info.last()["exitCode"].toInt(), 7);
        QCOMPARE(info.last()["loaderLikely"].toBool(), true);
    }

    // --device keeps one unit: the other's troubles are not this one's.
    void doctorOfOneUnit() {
        sim::SimBus simulated(2);
        inLoader(simulated);
        const Command doctor = [](auto& o, auto& out, auto& bus) {
            return cli::runDoctor(o, out, bus);
        };
        const std::string second = sim::SimBus::serialOf(1);
        const Run chosen = runOn(simulated, doctor, false, second);
        QVERIFY2(!chosen.out.contains("/dev/hidraw3"), qPrintable(chosen.out));
        QCOMPARE(chosen.exit, 0);
        const Run both = runOn(simulated, doctor, false);
        QVERIFY2(both.out.contains("MQ-418s on the bus: 2:"), qPrintable(both.out));
        QCOMPARE(both.exit, 0);  // one unit can be updated
        const Run none = runOn(simulated, doctor, false, "MQ418-999999");
        QVERIFY2(none.out.contains("none with the node, USB serial or serial number MQ418-999999"),
                 qPrintable(none.out));
        QCOMPARE(none.exit, 4);
    }

    // The binary: --simulate leaves the PC's udev out, and the help names the exit codes.
    void binary() {
        const test::CliRun run = test::runCli({"--simulate", "doctor", "--json"});
        QCOMPARE(run.exit, 0);
        const QList<QJsonObject> objects = run.objects();
        QVERIFY(!objects.isEmpty());
        for (const QJsonObject& object : objects) {
            QVERIFY(object["id"] != "udev-rule");
        }
        QCOMPARE(objects.last()["verdict"].toString(), QString("updatable"));
        const test::CliRun help = test::runCli({"doctor", "--help"});
        QCOMPARE(help.exit, 0);
        for (const char* code :
             {"\n   0  success", "\n   4  no MQ-418 found", "\n   6  the MQ-418's",
              "\n   7  the unit did not answer", "\n  10  another program"}) {
            QVERIFY2(help.out.contains(code), qPrintable(help.out));
        }
        QVERIFY2(!help.out.contains("\n   8  "), qPrintable(help.out));
    }

  private:
    std::string historyPath() const { return temp_.folder() + "/mq418-updater/history.jsonl"; }
    void writeHistory(const char* text) {
        QVERIFY(QDir().mkpath(QString::fromStdString(temp_.folder() + "/mq418-updater")));
        QFile file(QString::fromStdString(historyPath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    test::TempFiles temp_;
};

QTEST_GUILESS_MAIN(TestDoctorCli)
#include "test_doctor_cli.moc"
