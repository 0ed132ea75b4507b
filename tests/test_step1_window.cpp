// "Step 1: Update input-output interface" from the main window, with the program's real
// dialogs and progress window, offscreen, against the simulated instrument: the button with
// both Step buttons off during the run and the hot-plug refresh held until the run is over,
// "Exit" held until the run is over, and the start with a file given on the command line.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtDeviceWatch.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/UpdateProgressDialog.h"

using namespace mq;
using namespace mq::names;

namespace {

struct Windows {
    test::TestRig rig;
    test::TempFiles files;
    Windows() {
        rig.instrument.setClock(&rig.clock);
        createWindows(rig.context);
    }
    ~Windows() { destroyWindows(); }
    // 32-byte records every 64 bytes from 0x1000 to 0x10C0: E = 0x10E0, so the blocks
    // 0x1040..0x10C0 and then 0x1000.
    std::string Firmware() {
        std::vector<std::string> lines;
        for (uint16_t a = 0x1000; a <= 0x10C0; a += 64) {
            lines.push_back(test::dataRecord(a, test::rampBytes(32, static_cast<uint8_t>(a >> 4))));
        }
        return files.write("io.hex", test::hexFile(lines));
    }
    int commandReports() const {
        int n = 0;
        for (const HidReport& r : rig.instrument.written()) {
            n += r[1] == kCommandReport ? 1 : 0;
        }
        return n;
    }
};

}  // namespace

class TestStep1Window : public QObject {
    Q_OBJECT
  private slots:
    // A plug event and the refresh it brings come due while the run is under way (here: while
    // it waits for the confirmation on the device thread): nothing but the run's own reports goes
    // out until it ends, the Step buttons and About items are off meanwhile, and the refresh
    // runs once, right after the run.
    void buttonRunHoldsTheRefreshUntilItEnds() {
        Windows w;
        mainWindow()->start();
        QVERIFY(waitForDevice());
        const std::string path = w.Firmware();
        w.rig.instrument.clearLog();

        bool anyOnDuringRun = true;
        bool armedDuringRun = false;
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes, [&](QWidget*) {
            anyOnDuringRun =
                control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled() ||
                control<QPushButton>(mainWindow(), mainControls::kStep2Button)->isEnabled() ||
                control<QAction>(mainWindow(), mainControls::kAboutInstrument)->isEnabled() ||
                control<QAction>(mainWindow(), mainControls::kAboutUpdater)->isEnabled();
            mainWindow()->onDevicesChanged();
            armedDuringRun =
                control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive();
            mainWindow()->onRefreshDue();  // the 200 ms tick comes due during the run
            mainWindow()->refreshConnection();
        });
        QTest::mouseClick(control<QPushButton>(mainWindow(), mainControls::kStep1Button),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());

