// The mq418 binary on the real HID stack: run under mq418-device-harness, which serves one or
// two simulated analysers on emulated hidraw nodes, it lists, reads and updates them through
// hidapi. Each case names the harness's bus and faults, mq418's arguments, the exit code, a
// text the output must hold and what each analyser must have received: an update with
// --device reaches only that unit, before and after its restart.
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "FirmwareFiles.h"
#include "TempFiles.h"

using namespace mq;

class TestCliHidraw : public QObject {
    Q_OBJECT
  private slots:
    // Each row is one harness run: "bus" holds the harness's own options, which go before
    // "--report", and "arguments" is the command line the harness runs after "--".
    void runs_data() {
        QTest::addColumn<QStringList>("bus");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("says");
        // One line per analyser: "unit N reports R erased E completed C"; R "any" when reads
        // are allowed but no update.
        QTest::addColumn<QStringList>("received");
        // These harness options add a second simulated analyser with serial MQ418-000456, which
        // the list row shows at /dev/hidraw20. The report then has two lines, so every row using
        // them expects one line for unit 0 and one for unit 1.
        const QStringList two = {"--second-unit", "MQ418-000456"};
        QTest::newRow("list") << QStringList{} << QStringList{"list"} << 0
                              << "/dev/hidraw3    MQ418-000123    IO 2.14"
                              << QStringList{"unit 0 reports 9 erased 0 completed 0"};
        QTest::newRow("list in JSON: a unit on the bus is not simulated")
            << QStringList{} << QStringList{"list", "--json"} << 0
            << "\"type\":\"unit\",\"simulated\":false,\"serial\":\"MQ418-000123\""
            << QStringList{"unit 0 reports 9 erased 0 completed 0"};
        QTest::newRow("list of two")
            << two << QStringList{"list"} << 0 << "/dev/hidraw20   MQ418-000456"
            << QStringList{"unit 0 reports 9 erased 0 completed 0",
                           "unit 1 reports 9 erased 0 completed 0"};
        QTest::newRow("info") << QStringList{} << QStringList{"info", "--json"} << 0
                              << "\"serial\":\"MQ418-000123\",\"version\":\"IO 2.14\""
                              << QStringList{"unit 0 reports 17 erased 0 completed 0"};
        // With two units and no --device, mq418 exits 5 before any erase. Each unit shows 9
        // reports, the same count as a plain list.
        QTest::newRow("update with two units and no --device")
            << two << QStringList{"--yes", "update-interface", "FILE"} << 5
            << "Several MQ-418s are on the USB bus"
            << QStringList{"unit 0 reports 9 erased 0 completed 0",
                           "unit 1 reports 9 erased 0 completed 0"};
        // Chosen by serial, only unit 1 gets the whole update: 4103 reports, 123 erases and one
        // completion. Unit 0 receives 0 reports.
        QTest::newRow("Step 1 of the second unit by its serial")
            << two << QStringList{"--yes",        "--json",           "--device",
                                  "MQ418-000456", "update-interface", "FILE"}
            << 0 << "\"outcome\":\"succeeded\",\"exitCode\":0"
            << QStringList{"unit 0 reports 0 erased 0 completed 0",
                           "unit 1 reports 4103 erased 123 completed 1"};
        // Both units at once, each on its own thread and lock, each with a whole update.
        QTest::newRow("Step 1 of both units with --all")
            << two << QStringList{"--yes", "--all", "update-interface", "FILE"} << 0
            << "2 of 2 units updated."
            << QStringList{"unit 0 reports 4103 erased 123 completed 1",
                           "unit 1 reports 4103 erased 123 completed 1"};
        // Choosing by node mirrors the serial case: unit 0 takes the whole update and unit 1
        // receives nothing.
        QTest::newRow("Step 1 of the first unit by its node")
            << two << QStringList{"--yes",        "--json",           "--device",
                                  "/dev/hidraw3", "update-interface", "FILE"}
            << 0 << "\"serial\":\"MQ418-000123\""
            << QStringList{"unit 0 reports 4103 erased 123 completed 1",
                           "unit 1 reports 0 erased 0 completed 0"};
        // The same unit across the interface's restart: where the port is known it decides,
        // whatever USB serial string the loader reports; another port is another unit.
        QTest::newRow("Step 1, the loader with another USB serial string")
            << QStringList{"--usb-serial", "MQ418-000123", "--loader-serial", "LOADER-0001"}
            << QStringList{"--yes", "update-interface", "FILE"} << 0 << "Updated successfully"
            << QStringList{"unit 0 reports 4103 erased 123 completed 1"};
        // An empty loader serial string still ends in a completed update, matching the row where
        // the loader reports a different string.
        QTest::newRow("Step 1, the loader with no USB serial string")
            << QStringList{"--usb-serial", "MQ418-000123", "--loader-serial", ""}
            << QStringList{"--yes", "update-interface", "FILE"} << 0 << "Updated successfully"
            << QStringList{"unit 0 reports 4103 erased 123 completed 1"};
        // Both units report the same USB serial string, so only the node given to --device tells
        // them apart. Unit 1 must stay at 0 reports.
        QTest::newRow("Step 1 beside a unit with the same USB serial string")
            << QStringList{"--usb-serial", "SAME-0001",           "--second-unit",
                           "MQ418-000456", "--second-usb-serial", "SAME-0001"}
            << QStringList{"--yes", "--device", "/dev/hidraw3", "update-interface", "FILE"} << 0
            << "Updated successfully"
            << QStringList{"unit 0 reports 4103 erased 123 completed 1",
                           "unit 1 reports 0 erased 0 completed 0"};
        // SFILE names the analyser file written by runs. The unit sees 25 reports and no erases.
        QTest::newRow("Step 2") << QStringList{} << QStringList{"--yes", "update-analyser", "SFILE"}
                                << 0 << "Updated successfully"
                                << QStringList{"unit 0 reports 25 erased 0 completed 0"};
        // A node that no unit has ends with exit 4, and the unit's report stays at 0.
        QTest::newRow("no unit by that node")
            << QStringList{} << QStringList{"--device", "/dev/hidraw9", "info"} << 4
            << "No MQ-418 on the USB bus has the serial number or node"
            << QStringList{"unit 0 reports 0 erased 0 completed 0"};
        // A udev rule's link to the node names the node; a USB serial string with a character
        // beyond ASCII comes through whole, and names the unit, under the "C" locale too.
        QTest::newRow("--device by a link to the node")
            << QStringList{"--node-link", "mq418-bench"}
            << QStringList{"--device", "/dev/mq418-bench", "info"} << 0
            << "serial number: MQ418-000123"
            << QStringList{"unit 0 reports 17 erased 0 completed 0"};
        // Because "MQ418" already appears after env's LC_ALL=C, runs does not prepend the binary.
        // The placeholder is replaced in place, so env sets the locale and then runs mq418.
        QTest::newRow("a USB serial beyond ASCII")
            << QStringList{"--usb-serial", "MQ418-\u00C5\u00F1-7"}
            << QStringList{"env", "LC_ALL=C", "MQ418", "list", "--json"} << 0
            << "\"usbSerial\":\"MQ418-\u00C5\u00F1-7\""
            << QStringList{"unit 0 reports 9 erased 0 completed 0"};
        QTest::newRow("--device by a USB serial beyond ASCII")
            << QStringList{"--usb-serial", "MQ418-\u00C5\u00F1-7"}
            << QStringList{"env", "LC_ALL=C", "MQ418", "--device", "MQ418-\u00C5\u00F1-7", "info"}
            << 0 << "serial number: MQ418-000123"
            << QStringList{"unit 0 reports 17 erased 0 completed 0"};
        // With --hang-after 0 the unit receives one report and then falls silent. info gives up
        // with exit 7.
        QTest::newRow("unit falls silent")
            << QStringList{"--hang-after", "0"} << QStringList{"info"} << 7
            << "stopped answering: the MQ-418 did not answer within 6 s"
            << QStringList{"unit 0 reports 1 erased 0 completed 0"};
        // The unit refuses the *RS2 command, so the update stops at exit 8 after 11 reports.
        QTest::newRow("unit refuses the update mode")
            << QStringList{"--refuse-command", "*RS2"}
            << QStringList{"--yes", "update-analyser", "SFILE"} << 8
            << "Entering the update mode failed: the MQ-418 refused it"
            << QStringList{"unit 0 reports 11 erased 0 completed 0"};
        // setpriv runs mq418 as uid and gid 65534 with no supplementary groups. Against the
        // harness's --deny, it cannot open the node, exits 6 and sends nothing.
        QTest::newRow("permission denied on the node")
            << QStringList{"--deny"}
            << QStringList{"setpriv",        "--reuid=65534", "--regid=65534",
                           "--clear-groups", "MQ418",         "list"}
            << 6 << "Install the udev rule 70-mq418-updater.rules"
            << QStringList{"unit 0 reports 0 erased 0 completed 0"};
    }
    void runs() {
        QFETCH(QStringList, bus);
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QString, says);
        QFETCH(QStringList, received);
        test::TempFiles files;
        // Both firmware files are written for every row, so any row may name FILE or SFILE.
        const QString hex =
            QString::fromStdString(files.write("full.hex", test::fullInterfaceImage()));
        const QString analyser =
            QString::fromStdString(files.write("fw.mq418", test::analyserFileText()));
        // The harness writes here one line per simulated analyser, which is compared below.
        const QString report = QString::fromStdString(files.folder() + "/report.txt");
        // Rows that start with their own wrapper, such as env or setpriv, already contain "MQ418"
        // and are left as they are.
        if (!arguments.contains("MQ418")) {
            arguments.prepend("MQ418");
        }
        // Each placeholder becomes the real binary or file path. Any other argument passes through
        // unchanged.
        for (QString& argument : arguments) {
            argument = argument == "MQ418"   ? QStringLiteral(MQ418_BINARY)
                       : argument == "FILE"  ? hex
                       : argument == "SFILE" ? analyser
                                             : argument;
        }
        QProcess harness;
        harness.setProgram(QStringLiteral(MQ418_HARNESS));
        // "--" separates the harness's options from the command it runs under the emulation.
        harness.setArguments(bus + QStringList{"--report", report, "--"} + arguments);
        // Standard input is the null device, so no run can wait on a question. Update rows pass
        // --yes.
        harness.setStandardInputFile(QProcess::nullDevice());
        harness.start();
        QVERIFY(harness.waitForFinished(120000));
        const QString out = QString::fromUtf8(harness.readAllStandardOutput());
        const QString err = QString::fromUtf8(harness.readAllStandardError());
        // An exit code of 77 is taken as the emulation being unavailable: the row is skipped
        // rather than failed. It is checked before the text and the exit code are compared.
        if (harness.exitCode() == 77) {
            QSKIP("hidraw emulation unavailable: the preload does not work here");
        }
        // The expected text may appear on either stream. On failure both are printed.
        QVERIFY2(out.contains(says) || err.contains(says), qPrintable(out + err));
        QCOMPARE(harness.exitCode(), exit);
        QFile file(report);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // SkipEmptyParts drops the empty piece after the final newline. The list is compared in
        // unit order, so a row must name every unit on its bus, including untouched ones.
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, received);
    }
};

QTEST_GUILESS_MAIN(TestCliHidraw)
#include "test_cli_hidraw.moc"
