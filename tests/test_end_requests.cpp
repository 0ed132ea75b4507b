// SIGTERM and SIGHUP for the window program, which treats them as "Exit" without a box to
// answer: with its real windows, offscreen, on the simulated instrument, a request during Step 1
// leaves the window open until the update has ended and closes it then; without an update the
// window closes at once. And the program itself, started as a user starts it, ends normally
// (exit code 0) on either signal.
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <csignal>

#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/EndRequestWatch.h"
#include "mainwindow/MainWindow.h"

#ifndef _WIN32
#include <signal.h>
#endif

using namespace mq;
using namespace mq::names;

namespace {

// The program's windows, with the end requests watched as main() watches them.
struct Windows {
    test::TestRig rig;
    test::TempFiles files;
    bool duringUpdate = false;
    int requests = 0;
    std::unique_ptr<EndRequestWatch> watch;
    Windows() {
        rig.instrument.setClock(&rig.clock);
        createWindows(rig.context);
        watch = std::make_unique<EndRequestWatch>([this] {
            ++requests;
            duringUpdate = mainWindow()->updateRunning();
            mainWindow()->closeOnRequest();
        });
    }
    ~Windows() {
        watch.reset();
        destroyWindows();
    }
    std::string firmware() {
        std::vector<std::string> lines;
        for (uint16_t a = 0x1000; a <= 0x10C0; a += 64) {
            lines.push_back(test::dataRecord(a, test::rampBytes(32, static_cast<uint8_t>(a >> 4))));
        }
        return files.write("io.hex", test::hexFile(lines));
    }
};

void addSignals() {
    QTest::addColumn<int>("signal");
#ifndef _WIN32
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
#else
    QTest::newRow("none on this system") << 0;  // the test skips: nothing to send
#endif
}

}  // namespace

class TestEndRequests : public QObject {
    Q_OBJECT
  private slots:
    // The request comes while Step 1 waits for its confirmation: the window stays, the update
    // goes on to its end with no box in its way, and then the window closes by itself.
    void duringAnUpdateTheWindowClosesWhenItEnds_data() { addSignals(); }
    void duringAnUpdateTheWindowClosesWhenItEnds() {
        QFETCH(int, signal);
        Windows w;
        if (!w.watch->watching()) {
            QSKIP("this system sends a window program no end requests");
        }
        mainWindow()->show();
        const std::string path = w.firmware();
        bool visibleAfterRequest = false;
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes, [&](QWidget*) {
            std::raise(signal);
            QTRY_VERIFY(w.requests == 1);
            visibleAfterRequest = mainWindow()->isVisible();
        });
        QTest::mouseClick(control<QPushButton>(mainWindow(), mainControls::kStep1Button),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QTRY_VERIFY(!mainWindow()->updateRunning());

        QCOMPARE(answerer.pending(), 0);
        QVERIFY(w.duringUpdate);
        QVERIFY(visibleAfterRequest);
        QVERIFY(w.rig.sink.shown.empty());
        QCOMPARE(w.rig.instrument.loader.completed, 1);
        QVERIFY(!w.rig.instrument.loader.inUpdateMode());
        QVERIFY(!mainWindow()->isVisible());
        QTRY_COMPARE(w.rig.bus.openNow(), 0);
    }

    void withoutAnUpdateTheWindowClosesAtOnce_data() { addSignals(); }
    void withoutAnUpdateTheWindowClosesAtOnce() {
        QFETCH(int, signal);
        Windows w;
        if (!w.watch->watching()) {
            QSKIP("this system sends a window program no end requests");
        }
        mainWindow()->show();
        QVERIFY(waitForDevice());
        std::raise(signal);
        QTRY_VERIFY(!mainWindow()->isVisible());
        QCOMPARE(w.requests, 1);
        QVERIFY(!w.duringUpdate);
        QVERIFY(w.rig.sink.shown.empty());
    }

    // A box of the program's is up (as one of the start-up's may be) when the request comes: it
    // is closed as its OK would close it, so nothing keeps the program running.
    void aBoxStillUpIsClosedToo() {
        Windows w;
        if (!w.watch->watching()) {
            QSKIP("this system sends a window program no end requests");
        }
        mainWindow()->show();
        QVERIFY(waitForDevice());
        bool boxReturned = false;
        QTimer::singleShot(0, [&] {
            QMessageBox box(QMessageBox::Warning, "Warning!", "A box of the start-up.",
                            QMessageBox::Ok);
            box.setWindowModality(Qt::ApplicationModal);
            std::raise(SIGTERM);
            box.exec();
            boxReturned = true;
        });
        QTRY_VERIFY(boxReturned);
        QCOMPARE(w.requests, 1);
        QVERIFY(!mainWindow()->isVisible());
    }

    // The program as started from a terminal: once its window is up (its start-up refresh is in
    // the trace), the signal ends it normally, with exit code 0.
    void theProgramEndsNormally_data() { addSignals(); }
    void theProgramEndsNormally() {
#ifdef _WIN32
        QSKIP("Windows sends a window program no signals");
#else
        QFETCH(int, signal);
        test::TempFiles files;
        const QString trace = QString::fromStdString(files.folder() + "/trace.txt");
        QProcess program;
        program.setProgram(QStringLiteral(MQ418_UPDATER));
        program.setArguments({"--simulate", "--trace", trace});
        program.start();
        QVERIFY(program.waitForStarted());
        const auto windowUp = [&trace] {
            QFile file(trace);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("\nR ");
        };
        QTRY_VERIFY_WITH_TIMEOUT(windowUp(), 60000);
        QVERIFY(::kill(static_cast<pid_t>(program.processId()), signal) == 0);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
#endif
    }
};

QTEST_MAIN(TestEndRequests)
#include "test_end_requests.moc"
