// The window program ends with its last window, however that window goes: its event loop, run
// as main() runs it (QApplication::exec) with the real windows and boxes, offscreen, on the
// simulated instrument, returns by itself once nothing of the program is on screen, and the link
// is free. The ways: Exit, a close, a close with a service window open, a close after an update
// or with its result still up, Exit during an update (the window closes when the update has
// ended; the program once the user has confirmed the box and the result), SIGTERM or SIGHUP
// during an update (nothing to answer).
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <functional>
#include <vector>

#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "device/OnGuiThread.h"
#include "mainwindow/EndRequestWatch.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtMessageSink.h"

using namespace mq;
using namespace mq::names;

namespace {

// What the user does, in order: each step waits until its moment has come, then acts once.
struct Step {
    std::function<bool()> due;
    std::function<void()> act;
};

// The event loop was ended by the guard, not by the program.
constexpr int kStillRunning = -99;

bool resultShown() {
    return progressDialog()->isVisible() &&
           control<QPushButton>(progressDialog(), progressControls::kOk)->isEnabled();
}

// The box Exit shows during an update (it does not wait for its OK), while it is up.
QMessageBox* updateRunningBox() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box != nullptr && box->isVisible() && box->text().contains("still running")) {
            return box;
        }
    }
    return nullptr;
}

QStringList windowsOnScreen() {
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            shown << window->objectName();
        }
    }
    return shown;
}

// The program's windows with real boxes (QtMessageSink) and its end requests watched as main()
// watches them.
struct Program {
    test::TestRig rig;
    test::TempFiles files;
    QtMessageSink boxes;
    Messages messages{boxes, rig.state.texts};
    AppContext context{rig.link, messages, rig.clock, rig.state};
    std::unique_ptr<EndRequestWatch> endRequests;
    test::ModalAnswerer answerer;
    std::atomic<bool> actedInUpdate{false};

    Program() {
        rig.instrument.setClock(&rig.clock);
        createWindows(context);
        endRequests = std::make_unique<EndRequestWatch>([] { mainWindow()->closeOnRequest(); });
        mainWindow()->start();
    }
    ~Program() {
        rig.clock.onSleep = nullptr;
        endRequests.reset();
        destroyWindows();
    }

    // Step 1 with the program's own dialogs, answered as a user answers them; `meanwhile` runs
    // on the GUI thread once, while the transfer waits for the unit (its first wait).
    Step startUpdate(std::function<void()> meanwhile = {}) {
        std::vector<std::string> lines;
        for (uint16_t a = 0x1000; a <= 0x10C0; a += 64) {
            lines.push_back(test::dataRecord(a, test::rampBytes(32, static_cast<uint8_t>(a >> 4))));
        }
        const std::string path = files.write("io.hex", test::hexFile(lines));
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes);
        if (meanwhile) {
            rig.clock.onSleep = [this, meanwhile](int64_t) {
                if (!actedInUpdate.exchange(true)) {
                    tellGuiThread(meanwhile);
                }
            };
        }
        return {[] { return true; }, [] { mainWindow()->runInterfaceUpdate(); }};
    }

    // Runs the event loop as main() does while `steps` are taken one after the other; the loop's
    // own return value, or kStillRunning when it was still running once every step was taken
    // and a generous while had passed (a guard against a hang, not a measure of time).
    int run(std::vector<Step> steps) {
        size_t next = 0;
        QTimer user;
        user.setInterval(5);
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (next < steps.size() && steps[next].due()) {
                steps[next++].act();
            }
        });
        user.start();
        QTimer guard;
        guard.setSingleShot(true);
        guard.setInterval(60000);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            qWarning("still running after step %d of %d; on screen: %s", int(next),
                     int(steps.size()), qPrintable(windowsOnScreen().join(", ")));
            QApplication::exit(kStillRunning);
        });
        guard.start();
        return mainWindow()->isVisible() ? QApplication::exec() : kStillRunning;
    }

    // After the loop: nothing of the program on screen, and the link released once the device
    // work asked of it has run.
    void verifyEnded(int loop) {
        QCOMPARE(loop, 0);
        QVERIFY2(windowsOnScreen().isEmpty(), qPrintable(windowsOnScreen().join(", ")));
        QVERIFY(waitForDevice());
        QCOMPARE(rig.bus.openNow(), 0);
        QCOMPARE(answerer.pending(), 0);
        QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(", ")));
    }
};

Step when(std::function<bool()> due, std::function<void()> act) {
    return {std::move(due), std::move(act)};
}
Step now(std::function<void()> act) {
    return {[] { return true; }, std::move(act)};
}

enum class Way {
    Exit,
    Close,
    ServiceWindow,
    WavelengthEditor,
    HardwareTest,
    AfterUpdate,
    ResultUp
};

}  // namespace
Q_DECLARE_METATYPE(Way)

