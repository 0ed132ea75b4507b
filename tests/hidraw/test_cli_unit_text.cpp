// Text from the unit on the user's terminal: mq418 under mq418-device-harness, through hidapi,
// with a serial number or version holding escape sequences, bells, line breaks or HTML. Every
// line for a person shows them as \x1B-style escapes, so nothing reaches the terminal that could
// retitle or clear it or forge a line; --json keeps the text as it is, JSON-escaped. Step 1
// takes only a readable version as the restarted interface's answer.
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "FirmwareFiles.h"
#include "TempFiles.h"

using namespace mq;

class TestCliUnitText : public QObject {
    Q_OBJECT
  private slots:
    void shownInert_data() {
        QTest::addColumn<QStringList>("bus");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("says");
        QTest::newRow("info: serial with a title sequence and BEL")
            << QStringList{"--serial",
                           "\x1B]0;T\x07"
                           "FAKE"}
            << QStringList{"info"} << 0 << "serial number: \\x1B]0;T\\x07FAKE";
        QTest::newRow("info: version with HTML and a colour sequence")
            << QStringList{"--version", "<h1>IO</h1>\x1B[31m"} << QStringList{"info"} << 0
            << "interface:     <h1>IO</h1>\\x1B[31m";
        QTest::newRow("list: serial forging a line")
            << QStringList{"--serial", "A\nserial: FAKE"} << QStringList{"list"} << 0
            << "A\\x0Aserial: FAKE";
        QTest::newRow("info --json: the text as it is, JSON-escaped")
            << QStringList{"--serial", "\x1B[2J<b>"} << QStringList{"--json", "info"} << 0
            << "\"serial\":\"\\u001b[2J<b>\"";
        QTest::newRow("Step 1: an HTML version is readable text")
            << QStringList{"--version", "<b>IO 2.15</b>"}
            << QStringList{"--yes", "update-interface", "FILE"} << 0
            << "Updated successfully: <b>IO 2.15</b>.";
        QTest::newRow("Step 1: a version of control characters is no answer")
            << QStringList{"--version", "\x1B[2J\x07"}
            << QStringList{"--yes", "update-interface", "FILE"} << 8
            << "The interface did not restart after the update";
    }
    void shownInert() {
        QFETCH(QStringList, bus);
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QString, says);
        test::TempFiles files;
        const QString hex =
            QString::fromStdString(files.write("full.hex", test::fullInterfaceImage()));
        const QString report = QString::fromStdString(files.folder() + "/report.txt");
        for (QString& argument : arguments) {
            argument = argument == "FILE" ? hex : argument;
        }
        QProcess harness;
        harness.setProgram(QStringLiteral(MQ418_HARNESS));
        harness.setArguments(bus + QStringList{"--report", report, "--", MQ418_BINARY} + arguments);
        harness.setStandardInputFile(QProcess::nullDevice());
        harness.start();
        QVERIFY(harness.waitForFinished(120000));
        const QByteArray out = harness.readAllStandardOutput();
        const QByteArray err = harness.readAllStandardError();
        // The test command installs what the emulation needs: where it still cannot run, the
        // test fails rather than pass unseen.
        QVERIFY2(harness.exitCode() != 77, "the emulated unit could not be set up (see above)");
        const QString both = QString::fromUtf8(out + err);
        QVERIFY2(both.contains(says), qPrintable(both));
        QCOMPARE(harness.exitCode(), exit);
        // Nothing but line ends below the space, and no DEL, on either stream.
        for (const char c : out + err) {
            const auto byte = static_cast<unsigned char>(c);
            QVERIFY2((byte >= 0x20 && byte != 0x7F) || byte == '\n', qPrintable(both));
        }
        QVERIFY2(!both.contains("\nserial: FAKE"), qPrintable(both));
    }
};

QTEST_GUILESS_MAIN(TestCliUnitText)
#include "test_cli_unit_text.moc"
