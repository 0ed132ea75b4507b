// The window program's update history: each Step 1 and Step 2 attempt of the main window written
// as "mq418-updater" (its start on the disk before the first report, its end with the outcome),
// a history that cannot be written told once, and Help's "Update history…" window: the
// attempts newest first, their cells, the damaged lines, and the copy of its rows.
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <ctime>

#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "ProgramWindows.h"
#include "SRecords.h"
#include "StateFolder.h"
#include "TempFiles.h"
#include "history/HistoryLog.h"
#include "mainwindow/HistoryDialog.h"

using namespace mq;
using namespace mq::names;

namespace {

// The history of one test in a folder of its own: the windows made after it write there.
struct HistoryHome {
    HistoryHome() : was(qgetenv(test::kStateFolderVariable)) {
        qputenv(test::kStateFolderVariable, dir.path().toUtf8());
    }
    ~HistoryHome() { qputenv(test::kStateFolderVariable, was); }
    QString path() const { return dir.filePath("mq418-updater/history.jsonl"); }
    QByteArray text() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QList<QByteArray> lines() const {
        QList<QByteArray> all = text().split('\n');
        all.removeAll(QByteArray());
        return all;
    }
    HistoryReading read() const { return readHistory(text().toStdString()); }

    QTemporaryDir dir;
    QByteArray was;
};

std::string interfaceFile(test::TempFiles& files) {
    std::vector<std::string> lines;
    for (uint16_t a = 0x1000; a <= 0x10C0; a += 64) {
        lines.push_back(test::dataRecord(a, test::rampBytes(32, static_cast<uint8_t>(a >> 4))));
    }
    return files.write("io.hex", test::hexFile(lines));
}

QString sha256Of(const std::string& path) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

HistoryDialog* openHistory() {
    control<QAction>(mainWindow(), mainControls::kUpdateHistory)->trigger();
    return control<HistoryDialog>(mainWindow(), historyControls::kWindow);
}

QString cell(HistoryDialog* dialog, int row, int column) {
    QTableWidgetItem* item =
        control<QTableWidget>(dialog, historyControls::kTable)->item(row, column);
    return item != nullptr ? item->text() : QString("(none)");
}

}  // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT
  private slots:
    // Each way a Step of the window ends, as the history keeps it. A transfer's attempt has its
    // "started" line on the disk before the first report of the transfer goes out; one that
    // ended before its transfer (a refused file, a declined confirmation) is its "ended" line
    // alone; a file question cancelled is no attempt.
    void eachEndOfAStepIsRecorded_data() {
        QTest::addColumn<bool>("analyser");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("reasonStart");
        QTest::addColumn<int>("lines");
        QTest::newRow("Step 1 succeeds") << false << "yes"
                                         << "succeeded"
                                         << "" << 2;
        QTest::newRow("Step 2 succeeds") << true << "yes"
                                         << "succeeded"
                                         << "" << 2;
        QTest::newRow("Step 1 unplugged while erasing")
            << false << "unplug"
            << "failed"
            << "Updating failed: Erasing flash page" << 2;
        QTest::newRow("Step 2 record refused by the analyser") << true << "refuse"
                                                               << "refused"
                                                               << "Updating failed: " << 2;
        QTest::newRow("Step 1 file refused") << false << "badfile"
                                             << "refused"
                                             << "" << 1;
        QTest::newRow("Step 2 declined")
            << true << "no"
            << "cancelled"
            << "The update was not confirmed; nothing was erased." << 1;
        QTest::newRow("Step 1 file question cancelled") << false << "nofile"
                                                        << ""
                                                        << "" << 0;
    }
    void eachEndOfAStepIsRecorded() {
        QFETCH(bool, analyser);
        QFETCH(QString, how);
        QFETCH(QString, outcome);
        QFETCH(QString, reasonStart);
        QFETCH(int, lines);
        HistoryHome home;
        test::TempFiles files;
        QTemporaryDir dir;
        std::string path = analyser ? test::writeFile(dir, "firmware.mq418",
                                                      test::joined(test::shortFirmware(), "\n"))
                                    : interfaceFile(files);
        if (how == "badfile") {
            path = files.write("bad.hex", ":10100000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00\n" +
                                              test::kEndRecord + "\n");
        }
        test::ProgramWindows w;
        w.rig.instrument.setClock(&w.rig.clock);
        mainWindow()->start();
        QVERIFY(waitForDevice());
        const QString serial = control<QLabel>(mainWindow(), mainControls::kSerial)->text();
        const QString shownVersion = control<QLabel>(mainWindow(), mainControls::kVersion)->text();
        QVERIFY(!serial.isEmpty() && !shownVersion.isEmpty());
        w.rig.instrument.clearLog();
        if (how == "unplug") {
            w.rig.instrument.vanishAfter(1 + 9);  // the mode command, then nine pages
        } else if (how == "refuse") {
            w.rig.instrument.analyser.refuseRecord(1, 6, 2);  // past its retries
        }
        // What the history held when the update's first report reached the unit. Once the start
        // is on the disk the transfer is held up a while, so the attempt lasts at least that;
        // the new firmware reports a version of its own once the loader has taken it.
        bool firstSeen = false;
        QByteArray atFirstReport;
        constexpr int kHeldMs = 40;
        bool held = false;
        const std::string versionBefore = w.rig.instrument.version;
        w.rig.instrument.onReceive = [&](int) {
            if (!firstSeen) {
                firstSeen = true;
                atFirstReport = home.text();
            }
            if (!held && home.text().contains("\"event\":\"started\"")) {
                held = true;
                QThread::msleep(kHeldMs);
            }
            if (w.rig.instrument.loader.inUpdateMode()) {
                w.rig.instrument.version = "IO 2.15";
            }
        };

        test::ModalAnswerer answerer;
        if (how == "nofile") {
            answerer.cancelFile();
        } else {
            answerer.chooseFile(QString::fromStdString(path));
        }
        if (how != "nofile" && how != "badfile") {
            answerer.answer(how == "no" ? confirmControls::kNo : confirmControls::kYes);
        }
        QElapsedTimer run;
        run.start();
        analyser ? mainWindow()->runAnalyserUpdate() : mainWindow()->runInterfaceUpdate();
        QVERIFY(waitForDevice());
        const qint64 runMs = run.elapsed();
        w.rig.instrument.onReceive = nullptr;
        QCOMPARE(answerer.pending(), 0);

        const QList<QByteArray> written = home.lines();
        QCOMPARE(written.size(), lines);
        if (lines == 0) {
            return;
        }
        if (lines == 2) {
            QVERIFY(written[0].contains("\"event\":\"started\""));
            // Step 2 asks the analyser's clock before its transfer; the start comes after the
            // confirmation, so only Step 1's first report is the transfer's.
            if (!analyser) {
                QVERIFY(firstSeen);
                QCOMPARE(atFirstReport.trimmed(), written[0]);
            }
        }
        const HistoryReading reading = home.read();
        QVERIFY(reading.warnings.empty());
        QCOMPARE(reading.attempts.size(), size_t(1));
        const UpdateRecord& attempt = reading.attempts[0];
        QCOMPARE(QString::fromStdString(attempt.program), QString("mq418-updater"));
        QCOMPARE(QString::fromStdString(attempt.step),
                 QString(analyser ? "analyser" : "interface"));
        QCOMPARE(QString::fromLatin1(outcomeText(attempt.outcome)), outcome);
        QVERIFY2(QString::fromStdString(attempt.reason).startsWith(reasonStart),
                 attempt.reason.c_str());
        QCOMPARE(QString::fromStdString(attempt.serial), serial);
        QCOMPARE(QString::fromStdString(attempt.versionBefore),
                 QString::fromStdString(versionBefore));
        QCOMPARE(QString::fromStdString(attempt.versionBefore), shownVersion);
        QVERIFY(!attempt.port.empty());
        // The file as the system names it: on Windows with backslashes.
        QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(attempt.file)),
                 QString::fromStdString(path));
        QCOMPARE(qint64(attempt.fileSize), QFileInfo(QString::fromStdString(path)).size());
        QCOMPARE(QString::fromStdString(attempt.fileSha256), sha256Of(path));
        QCOMPARE(attempt.exitCode, -1);
        // An attempt of two lines lasted from its start to its end, the hold among it; one that
        // ended before its transfer is its end alone, which lasts nothing.
        if (lines == 2) {
            QVERIFY(held);
            QVERIFY2(attempt.durationMs >= kHeldMs && attempt.durationMs <= runMs,
                     qPrintable(QString("%1 ms recorded, the run took %2 ms")
                                    .arg(attempt.durationMs)
                                    .arg(runMs)));
        } else {
            QVERIFY2(attempt.durationMs >= 0 && attempt.durationMs <= 1,
                     qPrintable(QString::number(attempt.durationMs)));
        }
        // After a Step 1 that succeeded, the version the restarted interface reported; none
        // after any other end (Step 2 names no version after).
        QCOMPARE(QString::fromStdString(attempt.versionAfter),
                 how == "yes" && !analyser ? QString("IO 2.15") : QString());
        if (how == "badfile") {
            QVERIFY2(attempt.reason.find("Nothing was sent to the MQ-418.") != std::string::npos,
                     attempt.reason.c_str());
        }

        // The window's own table shows it.
        HistoryDialog* dialog = openHistory();
        QVERIFY(dialog->isVisible());
        QCOMPARE(control<QTableWidget>(dialog, historyControls::kTable)->rowCount(), 1);
        QCOMPARE(cell(dialog, 0, 1), QString("mq418-updater"));
        QCOMPARE(cell(dialog, 0, 8), outcome);
    }

    // A history that cannot be written (its folder's place is taken by a file) is told once, in
    // a box that does not hold the update up; the updates go on and end as they would have.
    void anUnwritableHistoryIsToldOnce() {
        HistoryHome home;
        QFile blocker(home.dir.filePath("mq418-updater"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        test::TempFiles files;
        const std::string path = interfaceFile(files);
        test::ProgramWindows w;
        w.rig.instrument.setClock(&w.rig.clock);
        mainWindow()->start();
        QVERIFY(waitForDevice());
        for (int run = 0; run < 2; ++run) {
            test::ModalAnswerer answerer;
            answerer.chooseFile(QString::fromStdString(path));
            answerer.answer(confirmControls::kYes);
            mainWindow()->runInterfaceUpdate();
            QVERIFY(waitForDevice());
            QCOMPARE(answerer.pending(), 0);
        }
        QCOMPARE(w.rig.instrument.loader.completed, 2);
        QCOMPARE(w.rig.sink.shown.size(), size_t(1));
        QVERIFY2(w.rig.sink.shown[0].text.find("cannot be written") != std::string::npos,
                 w.rig.sink.shown[0].text.c_str());
    }

    // The table of a history written by both programs, with a line cut by a crash: the attempts
    // newest first (the start in local time), each cell, the skipped line told; the copy of the
    // selected rows, or of all with none selected, as tab-separated lines under a header.
    void theTableListsAndCopies() {
        HistoryHome home;
        QDir().mkpath(home.dir.filePath("mq418-updater"));
        QFile file(home.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written with ' for " to stay readable.
        const char* const lines[] = {
            "{'event':'started','id':'a1','started':'2026-12-13T20:24:09.123Z','program':'mq418',"
            "'serial':'MQ418-000124','usbSerial':'U124','port':'usb1/1-2','step':'interface',"
            "'versionBefore':'IO 2.10','file':'/home/tech/fw/io 2.14.hex','fileSize':123456,"
            "'fileSha256':'ab12'}",
            "{'event':'ended','id':'a1','started':'2026-12-13T20:24:09.123Z',"
            "'ended':'2026-12-13T20:24:41.623Z','program':'mq418','serial':'MQ418-000124',"
            "'usbSerial':'U124','port':'usb1/1-2','step':'interface','versionBefore':'IO 2.10',"
            "'file':'/home/tech/fw/io 2.14.hex','fileSize':123456,'fileSha256':'ab12',"
            "'versionAfter':'IO 2.14','outcome':'succeeded','exitCode':0,'durationMs':32500}",
            "{'event':'started','id':'b2','started':'2026-12-13T21:00:00.000Z',"
            "'program':'mq418-updater','serial':'MQ418-000125','port':'usb1/1-3',"
            "'step':'analyser','versionBefore':'IO 2.14','file':'C:\\\\fw\\\\an.mq418',"
            "'fileSize':2048,'fileSha256':'cd34'}",
            "{'event':'ended','id':'c3','started':'2026-12-13T19:00:00.000Z',"
            "'ended':'2026-12-13T19:00:00.500Z','program':'mq418-updater',"
            "'serial':'MQ418-000124','usbSerial':'U\\u2028X','port':'usb1/1-2',"
            "'step':'interface','file':'/x/bad.hex',"
            "'fileSize':10,'outcome':'refused','reason':'line 1: a bad\\tchecksum',"
            "'durationMs':500}",
        };
        for (const char* line : lines) {
            file.write(QByteArray(line).replace('\'', '"') + "\n");
        }
        file.write("{\"event\":\"ended\",\"id\":\"d4\",\"sta");  // cut by a crash
        file.close();
        test::ProgramWindows w;
        HistoryDialog* dialog = openHistory();
        auto* table = control<QTableWidget>(dialog, historyControls::kTable);
        QCOMPARE(table->rowCount(), 3);
        // Newest first: the interrupted Step 2, the success, the refused file.
        QCOMPARE(cell(dialog, 0, 0), QString("13/12/2026 21:00:00"));
        QCOMPARE(cell(dialog, 0, 8), QString("interrupted"));
        QCOMPARE(cell(dialog, 0, 10), QString("an.mq418"));
        QCOMPARE(cell(dialog, 1, 0), QString("13/12/2026 20:24:09"));
        const QStringList success = {
            "13/12/2026 20:24:09", "mq418",   "MQ418-000124", "U124",      "usb1/1-2",
            "interface",           "IO 2.10", "IO 2.14",      "succeeded", "",
            "io 2.14.hex",         "123456",  "ab12",         "32.5"};
        for (int column = 0; column < success.size(); ++column) {
            QCOMPARE(cell(dialog, 1, column), success[column]);
        }
        QVERIFY(table->item(1, 10)->toolTip().contains("/home/tech/fw/io 2.14.hex"));
        QCOMPARE(cell(dialog, 2, 8), QString("refused"));
        // Cells are data: a tab or a line separator in one shows as its escape, in the cell and
        // in its tooltip.
        QCOMPARE(cell(dialog, 2, 3), QString(R"(U\u2028X)"));
        QCOMPARE(cell(dialog, 2, 9), QString(R"(line 1: a bad\x09checksum)"));
        QVERIFY2(table->item(2, 9)->toolTip().contains(R"(a bad\x09checksum)"),
                 qPrintable(table->item(2, 9)->toolTip()));
        auto* warnings = control<QLabel>(dialog, historyControls::kWarnings);
        QVERIFY(!warnings->isHidden());
        QVERIFY2(warnings->text().contains("line 5"), qPrintable(warnings->text()));
        QVERIFY(QDir::fromNativeSeparators(control<QLabel>(dialog, historyControls::kWhere)->text())
                    .contains(home.path()));
        QVERIFY(control<QLabel>(dialog, historyControls::kEmpty)->isHidden());
        QVERIFY(!table->accessibleName().isEmpty());
        QVERIFY(!control<QPushButton>(dialog, historyControls::kCopy)->accessibleName().isEmpty());

        const QString header =
            "Started\tProgram\tSerial number\tUSB serial\tPort\tStep\tVersion before\tVersion "
            "after\tOutcome\tReason\tFile\tSize (bytes)\tSHA-256\tDuration (s)\n";
        const QString successLine =
            "13/12/2026 20:24:09\tmq418\tMQ418-000124\tU124\tusb1/1-2\tinterface\tIO 2.10\tIO "
            "2.14\tsucceeded\t\t/home/tech/fw/io 2.14.hex\t123456\tab12\t32.500\n";
        table->selectRow(1);
        control<QPushButton>(dialog, historyControls::kCopy)->click();
        QCOMPARE(QApplication::clipboard()->text(), header + successLine);

        table->clearSelection();
        QApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        QCOMPARE(copied.size(), 5);  // the header, three rows, the last line's end
        QCOMPARE(copied[2] + "\n", successLine);
        // A tab in a cell would shift the columns after it: it is copied as a space.
        QVERIFY2(copied[3].contains("\tline 1: a bad checksum\t"), qPrintable(copied[3]));
    }

    // Of a history longer than the window reads, its end: the newest attempts.
    void aLongHistoryIsReadFromItsEnd() {
        HistoryHome home;
        QDir().mkpath(home.dir.filePath("mq418-updater"));
        QFile file(home.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        auto attempt = [](const char* id, const char* started) {
            return QByteArray("{\"event\":\"ended\",\"id\":\"") + id + "\",\"started\":\"" +
                   started +
                   "\",\"program\":\"mq418\",\"step\":\"interface\",\"outcome\":"
                   "\"succeeded\"}\n";
        };
        file.write(attempt("old", "2026-01-01T10:00:00.000Z"));
        file.write(QByteArray(int(HistoryDialog::kMostBytes), '\n'));
        file.write(attempt("new", "2026-01-02T10:00:00.000Z"));
        file.close();
        test::ProgramWindows w;
        HistoryDialog* dialog = openHistory();
        QCOMPARE(control<QTableWidget>(dialog, historyControls::kTable)->rowCount(), 1);
        QCOMPARE(cell(dialog, 0, 0), QString("02/01/2026 10:00:00"));
        QVERIFY(control<QLabel>(dialog, historyControls::kWhere)->text().contains("last 8 MB"));
    }

    void anEmptyHistorySaysSo() {
        HistoryHome home;
        test::ProgramWindows w;
        HistoryDialog* dialog = openHistory();
        QCOMPARE(control<QTableWidget>(dialog, historyControls::kTable)->rowCount(), 0);
        QVERIFY(!control<QLabel>(dialog, historyControls::kEmpty)->isHidden());
        QVERIFY(control<QLabel>(dialog, historyControls::kWarnings)->isHidden());
    }
};

// The table shows the start in local time, in the user's locale: both are fixed before Qt
// reads them (under wine, where they are the wine server's, scripts/windows.sh sets the same).
int main(int argc, char** argv) {
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "en_GB.UTF-8");
    tzset();
    QApplication app(argc, argv);
    TestHistoryWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_history_window.moc"