class TestProgramEnd : public QObject {
    Q_OBJECT
  private slots:
    void endsWithItsLastWindow_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("Exit") << Way::Exit;
        QTest::newRow("close") << Way::Close;
        QTest::newRow("close, service window open") << Way::ServiceWindow;
        QTest::newRow("close, wavelength editor open") << Way::WavelengthEditor;
        QTest::newRow("close, hardware test window open") << Way::HardwareTest;
        QTest::newRow("close after an update") << Way::AfterUpdate;
        QTest::newRow("close with the update's result up") << Way::ResultUp;
    }
    void endsWithItsLastWindow() {
        QFETCH(Way, way);
        Program p;
        QVERIFY(waitForDevice());
        const auto exitChosen = [] {
            control<QAction>(mainWindow(), mainControls::kExit)->trigger();
        };
        const auto closed = [] { mainWindow()->close(); };
        const auto updateEnded = [] { return resultShown() && !mainWindow()->updateRunning(); };
        std::vector<Step> steps;
        QWidget* opened = nullptr;
        switch (way) {
            case Way::Exit:
                steps = {now(exitChosen)};
                break;
            case Way::Close:
                steps = {now(closed)};
                break;
            case Way::ServiceWindow:
            case Way::WavelengthEditor:
            case Way::HardwareTest:
                opened = way == Way::ServiceWindow ? static_cast<QWidget*>(serviceWindow())
                         : way == Way::WavelengthEditor
                             ? static_cast<QWidget*>(wavelengthEditor())
                             : static_cast<QWidget*>(hardwareTestWindow());
                steps = {now([opened] { opened->show(); }), now(closed)};
                break;
            case Way::AfterUpdate:
                steps = {p.startUpdate(), when(updateEnded, [] { progressDialog()->onOk(); }),
                         now(closed)};
                break;
            case Way::ResultUp:
                // The result outlives the main window: the program ends once it is read.
                steps = {p.startUpdate(), when(updateEnded, closed),
                         when([] { return !mainWindow()->isVisible(); },
                              [] { progressDialog()->onOk(); })};
                break;
        }
        p.verifyEnded(p.run(steps));
        if (opened != nullptr) {
            QVERIFY(!opened->isVisible());
        }
        if (way == Way::AfterUpdate || way == Way::ResultUp) {
            QCOMPARE(p.rig.instrument.loader.completed, 1);
        }
    }

    // Exit during the transfer: a box says the program closes once the update has ended, the
    // window stays until then and closes by itself, and the program ends when the user has
    // confirmed the box and the result, in either order.
    void exitDuringAnUpdate_data() {
        QTest::addColumn<bool>("boxFirst");
        QTest::newRow("box, then result") << true;
        QTest::newRow("result, then box") << false;
    }
    void exitDuringAnUpdate() {
        QFETCH(bool, boxFirst);
        Program p;
        QVERIFY(waitForDevice());
        bool stayedDuringUpdate = false;
        const auto confirmBox = [] { updateRunningBox()->button(QMessageBox::Ok)->click(); };
        const auto confirmResult = [] {
            control<QPushButton>(progressDialog(), progressControls::kOk)->click();
        };
        const auto bothUp = [] {
            return !mainWindow()->isVisible() && resultShown() && updateRunningBox() != nullptr;
        };
        std::vector<Step> steps = {p.startUpdate([&] {
            control<QAction>(mainWindow(), mainControls::kExit)->trigger();
            stayedDuringUpdate = mainWindow()->isVisible() && mainWindow()->updateRunning();
        })};
        if (boxFirst) {
            steps.push_back(when(bothUp, confirmBox));
            steps.push_back(when([] { return updateRunningBox() == nullptr; }, confirmResult));
        } else {
            steps.push_back(when(bothUp, confirmResult));
        }
        p.verifyEnded(p.run(steps));
        QVERIFY(p.actedInUpdate);
        QVERIFY(stayedDuringUpdate);
        QCOMPARE(p.rig.instrument.loader.completed, 1);
    }

    // SIGTERM or SIGHUP during the transfer: the update goes on to its end, then every window
    // closes, the result too, with nothing for anyone to answer.
    void endRequestDuringAnUpdate_data() {
        QTest::addColumn<int>("signal");
#ifndef _WIN32
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
#else
        QTest::newRow("none on this system") << 0;  // the test skips: nothing to send
#endif
    }
    void endRequestDuringAnUpdate() {
        QFETCH(int, signal);
        Program p;
        if (!p.endRequests->watching()) {
            QSKIP("this system sends a window program no end requests");
        }
        QVERIFY(waitForDevice());
        const std::vector<Step> steps = {p.startUpdate([signal] { std::raise(signal); })};
        p.verifyEnded(p.run(steps));
        QVERIFY(p.actedInUpdate);
        QCOMPARE(p.rig.instrument.loader.completed, 1);
    }
};

QTEST_MAIN(TestProgramEnd)
#include "test_program_end.moc"
