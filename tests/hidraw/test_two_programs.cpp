// Two programs at one unit over the real HID stack: the harness serves one emulated analyser
// and runs a shell script that starts the real programs side by side (two mq418, or the window
// program beside mq418), as a technician would from two terminals. While one holds the unit,
// from its first report to its result and across the interface's restarts, the other sends it
// nothing: not one command report reaches the interface while its loader runs, and its flash
// ends as the holder's file has it.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "FirmwareFiles.h"
#include "TempFiles.h"

using namespace mq;

namespace {

// mq418's Step 1 of the full image: the unit's serial number (8 reports) and version read
// first, the mode command, 123 erase reports, 1984 blocks of two reports, the closing command
// and the version read after the restart.
constexpr int kStep1Reports = 9 + 1 + 123 + 2 * 1984 + 1 + 1;

// Waits (bounded: a guard, not a timing goal) until the trace FILE holds N written reports.
// clang-format off
const char* const kWaitForReports = R"~(
wait_reports() {
  tries=0
  while n=$(grep -c '^W' "$1" 2>/dev/null); [ "${n:-0}" -lt "$2" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 1200 ] && { echo "guard: $1 never held $2 reports" >&2; return 1; }
    sleep 0.05
  done
}
)~";
// clang-format on

// Another full image, every byte of which differs from the first's.
std::string otherInterfaceImage() {
    std::vector<std::string> lines = {test::hexRecord(4, 0, {0x00, 0x00})};
    for (uint32_t address = 0x1000; address < 0x20000; address += 16) {
        if (address == 0x10000) {
            lines.push_back(test::hexRecord(4, 0, {0x00, 0x01}));
        }
        std::vector<uint8_t> data;
        for (uint32_t i = 0; i < 16; ++i) {
            data.push_back(static_cast<uint8_t>(test::fullImageByte(address + i) ^ 0x5A));
        }
        lines.push_back(test::dataRecord(static_cast<uint16_t>(address & 0xFFFF), data));
    }
    return test::hexFile(lines);
}

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestTwoPrograms : public QObject {
    Q_OBJECT
  private slots:
    // clang-format off
    void twoPrograms_data() {
        QTest::addColumn<QString>("script");
        // "name=code" for each program the script ran, in its order.
        QTest::addColumn<QStringList>("codes");
        // A file the script left ("second.out") and a text it must hold.
        QTest::addColumn<QStringList>("says");
        // The harness's line for the analyser, as a pattern.
        QTest::addColumn<QString>("received");
        const QString step1 = QString::number(kStep1Reports);

        // The second update starts in the middle of the first one's erase, the interface in
        // its loader: it is refused at once, naming the first, and sends nothing.
        QTest::newRow("two updates at once")
            << R"~(
"$MQ" --yes --trace "$D/first.trace" update-interface "$HEX" > "$D/first.out" 2>&1 &
first=$!
wait_reports "$D/first.trace" 60
"$MQ" --yes update-interface "$OTHER_HEX" > "$D/second.out" 2>&1; echo "second=$?" >> "$D/codes"
wait $first; echo "first=$?" >> "$D/codes"
)~" << QStringList{"second=10", "first=0"}
            << QStringList{"second.out", "is in use by another program (mq418, process "}
            << "unit 0 reports " + step1 + " erased 123 completed 1 in-loader 0 flash-differs 0";

        // info finds the unit held and says so; with --wait it reads the unit once the update
        // has let it go (17 reports of its own, after the update's).
        QTest::newRow("info during an update, and with --wait")
            << R"~(
"$MQ" --yes --trace "$D/first.trace" update-interface "$HEX" > "$D/first.out" 2>&1 &
first=$!
wait_reports "$D/first.trace" 200
"$MQ" info > "$D/second.out" 2>&1; echo "second=$?" >> "$D/codes"
"$MQ" --wait 300 info > "$D/third.out" 2>&1; echo "third=$?" >> "$D/codes"
wait $first; echo "first=$?" >> "$D/codes"
)~" << QStringList{"second=10", "third=0", "first=0"}
            << QStringList{"third.out", "serial number: MQ418-000123"}
            << "unit 0 reports " + QString::number(kStep1Reports + 17) +
                   " erased 123 completed 1 in-loader 0 flash-differs 0";

        // The window open on the unit while mq418 updates it: every restart makes the window
        // refresh its panel, which finds the unit held and sends nothing until it is free.
        QTest::newRow("the window beside mq418")
            << R"~(
