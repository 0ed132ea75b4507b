// One update, two front ends, one procedure: Step 1 for the same file run from the main window
// (its real dialogs, offscreen, on the simulated instrument) and by "mq418 update-interface"
// (the binary with --simulate) leave the same trace, byte for byte, from the procedure's first
// search to its last report.
#include <QFile>
#include <QLabel>
#include <QtTest>

#include "CliRun.h"
#include "FirmwareFiles.h"
#include "ModalAnswerer.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "protocol/ReportTrace.h"
#include "updatewindows/UpdateProgressDialog.h"

using namespace mq;

namespace {

QByteArray readAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestCliTrace : public QObject {
    Q_OBJECT
  private slots:
    void stepOneTraceEqualsTheWindows() {
        test::TempFiles files;
        const std::string firmware = files.write("full.hex", test::fullInterfaceImage());

        // The window, as the program starts with the file on its command line.
        const std::string windowTrace = files.folder() + "/window.txt";
        {
            test::TestRig rig;  // the instrument restarts at once, as under --simulate
            ReportTrace trace;
            QVERIFY(trace.open(windowTrace));
            rig.link.setTrace(&trace);
            createWindows(rig.context);
            rig.state.commandLinePath = firmware;
            test::ModalAnswerer answerer;
            answerer.answer("SI");
            mainWindow()->start();
            QVERIFY(waitForDevice());
            QCOMPARE(answerer.pending(), 0);
            QCOMPARE(control<QLabel>(progressDialog(), "Status")->text(),
                     QString("Updated successfully"));
            rig.link.setTrace(nullptr);
            destroyWindows();
        }

        // The command line.
        const std::string cliTrace = files.folder() + "/cli.txt";
        const test::CliRun run =
            test::runCli({"--simulate", "--yes", "--trace", QString::fromStdString(cliTrace),
                          "update-interface", QString::fromStdString(firmware)});
        QVERIFY2(run.exit == 0, qPrintable(run.err));

        const QByteArray window = readAll(windowTrace);
        const QByteArray cli = readAll(cliTrace);
        const QByteArray marker = "# update-interface: the update procedure starts\n";
        const int start = cli.indexOf(marker);
        QVERIFY(start >= 0);
        const QByteArray procedure = cli.mid(start + marker.size());
        // The procedure's part: its first search, the mode command, 123 erases, 2 reports per
        // block, the closing mode command, and the restarted interface's version.
        QVERIFY(procedure.startsWith("# search: MQ-418 opened at /dev/hidraw3\nW 0008"));
        QCOMPARE(procedure.count("\nW 0004"), 123);
        QCOMPARE(procedure.count("\nW 0005"), 0x1F000 / 64);
        QVERIFY(window.size() > procedure.size());
        QVERIFY2(window.endsWith(procedure), "the traces differ");
    }
};

QTEST_MAIN(TestCliTrace)
#include "test_cli_trace.moc"
