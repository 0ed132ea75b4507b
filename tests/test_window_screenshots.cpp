// Step 1 from the main window as a user sees it, stopped at the moments worth showing: the main
// window with the unit connected, the confirmation, the progress window mid-erase, mid-write and
// while the interface restarts, and the result. Each is checked (the phase it names, a bar that
// only grows and is full only at the end) and saved as a PNG: into the build folder, or into the
// folder MQ_SCREENSHOTS_TO names (docs/screenshots when they are brought up to date).
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "Moment.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/UpdateProgressDialog.h"

using namespace mq;
using namespace mq::names;

namespace {

QString screenshotFolder() {
    const QString chosen = qEnvironmentVariable("MQ_SCREENSHOTS_TO");
    const QString folder = chosen.isEmpty() ? QStringLiteral(MQ_SCREENSHOT_DIR) : chosen;
    QDir().mkpath(folder);
    return folder;
}

struct Shot {
    QString name;
    QString phase;
    int bar = 0;
};

}  // namespace

class TestWindowScreenshots : public QObject {
    Q_OBJECT
  private slots:
    void stepOneAsTheUserSeesIt() {
        test::TestRig rig;
        test::TempFiles files;
        rig.instrument.setClock(&rig.clock);
        rig.instrument.paceMs = 2;        // a report every 2 ms, as on a full-speed bus
        rig.instrument.restartMs = 3000;  // the interface takes 3 s to come back
        createWindows(rig.context);
        // The windows go before the rig they use, also when a check fails half way.
        const std::shared_ptr<void> windowsGo(nullptr, [](void*) { destroyWindows(); });
        const QString folder = screenshotFolder();
        auto save = [&](QWidget* window, const QString& name) {
            const QPixmap picture = window->grab();
            QVERIFY(!picture.isNull() && picture.width() > 100);
            QVERIFY(picture.save(folder + "/" + name + ".png"));
        };

        mainWindow()->show();
        mainWindow()->start();
        QVERIFY(waitForDevice());
        save(mainWindow(), "step1-main");

        // An image of the first 60 KiB of the interface's area: 960 blocks.
        std::vector<std::string> lines;
        for (uint32_t a = 0x1000; a < 0x10000; a += 0x20) {
            lines.push_back(
                test::dataRecord(static_cast<uint16_t>(a), test::rampBytes(32, uint8_t(a >> 5))));
        }
        const std::string path = files.write("interface.hex", test::hexFile(lines));
        const int blocks = (0x10000 - 0x1000) / 64;

        // The moments, struck from the device thread as the reports and waits go by.
        test::Moment moment;
        bool closingSent = false;
        int sleepsAfterClosing = 0;
        // The hook counts every report the unit received; the run's own begin after the refresh's.
        const int base = int(rig.instrument.written().size());
        rig.instrument.onReceive = [&](int received) {
            const int before = received - base;
            if (before == 1 + 60) {
                moment.hold("step1-erasing");
            } else if (before == 1 + 123 + blocks) {  // two reports a block: half of them
                moment.hold("step1-writing");
            } else if (before == 1 + 123 + 2 * blocks) {
                closingSent = true;  // this one is the closing command
            }
        };
        rig.clock.onSleep = [&](int64_t) {
            if (closingSent && ++sleepsAfterClosing == 5) {
                moment.hold("step1-restart");
            }
        };
        std::vector<Shot> shots;
        int ticksHeld = 0;
        QTimer drawer;
        drawer.setInterval(5);
        connect(&drawer, &QTimer::timeout, [&] {
            const QString name = moment.due();
            if (name.isEmpty()) {
                return;
            }
            // What the run reported before it stopped is shown first: the window's own loop
            // runs through the events already handed over before the picture is taken.
            if (++ticksHeld < 3) {
                return;
            }
            ticksHeld = 0;
            save(progressDialog(), name);
            shots.push_back(
                {name, control<QLabel>(progressDialog(), progressControls::kPhase)->text(),
                 control<QProgressBar>(progressDialog(), progressControls::kBar)->value()});
            moment.release();
        });
        drawer.start();

        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes,
                        [&](QWidget* confirmation) { save(confirmation, "step1-confirm"); });
        QTest::mouseClick(control<QPushButton>(mainWindow(), mainControls::kStep1Button),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QTRY_COMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                     QString("Updated successfully"));
        save(progressDialog(), "step1-result");
        rig.instrument.onReceive = nullptr;
        rig.clock.onSleep = nullptr;

        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(int(shots.size()), 3);
        QCOMPARE(shots[0].name, QString("step1-erasing"));
        QVERIFY2(shots[0].phase.startsWith("Erasing: 60 of 123 pages"), qPrintable(shots[0].phase));
        QCOMPARE(shots[1].name, QString("step1-writing"));
        QVERIFY2(shots[1].phase.startsWith("Writing: "), qPrintable(shots[1].phase));
        QVERIFY2(shots[1].phase.contains(" s left"), qPrintable(shots[1].phase));
        QCOMPARE(shots[2].name, QString("step1-restart"));
        QVERIFY2(shots[2].phase.startsWith("Waiting for the interface to restart (up to "),
                 qPrintable(shots[2].phase));
        // The bar grows from moment to moment and is full only once the run has succeeded.
        QVERIFY(0 < shots[0].bar && shots[0].bar < shots[1].bar && shots[1].bar <= shots[2].bar);
        QVERIFY(shots[2].bar < 1000);
        QCOMPARE(control<QProgressBar>(progressDialog(), progressControls::kBar)->value(), 1000);
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();
    }
};

QTEST_MAIN(TestWindowScreenshots)
#include "test_window_screenshots.moc"
