// mq418 under the signals a terminal, a pipe and a service manager send, on the real HID stack:
// run under mq418-device-harness, Step 1, Step 2 or the station's two steps on the emulated unit
// are hit by SIGTERM, SIGHUP, Ctrl-C or a reader that goes away, at a given report (before the
// erase, at the confirmation, in the erase, in the blocks or the records). Each case names the
// signals, the exit code, a text the output must hold, and what the unit ends with: its
// interface's old firmware untouched, or the file's image in every byte the update writes, and
// the analyser's records: none, or every record of the file in order, and its restart.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "FirmwareFiles.h"
#include "SimLoader.h"
#include "TempFiles.h"

using namespace mq;

namespace {

// What the interface's flash holds at the end.
enum class Flash {
    Old,  // untouched: nothing was erased
    New,  // the file's image from 0x1000 up to the last page, which the update does not erase
    Cut,  // neither: the update was stopped in the middle (the step must be run again)
};

Flash flashOf(const QByteArray& flash) {
    constexpr uint32_t kFirst = 0x1000;
    constexpr uint32_t kLastPage = 127 * sim::SimLoader::kPageSize;
    if (flash.size() != static_cast<int>(sim::SimLoader::kFlashSize)) {
        return Flash::Cut;
    }
    bool old = true;
    bool image = true;
    for (uint32_t a = 0; a < sim::SimLoader::kFlashSize; ++a) {
        const auto byte = static_cast<uint8_t>(flash[static_cast<int>(a)]);
        old = old && byte == sim::SimLoader::kOldFirmware;
        if (a >= kFirst && a < kLastPage) {
            image = image && byte == test::fullImageByte(a);
        }
    }
    return old ? Flash::Old : image ? Flash::New : Flash::Cut;
}

}  // namespace

Q_DECLARE_METATYPE(Flash)