        QCOMPARE(answerer.pending(), 0);
        QVERIFY(answerer.unexpected.isEmpty());
        QVERIFY(!anyOnDuringRun);
        QVERIFY(armedDuringRun);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updated successfully"));
        QCOMPARE(control<QProgressBar>(progressDialog(), progressControls::kBar)->value(),
                 control<QProgressBar>(progressDialog(), progressControls::kBar)->maximum());
        QCOMPARE(w.rig.instrument.loader.completed, 1);
        // The run's reports, its version probe, then the one refresh.
        QCOMPARE(int(w.rig.instrument.written().size()), 1 + 123 + 2 * 4 + 1 + 1 + 17);
        QCOMPARE(w.commandReports(), 1 + 17);
        QVERIFY(control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled() &&
                control<QPushButton>(mainWindow(), mainControls::kStep2Button)->isEnabled());
        QVERIFY(control<QAction>(mainWindow(), mainControls::kAboutInstrument)->isEnabled() &&
                control<QAction>(mainWindow(), mainControls::kAboutUpdater)->isEnabled());
        QVERIFY(!control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(), QString("IO 2.14"));
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();
        QVERIFY(!progressDialog()->isVisible());
    }

    // "Exit" during the run would close the device in the middle of the transfer and leave the
    // interface with half a firmware: the window says it will close when the run has ended,
    // stays until then, and closes by itself.
    void exitWaitsForTheRunToEnd() {
        Windows w;
        mainWindow()->show();
        const std::string path = w.Firmware();
        bool visibleAfterExit = false;
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes, [&](QWidget*) {
            control<QAction>(mainWindow(), mainControls::kExit)->trigger();
            visibleAfterExit = mainWindow()->isVisible();
        });
        QTest::mouseClick(control<QPushButton>(mainWindow(), mainControls::kStep1Button),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());

        QVERIFY(visibleAfterExit);
        QCOMPARE(w.rig.sink.shown.size(), size_t(1));
        QVERIFY(w.rig.sink.shown[0].text.find("closes as soon as it has ended") !=
                std::string::npos);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updated successfully"));
        QCOMPARE(w.rig.instrument.loader.completed, 1);
        QVERIFY(!mainWindow()->isVisible());
        QCOMPARE(w.rig.bus.openNow(), 0);
    }

    // A file on the command line: start-up refreshes the panel, then runs Step 1 with that file
    // and no file dialog, and clears the path once the update succeeded.
    // The confirmation says what of the file will not be written, and only when it has to.
    void confirmationNamesDataOutsideTheArea() {
        Windows w;
        const std::string outside = w.files.write(
            "outside.hex", test::hexFile({test::dataRecord(0x0FF0, test::rampBytes(16)),
                                          test::dataRecord(0x1000, test::rampBytes(32))}));
        const std::string inside = w.Firmware();
        QStringList notes;
        bool buttonsShown = true;
        test::ModalAnswerer answerer;
        for (const std::string& path : {outside, inside}) {
            answerer.chooseFile(QString::fromStdString(path));
            answerer.answer(confirmControls::kNo, [&](QWidget*) {
                notes
                    << (control<QLabel>(confirmDialog(), confirmControls::kOutsideNote)->isVisible()
                            ? control<QLabel>(confirmDialog(), confirmControls::kOutsideNote)
                                  ->text()
                            : QString());
                buttonsShown =
                    buttonsShown &&
                    confirmDialog()->rect().contains(
                        control<QPushButton>(confirmDialog(), confirmControls::kNo)->geometry()) &&
                    !control<QPushButton>(confirmDialog(), confirmControls::kNo)
                         ->geometry()
                         .intersects(control<QLabel>(confirmDialog(), confirmControls::kOutsideNote)
                                         ->geometry());
            });
            mainWindow()->runInterfaceUpdate();
            QVERIFY(waitForDevice());
        }
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(notes, (QStringList{"16 bytes of the file lie outside the interface's area "
                                     "(0x01000 to 0x1FFFF) and will not be written.",
                                     QString()}));
        QVERIFY(buttonsShown);
        QCOMPARE(w.rig.instrument.loader.completed, 0);
    }

    void commandLineFileRunsAtStartup() {
        Windows w;
        const std::string path = w.Firmware();
        mainWindow()->setCommandLineFile(path);
        test::ModalAnswerer answerer;
        QString file;
        answerer.answer("SI", [&](QWidget*) {
            file = control<QLabel>(confirmDialog(), confirmControls::kFileLine)->text();
        });
        mainWindow()->start();
        QVERIFY(waitForDevice());

        QCOMPARE(answerer.pending(), 0);
        QVERIFY(answerer.unexpected.isEmpty());  // no file dialog came up
        QCOMPARE(file, QString::fromStdString(path));
        const std::vector<HidReport> written = w.rig.instrument.written();
        QCOMPARE(int(written.size()), 17 + 1 + 123 + 2 * 4 + 1 + 1);
        for (size_t i = 0; i < 17; ++i) {
            QCOMPARE(written[i][1], uint8_t(kCommandReport));  // the panel first
        }
        QCOMPARE(written[17][1], uint8_t(8));
        QCOMPARE(w.rig.instrument.loader.completed, 1);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updated successfully"));
        QVERIFY(mainWindow()->commandLineFile().empty());
    }
};

QTEST_MAIN(TestStep1Window)
#include "test_step1_window.moc"
