// One update, two front ends, one procedure: Step 1 for the same file run from the main window
// (its real dialogs, offscreen, on the simulated instrument) and by "mq418 update-interface"
// (the binary with --simulate) leave the same trace, byte for byte, from the procedure's first
// search to its last report. And a trace that can no longer be written (a full device, a file
// at the size this user may write) is told once in both, the run going on without it and the
// file holding whole lines only.
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>

#include "CliRun.h"
#include "ControlNames.h"
#include "FirmwareFiles.h"
#include "ModalAnswerer.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtMessageSink.h"
#include "program/StartTrace.h"
#include "protocol/ReportTrace.h"
#include "updatewindows/UpdateProgressDialog.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace mq;
using namespace mq::names;

namespace {

QByteArray readAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every line of a trace is whole: a report written or read, or a note; the last one ends.
bool onlyWholeLines(const QByteArray& trace) {
    static const QRegularExpression line("^([WR] [0-9A-F]{130}|# .*)$");
    if (!trace.isEmpty() && !trace.endsWith('\n')) {
        return false;
    }
    for (const QByteArray& text : trace.split('\n')) {
        if (!text.isEmpty() && !line.match(QString::fromLatin1(text)).hasMatch()) {
            return false;
        }
    }
    return true;
}

// The boxes shown without waiting for their OK (QtMessageSink::notify).
QList<QMessageBox*> visibleNotices() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->objectName() == mq::names::kMessageBox && box->isVisible()) {
            boxes << box;
        }
    }
    return boxes;
}

#ifndef _WIN32
// Files this process writes may not grow past `bytes` for the object's lifetime; a write that
// would fails (EFBIG) instead of ending the process (SIGXFSZ).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif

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
            mainWindow()->setCommandLineFile(firmware);
            test::ModalAnswerer answerer;
            answerer.answer(confirmControls::kYes);
            mainWindow()->start();
            QVERIFY(waitForDevice());
            QCOMPARE(answerer.pending(), 0);
            QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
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

    // mq418: the device is full from the first line, or the file reaches the size this user
    // may write in the middle of the blocks. Said once on standard error; the update succeeds.
    void theCommandLineGoesOnWithoutTheTrace_data() {
        QTest::addColumn<QString>("trace");      // FILE: a file of the test's own
        QTest::addColumn<int>("fileSizeLimit");  // 0: none
        QTest::newRow("/dev/full") << "/dev/full" << 0;
        QTest::newRow("a file at its size limit") << "FILE" << 100000;
    }
    void theCommandLineGoesOnWithoutTheTrace() {
        QFETCH(QString, trace);
        QFETCH(int, fileSizeLimit);
        if (!QFile::exists("/dev/full")) {
            QSKIP("this system has neither /dev/full nor file size limits");
        }
        if (fileSizeLimit > 0 && QStandardPaths::findExecutable("prlimit").isEmpty()) {
            QSKIP("prlimit(1) is not installed");
        }
        test::TempFiles files;
        const std::string firmware = files.write("full.hex", test::fullInterfaceImage());
        if (trace == "FILE") {
            trace = QString::fromStdString(files.folder() + "/trace.txt");
        }
        QStringList arguments = {"--simulate",       "--yes",
                                 "--trace",          trace,
                                 "update-interface", QString::fromStdString(firmware)};
        QProcess process;
        if (fileSizeLimit > 0) {
            arguments.prepend(QStringLiteral(MQ418_BINARY));
            arguments.prepend("--fsize=" + QString::number(fileSizeLimit));
            process.setProgram("prlimit");
        } else {
            process.setProgram(QStringLiteral(MQ418_BINARY));
        }
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
        QVERIFY(process.waitForFinished(120000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, qPrintable(err));
        QVERIFY(out.contains("Updated successfully"));
        QCOMPARE(err.count("can no longer be written"), 1);
        QVERIFY2(err.contains("mq418: The trace file " + trace + " can no longer be written: ") &&
                     err.contains(". The run goes on without the trace."),
                 qPrintable(err));
        if (fileSizeLimit > 0) {
            const QByteArray written = readAll(trace.toStdString());
            QVERIFY(written.size() > 0 && written.size() <= fileSizeLimit);
            QVERIFY(written.contains("\nW 0005"));  // it failed in the blocks
            QVERIFY(onlyWholeLines(written));
        }
    }

    // The window: the trace reaches the size limit during Step 1. A box says so, without
    // waiting for its OK; the update goes on to its end; the trace holds whole lines only.
    void theWindowGoesOnWithoutTheTrace() {
#ifdef _WIN32
        QSKIP("file size limits are a POSIX facility");
#else
        test::TempFiles files;
        const std::string firmware = files.write("full.hex", test::fullInterfaceImage());
        const std::string tracePath = files.folder() + "/window.txt";
        test::TestRig rig;
        QtMessageSink boxes;
        Messages traceMessages(boxes, rig.state.texts);
        ReportTrace trace;
        std::FILE* errors = std::tmpfile();
        QVERIFY(errors != nullptr);
        QVERIFY(startTrace(rig.link, trace, tracePath, "transport: simulated instrument",
                           traceMessages, errors));
        createWindows(rig.context);
        mainWindow()->setCommandLineFile(firmware);
        test::ModalAnswerer answerer;
        answerer.answer(confirmControls::kYes);
        {
            const FileSizeLimit limit(20000);
            mainWindow()->start();
            QVERIFY(waitForDevice());
        }
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updated successfully"));
        QCOMPARE(rig.instrument.loader.completed, 1);
        QVERIFY(!trace.isOpen());
        // The box is made on the GUI thread once its event loop comes to it.
        QTRY_COMPARE(visibleNotices().size(), 1);
        const QList<QMessageBox*> notices = visibleNotices();
        QVERIFY(notices[0]->text().contains("can no longer be written"));
        QVERIFY(!notices[0]->isModal());
        notices[0]->close();
        std::rewind(errors);
        char line[1024] = {};
        QByteArray said;
        while (std::fgets(line, sizeof line, errors) != nullptr) {
            said += line;
        }
        std::fclose(errors);
        QCOMPARE(said.count("can no longer be written"), 1);
        const QByteArray written = readAll(tracePath);
        QVERIFY(written.size() > 0 && written.size() <= 20000);
        QVERIFY(onlyWholeLines(written));
        rig.link.setTrace(nullptr);
        destroyWindows();
#endif
    }
};

QTEST_MAIN(TestCliTrace)
#include "test_cli_trace.moc"