"$UPDATER" --trace "$D/window.trace" > "$D/window.out" 2>&1 &
window=$!
wait_reports "$D/window.trace" 17
"$MQ" --wait 300 --yes --trace "$D/first.trace" update-interface "$HEX" > "$D/first.out" 2>&1
echo "first=$?" >> "$D/codes"
# Once the window has read the unit again and stays idle (its trace still for 2 s), it ends.
wait_reports "$D/window.trace" 34
last=-1; now=$(wc -c < "$D/window.trace"); tries=0
while [ "$now" != "$last" ] && [ $tries -lt 60 ]; do
  last=$now; sleep 2; now=$(wc -c < "$D/window.trace"); tries=$((tries + 1))
done
kill $window; wait $window
exit 0
)~" << QStringList{"first=0"}
            << QStringList{"window.trace", "is held by another program mq418 (process "}
            << "unit 0 reports (\\d+) erased 123 completed 1 in-loader 0 flash-differs 0";
    }
    // clang-format on
    void twoPrograms() {
        QFETCH(QString, script);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, says);
        QFETCH(QString, received);
        test::TempFiles files;
        const QString folder = QString::fromStdString(files.folder());
        const QString hex =
            QString::fromStdString(files.write("full.hex", test::fullInterfaceImage()));
        const QString otherHex =
            QString::fromStdString(files.write("other.hex", otherInterfaceImage()));
        const QString report = folder + "/report.txt";

        QProcess harness;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MQ", QStringLiteral(MQ418_BINARY));
        environment.insert("UPDATER", QStringLiteral(MQ418_UPDATER));
        environment.insert("D", folder);
        environment.insert("HEX", hex);
        environment.insert("OTHER_HEX", otherHex);
        harness.setProcessEnvironment(environment);
        harness.setProgram(QStringLiteral(MQ418_HARNESS));
        harness.setArguments({"--serial", "MQ418-000123", "--report", report, "--expect-flash", hex,
                              "--", "sh", "-c", QString(kWaitForReports) + script});
        harness.setStandardInputFile(QProcess::nullDevice());
        harness.start();
        QVERIFY(harness.waitForFinished(600000));
        const QString err = QString::fromUtf8(harness.readAllStandardError());
        // The test command installs what the emulation needs: where it still cannot run, the
        // test fails rather than pass unseen.
        QVERIFY2(harness.exitCode() != 77, "the emulated unit could not be set up (see above)");
        QVERIFY2(harness.exitCode() == 0, qPrintable(err));
        QString outputs;
        for (const QString& name :
             QStringList{"first.out", "second.out", "third.out", "window.out"}) {
            outputs += "--- " + name + "\n" + readText(folder + "/" + name);
        }
        const QString ended = readText(folder + "/codes");
        QVERIFY2(ended.split('\n', Qt::SkipEmptyParts) == codes, qPrintable(ended + err + outputs));
        QVERIFY2(readText(folder + "/" + says[0]).contains(says[1]), qPrintable(err + outputs));
        const QStringList lines = readText(report).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        const QRegularExpressionMatch match =
            QRegularExpression("^" + received + "$").match(lines.front());
        QVERIFY2(match.hasMatch(), qPrintable(lines.front()));
        if (match.lastCapturedIndex() == 1) {
            // Beside the update's reports the unit received the window's alone, and those only
            // while it was free (the window's trace counts every report it wrote).
            const QStringList window = readText(folder + "/window.trace").split('\n');
            const int windowReports = int(window.filter(QRegularExpression("^W ")).size());
            QVERIFY(windowReports >= 17);
            QCOMPARE(match.captured(1).toInt(), kStep1Reports + windowReports);
        }
    }
};

QTEST_GUILESS_MAIN(TestTwoPrograms)
#include "test_two_programs.moc"
