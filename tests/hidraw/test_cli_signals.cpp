// mq418 under the signals a terminal, a pipe and a service manager send, on the real HID stack:
// run under mq418-device-harness, Step 1 of the emulated unit is hit by SIGTERM, SIGHUP or a
// reader that goes away, at a given report (before the erase, in the erase, in the blocks). Each
// case names the signals, the exit code, a text the output must hold, and what the interface
// ends with: its old firmware untouched, or the file's image in every byte the update writes.
#include <QFile>
#include <QProcess>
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
    void stepOneUnderSignals_data() {
        QTest::addColumn<QStringList>("sent");  // --signal-at pairs: report, signal
        QTest::addColumn<int>("headLines");     // > 0: standard output read by head -n N
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("received");  // the harness's report line
        QTest::addColumn<Flash>("flash");
        // The run: 17 reports choose and read the unit, then the mode command; the 123 erases
        // from report 20 or so, the blocks from report 150 or so to report 4100.
        const QString whole = "erased 123 completed 1";
        QTest::newRow("SIGTERM before the erase")
            << QStringList{"1", "TERM"} << 0 << 9 << "Stopped by SIGTERM"
            << "erased 0 completed 0" << Flash::Old;
        QTest::newRow("SIGTERM at the erase") << QStringList{"60", "TERM"} << 0 << 0
                                              << "asked to end (SIGTERM)" << whole << Flash::New;
        QTest::newRow("SIGTERM at the blocks")
            << QStringList{"2000", "TERM"} << 0 << 0 << "the update goes on" << whole << Flash::New;
        QTest::newRow("SIGTERM twice at the blocks")
            << QStringList{"2000", "TERM", "2020", "TERM"} << 0 << 1
            << "stopped in the middle of the update"
            << "completed 0" << Flash::Cut;
        QTest::newRow("SIGTERM then Ctrl-C at the blocks")
            << QStringList{"2000", "TERM", "2020", "INT"} << 0 << 1
            << "stopped in the middle of the update"
            << "completed 0" << Flash::Cut;
        QTest::newRow("SIGHUP at the erase")
            << QStringList{"60", "HUP"} << 0 << 0 << "Updated successfully" << whole << Flash::New;
        QTest::newRow("SIGHUP at the blocks") << QStringList{"2000", "HUP"} << 0 << 0
                                              << "Updated successfully" << whole << Flash::New;
        QTest::newRow("SIGHUP, then SIGTERM at the blocks")
            << QStringList{"60", "HUP", "2000", "TERM"} << 0 << 0 << "the update goes on" << whole
            << Flash::New;
        // head ends after "Updating...", the first phase and its first progress line: every
        // line after them (the erase, the blocks, the restart) is written to a pipe no one reads.
        QTest::newRow("standard output closed early")
            << QStringList{} << 3 << 0 << "Switching the interface to its loader..." << whole
            << Flash::New;
    }
    void stepOneUnderSignals() {
        QFETCH(QStringList, sent);
        QFETCH(int, headLines);
        QFETCH(int, exit);
        QFETCH(QString, says);
        QFETCH(QString, received);
        QFETCH(Flash, flash);
        test::TempFiles files;
        const QString hex =
            QString::fromStdString(files.write("full.hex", test::fullInterfaceImage()));
        const QString report = QString::fromStdString(files.folder() + "/report.txt");
        const QString flashFile = QString::fromStdString(files.folder() + "/flash.bin");
        QStringList harnessArguments = {"--report", report, "--flash", flashFile};
        for (int i = 0; i + 1 < sent.size(); i += 2) {
            harnessArguments << "--signal-at" << sent[i] << sent[i + 1];
        }
        harnessArguments << "--" << QStringLiteral(MQ418_BINARY) << "--yes"
                         << "update-interface" << hex;
        QProcess harness;
        if (headLines > 0) {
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
        harness.setStandardInputFile(QProcess::nullDevice());
        harness.start();
        QVERIFY(harness.waitForFinished(240000));
        const QString out = QString::fromUtf8(harness.readAllStandardOutput());
        const QString err = QString::fromUtf8(harness.readAllStandardError());
        if (harness.exitCode() == 77) {
            QSKIP("hidraw emulation unavailable: the preload does not work here");
        }
        QVERIFY2(out.contains(says) || err.contains(says), qPrintable(out + err));
        QVERIFY2(!err.contains("ended by signal"), qPrintable(err));
        QCOMPARE(harness.exitCode(), exit);
        if (headLines > 0) {
            QCOMPARE(out.count('\n'), headLines);
        }
        QFile reportFile(report);
        QVERIFY(reportFile.open(QIODevice::ReadOnly));
        const QString line = QString::fromUtf8(reportFile.readAll()).trimmed();
        QVERIFY2(line.contains(received), qPrintable(line));
        QFile flashDump(flashFile);
        QVERIFY(flashDump.open(QIODevice::ReadOnly));
        QCOMPARE(flashOf(flashDump.readAll()), flash);
    }
};

QTEST_GUILESS_MAIN(TestCliSignals)
#include "test_cli_signals.moc"
