// How long the windows go without handling an event while the instrument is slow: the longest
// stretch between two turns of the GUI thread's event loop during a connection refresh with a
// silent analyser, a whole Step 1, a whole Step 2 with its pauses, and a service page read from a
// silent instrument. Real clock, simulated instrument, real windows (offscreen). Prints one line
// per case; it asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "BenchProgram.h"
#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "SRecords.h"
#include "SystemClock.h"
#include "WindowAccess.h"

using namespace mq::names;

namespace {

// Runs `start`, then turns the event loop until the device thread is idle (and `extraMs` more
// for work that runs on the GUI thread), and returns the longest gap between two turns in ms.
double longestStall(const std::function<void()>& start) {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    turn.start();
    // The start itself is handed to the loop, so a start that blocks counts as a stall.
    QTimer::singleShot(0, start);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (mq::openWindows()->device().idle() && clock.elapsed() > 50) {
            loop.quit();
        }
    });
    poll.start(5);
    loop.exec();
    return static_cast<double>(longest) / 1e6;
}

// What the progress window said at the end, so a run that failed early is not taken for a fast one.
QString outcome() {
    return mq::control<QLabel>(mq::progressDialog(), progressControls::kStatus)->text();
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    mq::SystemClock clock;
    mq::bench::Program program(clock);
    QTemporaryDir dir;
    using namespace mq::test;

    program.instrument.setSilent(true);
    const double refresh = longestStall([] { mq::mainWindow()->refreshConnection(); });
    program.instrument.setSilent(false);
    std::printf("refresh, silent analyser:      longest stall %8.1f ms\n", refresh);

    const std::string hex = writeFile(
        dir, "io.hex",
        QByteArray::fromStdString(
            hexFile({dataRecord(0x1000, rampBytes(32)), dataRecord(0x1020, rampBytes(32))})));
    mq::mainWindow()->setCommandLineFile(hex);
    ModalAnswerer step1;
    step1.answer(confirmControls::kYes);
    const double interfaceUpdate = longestStall([] { mq::mainWindow()->runInterfaceUpdate(); });
    std::printf("Step 1, whole:                 longest stall %8.1f ms (%s)\n", interfaceUpdate,
                qPrintable(outcome()));

    const std::string analyserFile = writeFile(dir, "fw.mq418", joined(shortFirmware(), "\r\n"));
    ModalAnswerer step2;
    step2.chooseFile(QString::fromStdString(analyserFile));
    step2.answer(confirmControls::kYes);
    const double analyserUpdate = longestStall([] { mq::mainWindow()->runAnalyserUpdate(); });
    std::printf("Step 2, whole with its pauses: longest stall %8.1f ms (%s)\n", analyserUpdate,
                qPrintable(outcome()));

    program.instrument.setSilent(true);
    const double pageRead = longestStall(
        [] { mq::control<QPushButton>(mq::serviceWindow(), serviceControls::kReadPage)->click(); });
    std::printf("service page read, silent:     longest stall %8.1f ms\n", pageRead);
    return 0;
}