class TestCliSignals : public QObject {
    Q_OBJECT
  private slots:
    void updatesUnderSignals_data() {
        QTest::addColumn<QStringList>("command");  // after --yes; HEX and MQ418 name the files
        QTest::addColumn<QStringList>("sent");     // --signal-at pairs: report, signal
        QTest::addColumn<int>("headLines");        // > 0: standard output read by head -n N
        QTest::addColumn<bool>("terminal");        // on a terminal (script(1)), without --yes
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("received");  // the harness's report line
        QTest::addColumn<Flash>("flash");
        const QStringList step1 = {"update-interface", "HEX"};
        const QStringList step2 = {"update-analyser", "MQ418"};
        const QStringList station = {"station", "--count", "1", "HEX", "MQ418"};
        // Step 1: 17 reports choose and read the unit, then the mode command; the 123 erases
        // from report 20 or so, the blocks from report 150 or so to report 4100.
        const QString whole = "erased 123 completed 1";
        // Step 2: the unit is read and its clock set in 10 reports, then the update mode, the
        // six erases, and the file's 302 records from report 18 or so; then the restart.
        const QString noRecords = "records 0 records-differ 302 restarts 0";
        const QString allRecords = "records 302 records-differ 0 restarts 1";
        QTest::newRow("Step 1: SIGTERM before the erase")
            << step1 << QStringList{"1", "TERM"} << 0 << false << 9 << "Stopped by SIGTERM"
            << "erased 0 completed 0" << Flash::Old;
        QTest::newRow("Step 1: SIGTERM at the erase")
            << step1 << QStringList{"60", "TERM"} << 0 << false << 0 << "asked to end (SIGTERM)"
            << whole << Flash::New;
        QTest::newRow("Step 1: SIGTERM at the blocks")
            << step1 << QStringList{"2000", "TERM"} << 0 << false << 0 << "the update goes on"
            << whole << Flash::New;
        QTest::newRow("Step 1: SIGTERM twice at the blocks")
            << step1 << QStringList{"2000", "TERM", "2020", "TERM"} << 0 << false << 1
            << "stopped in the middle of the update"
            << "completed 0" << Flash::Cut;
        QTest::newRow("Step 1: SIGTERM then Ctrl-C at the blocks")
            << step1 << QStringList{"2000", "TERM", "2020", "INT"} << 0 << false << 1
            << "stopped in the middle of the update"
            << "completed 0" << Flash::Cut;
        QTest::newRow("Step 1: SIGHUP before the erase")
            << step1 << QStringList{"1", "HUP"} << 0 << false << 0 << "Updated successfully"
            << whole << Flash::New;
        // The question comes once the unit has been read (9 reports); a hangup then is a "no".
        QTest::newRow("Step 1: SIGHUP at the confirmation")
            << step1 << QStringList{"9", "HUP"} << 0 << true << 9
            << "The terminal went away before the update was confirmed; nothing was erased."
            << "erased 0 completed 0" << Flash::Old;
        QTest::newRow("Step 1: SIGHUP at the erase")
            << step1 << QStringList{"60", "HUP"} << 0 << false << 0 << "Updated successfully"
            << whole << Flash::New;
        QTest::newRow("Step 1: SIGHUP at the blocks")
            << step1 << QStringList{"2000", "HUP"} << 0 << false << 0 << "Updated successfully"
            << whole << Flash::New;
        QTest::newRow("Step 1: SIGHUP, then SIGTERM at the blocks")
            << step1 << QStringList{"60", "HUP", "2000", "TERM"} << 0 << false << 0
            << "the update goes on" << whole << Flash::New;
        // head ends after "Updating...", the first phase and its first progress line: every
        // line after them (the erase, the blocks, the restart) is written to a pipe no one reads.
        QTest::newRow("Step 1: standard output closed early")
            << step1 << QStringList{} << 3 << false << 0
            << "Switching the interface to its loader..." << whole << Flash::New;
        QTest::newRow("Step 2: SIGTERM before the erase")
            << step2 << QStringList{"1", "TERM"} << 0 << false << 9 << "Stopped by SIGTERM"
            << noRecords << Flash::Old;
        // The signal breaks into a read of the unit's acknowledgement, which is read again.
        QTest::newRow("Step 2: SIGTERM at the records")
            << step2 << QStringList{"150", "TERM"} << 0 << false << 0 << "asked to end (SIGTERM)"
            << allRecords << Flash::Old;
        QTest::newRow("Step 2: SIGHUP at the records")
            << step2 << QStringList{"150", "HUP"} << 0 << false << 0 << "Updated successfully"
            << allRecords << Flash::Old;
        // The station's Step 1 ends whole; its Step 2 never begins.
        QTest::newRow("station: Ctrl-C at Step 1's blocks")
            << station << QStringList{"2000", "INT"} << 0 << false << 11
            << "interface updated to IO 2.14; analyser not updated: stopped by Ctrl-C" << whole
            << Flash::New;
        QTest::newRow("station: Ctrl-C as Step 1 ends")
            << station << QStringList{"4097", "INT"} << 0 << false << 11
            << "interface updated to IO 2.14; analyser not updated: stopped by Ctrl-C" << whole
            << Flash::New;
    }
    void updatesUnderSignals() {
        QFETCH(QStringList, command);
        QFETCH(QStringList, sent);
        QFETCH(int, headLines);
        QFETCH(bool, terminal);
        QFETCH(int, exit);
        QFETCH(QString, says);
        QFETCH(QString, received);
        QFETCH(Flash, flash);
        test::TempFiles files;
        const QString hex =
            QString::fromStdString(files.write("full.hex", test::fullInterfaceImage()));
        const QString analyser =
            QString::fromStdString(files.write("long.mq418", test::longAnalyserFileText(300)));
        const QString report = QString::fromStdString(files.folder() + "/report.txt");
        const QString flashFile = QString::fromStdString(files.folder() + "/flash.bin");
        QStringList harnessArguments = {"--version",         "IO 2.14", "--report", report,
                                        "--expect-analyser", analyser,  "--flash",  flashFile};
        for (int i = 0; i + 1 < sent.size(); i += 2) {
            harnessArguments << "--signal-at" << sent[i] << sent[i + 1];
        }
        harnessArguments << "--" << QStringLiteral(MQ418_BINARY);
        if (!terminal) {
            harnessArguments << "--yes";
        }
        for (const QString& argument : command) {
            harnessArguments << (argument == "HEX"     ? hex
                                 : argument == "MQ418" ? analyser
                                                       : argument);
        }
        QProcess harness;
        if (terminal) {
            QVERIFY2(!QStandardPaths::findExecutable("script").isEmpty(),
                     "script(1) (Debian bsdutils) gives the run its terminal");
            QStringList quoted = {QStringLiteral(MQ418_HARNESS)};
            quoted += harnessArguments;
            for (QString& argument : quoted) {
                argument = "'" + argument + "'";
            }
            // The preloaded libraries (a sanitizer's runtime among them) are the harness's, not
            // script's own.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            const QString preload = environment.value("LD_PRELOAD");
            environment.remove("LD_PRELOAD");
            harness.setProcessEnvironment(environment);
            harness.setProgram("script");
            harness.setArguments(
                {"-qec", "env 'LD_PRELOAD=" + preload + "' " + quoted.join(' '), "/dev/null"});
        } else if (headLines > 0) {
            harness.setProgram("bash");
            harness.setArguments(QStringList{"-c",
                                             "\"$0\" \"$@\" | head -n " +
                                                 QString::number(headLines) +
                                                 "; exit ${PIPESTATUS[0]}",
                                             QStringLiteral(MQ418_HARNESS)} +
                                 harnessArguments);
        } else {
            harness.setProgram(QStringLiteral(MQ418_HARNESS));
            harness.setArguments(harnessArguments);
        }
        if (!terminal) {
            harness.setStandardInputFile(QProcess::nullDevice());
        }
        harness.start();
        // On a terminal the question stays unanswered: only the hangup ends it.
        QVERIFY(harness.waitForFinished(240000));
        const QString out = QString::fromUtf8(harness.readAllStandardOutput());
        const QString err = QString::fromUtf8(harness.readAllStandardError());
        QVERIFY2(harness.exitCode() != 77,
                 qPrintable("the emulated unit could not be set up: " + err));
        QVERIFY2(out.contains(says) || err.contains(says), qPrintable(out + err));
        QVERIFY2(!err.contains("ended by signal") && !out.contains("ended by signal"),
                 qPrintable(out + err));
        QVERIFY2(harness.exitCode() == exit,
                 qPrintable(QString("exit code %1\n").arg(harness.exitCode()) + out + err));
        if (headLines > 0) {
            QCOMPARE(out.count('\n'), headLines);
        }
        QFile reportFile(report);
        QVERIFY(reportFile.open(QIODevice::ReadOnly));
        const QString line = QString::fromUtf8(reportFile.readAll()).trimmed();
        QVERIFY2(line.contains(received), qPrintable(line));
        // What the analyser holds: every record of the file in order, or nothing sent to it.
        if (command.first() != "update-analyser") {
            QVERIFY2(line.contains("records 0 records-differ 302 restarts 0"), qPrintable(line));
        }
        QFile flashDump(flashFile);
        QVERIFY(flashDump.open(QIODevice::ReadOnly));
        QCOMPARE(flashOf(flashDump.readAll()), flash);
    }
};

QTEST_GUILESS_MAIN(TestCliSignals)
#include "test_cli_signals.moc"
