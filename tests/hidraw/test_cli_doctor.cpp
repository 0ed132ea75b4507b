// mq418 doctor on the real HID stack: run under mq418-device-harness, which serves the simulated
// analyser on an emulated hidraw node, each check's outcomes as a user meets them: all well,
// the node denied with no rule and with the rule installed, another program holding the unit's
// lock with its node open, a silent unit, an interface left in its loader (the history's Step 1
// its likely cause, info and list saying so too, and Step 1 bringing it back), and no unit. The
// udev rules folders and the state folder are the test's own, so the PC's do not count.
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QtTest>

#include "FirmwareFiles.h"
#include "TempFiles.h"
#include "UnitLocks.h"
#include "protocol/UnitIdentity.h"

using namespace mq;

namespace {

// The emulated analyser's USB port, as udev names it.
const char* const kEmulatedPort = "/devices/pci0000:00/0000:00:14.0/usb1/1-2";

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A folder another user may read too (the test runs as root, a denied case as nobody).
bool openToAll(const std::string& path) {
    return QDir().mkpath(q(path)) && chmod(path.c_str(), 0755) == 0;
}

}  // namespace

class TestCliDoctor : public QObject {
    Q_OBJECT
  private slots:
    void runs_data() {
        QTest::addColumn<QStringList>("bus");
        QTest::addColumn<bool>("nobody");   // run as user nobody
        QTest::addColumn<bool>("rule");     // the shipped rule in the rules folder
        QTest::addColumn<bool>("history");  // an interrupted Step 1 of the unit in the history
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QStringList>("says");  // a text led by '!' must not be there
        QTest::addColumn<QString>("received");
        QTest::newRow("all well")
            << QStringList{} << false << true << false << QStringList{"doctor"} << 0
            << QStringList{"ok       MQ-418s on the bus: 1: /dev/hidraw3 (USB port " +
                               QString(kEmulatedPort),
                           "ok       udev rule: installed: 70-mq418-updater.rules in ",
                           "ok       Access to /dev/hidraw3: this user may open it for reading "
                           "and writing",
                           "ok       Other programs at /dev/hidraw3: no other program holds it",
                           "ok       Answer from /dev/hidraw3: interface IO 2.14, serial number "
                           "MQ418-000123",
                           "An MQ-418 can be updated.",
                           "!problem"}
            << "unit 0 reports 9 erased 0 completed 0";
        QTest::newRow("denied, no rule")
            << QStringList{"--deny"} << true << false << false << QStringList{"doctor"} << 6
            << QStringList{"problem  udev rule: no rule naming the MQ-418 in ",
                           "problem  Access to /dev/hidraw3: this user may not open it "
                           "(crw-------",
                           "no udev rule names the MQ-418",
                           "Fix: Install the udev rule 70-mq418-updater.rules",
                           "No MQ-418 can be updated: this user may not open its node."}
            << "unit 0 reports 0 erased 0 completed 0";
        QTest::newRow("denied, the rule installed")
            << QStringList{"--deny"} << true << true << false << QStringList{"doctor"} << 6
            << QStringList{"ok       udev rule: installed: 70-mq418-updater.rules in ",
                           "problem  Access to /dev/hidraw3: this user may not open it",
                           "the rule is installed (70-mq418-updater.rules in ",
                           "!Fix: Install the udev rule"}
            << "unit 0 reports 0 erased 0 completed 0";
        // A shell opens the node and holds the unit's lock as the window program would, naming
        // itself in the lock file; the doctor runs inside.
        QTest::newRow("another program holds the unit")
            << QStringList{} << false << true << false
            << QStringList{"sh", "-c",
                           "exec 8<>/dev/hidraw3; flock \"$LOCK\" sh -c 'echo mq418-updater "
                           "4242 > \"$LOCK\"; \"$0\" doctor' \"$0\"",
                           "MQ418"}
            << 10
            << QStringList{"problem  Other programs at /dev/hidraw3: another program holds it "
                           "(mq418-updater, process 4242); its node is open in sh (process",
                           "No MQ-418 can be updated now: another program holds it.",
                           "!Answer from"}
            << "unit 0 reports 0 erased 0 completed 0";
        QTest::newRow("a silent unit")
            << QStringList{"--hang-after", "0"} << false << true << false
            << QStringList{"doctor"} << 7
            << QStringList{"problem  Answer from /dev/hidraw3: it answered nothing: the MQ-418 "
                           "did not answer the version request within 2 s",
                           "Fix: It may be an interface left in its loader by an interrupted "
                           "Step 1",
                           "mq418 update-interface FILE.hex brings the unit back."}
            << "unit 0 reports 1 erased 0 completed 0";
        const QString likely =
            "a Step 1 started 2026-12-13 20:24 UTC by mq418, was interrupted: its interface is "
            "most likely left in its loader";
        QTest::newRow("an interface left in its loader")
            << QStringList{"--in-loader"} << false << true << true << QStringList{"doctor"} << 7
            << QStringList{"problem  Answer from /dev/hidraw3: it answered nothing", likely,
                           "mq418 update-interface FILE.hex brings the unit back."}
            << "unit 0 reports 1 erased 0 completed 0";
        QTest::newRow("info on it")
            << QStringList{"--in-loader"} << false << true << true << QStringList{"info"} << 7
            << QStringList{"stopped answering", likely} << "unit 0 reports 1 erased 0 completed 0";
        QTest::newRow("list of it")
            << QStringList{"--in-loader"} << false << true << true << QStringList{"list"} << 0
            << QStringList{"(no answer)", "/dev/hidraw3 answers nothing. The update history's",
                           likely}
            << "unit 0 reports 1 erased 0 completed 0";
        QTest::newRow("Step 1 brings it back")
            << QStringList{"--in-loader"} << false << true << true
            << QStringList{"--yes", "update-interface", "FILE"} << 0
            << QStringList{"Updated successfully"}
            // The whole image, after the serial number's first read, which the loader leaves
            // unanswered, ended the reads before the switch.
            << "unit 0 reports 4095 erased 123 completed 1";
        QTest::newRow("no unit")
            << QStringList{"--unplugged"} << false << true << false << QStringList{"doctor"} << 4
            << QStringList{"problem  MQ-418s on the bus: none found",
                           "No MQ-418 can be updated: none was found on the USB bus.", "!Access to"}
            << "unit 0 reports 0 erased 0 completed 0";
    }
    void runs() {
        QFETCH(QStringList, bus);
        QFETCH(bool, nobody);
        QFETCH(bool, rule);
        QFETCH(bool, history);
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QStringList, says);
        QFETCH(QString, received);
        test::TempFiles files;
        const std::string open = files.folder() + "/open";
        const std::string rules = open + "/rules.d";
        const std::string state = open + "/state";
        const std::string locks = open + "/locks";
        QVERIFY(chmod(files.folder().c_str(), 0755) == 0);
        QVERIFY(openToAll(rules) && openToAll(state) && openToAll(locks));
        chmod(locks.c_str(), 01777);
        if (rule) {
            QVERIFY(
                QFile::copy(QStringLiteral(MQ_UDEV_RULE), q(rules + "/70-mq418-updater.rules")));
        }
        if (history) {
            QVERIFY(openToAll(state + "/mq418-updater"));
            files.write("open/state/mq418-updater/history.jsonl",
                        "{\"event\":\"started\",\"id\":\"a1\",\"started\":\"2026-12-13T20:24:"
                        "09.123Z\",\"program\":\"mq418\",\"serial\":\"MQ418-000123\","
                        "\"usbSerial\":\"\",\"port\":\"" +
                            std::string(kEmulatedPort) + "\",\"step\":\"interface\"}\n");
        }
        const std::string lockFile =
            locks + "/" + unitLockName(lockKey(UnitIdentity{kEmulatedPort, ""}, "")) + ".lock";
        const QString hex =
            QString::fromStdString(files.write("full.hex", test::fullInterfaceImage()));
        const QString report = q(files.folder() + "/report.txt");
        if (!arguments.contains("MQ418")) {
            arguments.prepend("MQ418");
        }
        for (QString& argument : arguments) {
            argument = argument == "MQ418"  ? QStringLiteral(MQ418_BINARY)
                       : argument == "FILE" ? hex
                                            : argument;
        }
        QStringList command = {"env", q("MQ418_UDEV_RULES_DIRS=" + rules),
                               q("XDG_STATE_HOME=" + state), q("MQ418_LOCK_DIR=" + locks),
                               q("LOCK=" + lockFile)};
        if (nobody) {
            command = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} +
                      command;
        }
        QProcess harness;
        harness.setProgram(QStringLiteral(MQ418_HARNESS));
        harness.setArguments(bus + QStringList{"--report", report, "--"} + command + arguments);
        harness.setStandardInputFile(QProcess::nullDevice());
        harness.start();
        QVERIFY(harness.waitForFinished(120000));
        const QString out = QString::fromUtf8(harness.readAllStandardOutput());
        const QString err = QString::fromUtf8(harness.readAllStandardError());
        // The test command installs what the emulation needs: where it still cannot run, the
        // test fails rather than pass unseen.
        QVERIFY2(harness.exitCode() != 77, "the emulated unit could not be set up (see above)");
        const QString all = out + err;
        for (const QString& text : says) {
            const bool absent = text.startsWith('!');
            QVERIFY2(all.contains(absent ? text.mid(1) : text) != absent, qPrintable(all));
        }
        QCOMPARE(harness.exitCode(), exit);
        QFile file(report);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), received);
    }
};

QTEST_GUILESS_MAIN(TestCliDoctor)
#include "test_cli_doctor.moc"
