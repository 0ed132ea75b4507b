// "Step 2: Update MQ-418" from the main window's button, with the program's real file
// dialog, confirmation dialog and progress window, offscreen, against the simulated instrument;
// message boxes shown during the run stay above the progress window.
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "ControlNames.h"
#include "ModalAnswerer.h"
#include "ProgramWindows.h"
#include "SRecords.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtMessageSink.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/UpdateProgressDialog.h"

using namespace mq;
using namespace mq::names;

namespace {
using Windows = test::ProgramWindows;
}  // namespace

// Each slot builds its own windows and simulated instrument, then runs Step 2 through the main
// window and waits for the device side to finish before checking what the user would see.
class TestStep2Window : public QObject {
    Q_OBJECT
  private slots:
    // Drives the whole Step 2 path from a mouse click. The file dialog gets the written firmware
    // path and the confirmation gets Yes. After the run it checks the confirmation's texts, that
    // the controls were locked during the run and unlocked after it, that the analyser accepted
    // every record in file order, and the progress window's final state.
    void buttonRunsTheUpdate() {
        QTemporaryDir dir;
        const std::vector<std::string> lines = test::shortFirmware();
        // This test joins the lines with CRLF while the others use LF, so here the carriage
        // returns must be kept out of the records sent to the analyser.
        const QByteArray content = test::joined(lines, "\r\n");
        const std::string path = test::writeFile(dir, "firmware.mq418", content);
        Windows w;
        // While the run is under way (here: waiting for the confirmation on the device thread),
        // neither Step button can start another update, and no About window can hold it still.
        QList<bool> buttonsDuringRun;
        // Each call appends one value, which is true if any of the two Step buttons or the two
        // About actions is enabled. It is called from inside the confirmation callback, so the
        // sample is taken while the update waits for the user's answer.
        auto sampleButtons = [&] {
            buttonsDuringRun
                << (control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled() ||
                    control<QPushButton>(mainWindow(), mainControls::kStep2Button)->isEnabled() ||
                    control<QAction>(mainWindow(), mainControls::kAboutInstrument)->isEnabled() ||
                    control<QAction>(mainWindow(), mainControls::kAboutUpdater)->isEnabled());
        };
        test::ModalAnswerer answerer;
        // Queued answers are used in order: first the file dialog gets this path, then the
        // confirmation is handled by the callback and answered Yes.
        answerer.chooseFile(QString::fromStdString(path));
        QString caption, versionTo, version;
        // The callback reads the title and labels while the confirmation is still shown; after it
        // returns, the Yes button is pressed.
        answerer.answer(confirmControls::kYes, [&](QWidget* d) {
            sampleButtons();
            caption = d->windowTitle();
            versionTo = control<QLabel>(confirmDialog(), confirmControls::kFileLine)->text();
            version = control<QLabel>(confirmDialog(), confirmControls::kCurrentVersion)->text();
        });
        QTest::mouseClick(control<QPushButton>(mainWindow(), mainControls::kStep2Button),
                          Qt::LeftButton);
        // The results below are produced on the device side, so nothing is checked until the
        // device has finished its work.
        QVERIFY(waitForDevice());

        // A count of zero proves both queued windows actually appeared and were answered; any
        // window with no matching answer would be listed in unexpected.
        QCOMPARE(answerer.pending(), 0);
        QVERIFY(answerer.unexpected.isEmpty());
        QCOMPARE(caption, QString("Confirm Firmware Update"));
        // With this rig the current-version label of the confirmation is expected to be empty.
        QCOMPARE(version, QString());
        QCOMPARE(versionTo, QString::fromStdString(path));
        // The list must have a sample, which proves the callback ran, and no sample may be true.
        QVERIFY(!buttonsDuringRun.isEmpty());
        QVERIFY(!buttonsDuringRun.contains(true));
        // After the run has ended, both Step buttons and both About actions are enabled again.
        QVERIFY(control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled() &&
                control<QPushButton>(mainWindow(), mainControls::kStep2Button)->isEnabled());
        QVERIFY(control<QAction>(mainWindow(), mainControls::kAboutInstrument)->isEnabled() &&
                control<QAction>(mainWindow(), mainControls::kAboutUpdater)->isEnabled());

        // The expected records are derived from the same lines that were written to the file, so
        // the comparison checks that each line became exactly one record, in order, with no extra
        // or missing record.
        std::vector<std::vector<uint8_t>> records;
        for (const std::string& line : lines) {
            records.push_back(test::recordOf(line));
        }
        QCOMPARE(w.rig.instrument.analyser.accepted, records);
        // On success the progress window stays open, showing the result, until its OK button is
        // clicked.
        QVERIFY(progressDialog()->isVisible());
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updated successfully"));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect)->text(),
                 QString("You can disconnect MQ-418 now"));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kPhase)->text(),
                 QString("The analyser restarted with its new firmware and passed its correction "
                         "check."));
        QCOMPARE(control<QProgressBar>(progressDialog(), progressControls::kBar)->value(),
                 control<QProgressBar>(progressDialog(), progressControls::kBar)->maximum());
        QVERIFY(control<QPushButton>(progressDialog(), progressControls::kOk)->isEnabled());
        // A null override cursor means any busy cursor set during the run has been removed again.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();
        QVERIFY(!progressDialog()->isVisible());
    }

    void refusedRecordShowsUpdatingFailed() {
        QTemporaryDir dir;
        const std::string path =
            test::writeFile(dir, "firmware.mq418", test::joined(test::shortFirmware(), "\n"));
        Windows w;
        w.rig.instrument.analyser.refuseRecord(1, 6);
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes);
        // Starts the update by calling the main window directly rather than by clicking the
        // button.
        mainWindow()->runAnalyserUpdate();
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updating failed"));
        // The reason takes the place of "Do not disconnect", in a font small enough to fit.
        const QString reason =
            "Record 2 (line 2) failed: the MQ-418 refused it 6 times. The "
            "analyser holds no whole firmware: run Step 2 again.";
        QLabel* line = control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect);
        QCOMPARE(line->text(), reason);
        // The bounding box of the reason, word-wrapped at the label's current width, gives the
        // height the text needs; if that is taller than the label, the last words would be cut
        // off.
        const QRect needed =
            QFontMetrics(line->font())
                .boundingRect(QRect(QPoint(), line->size()), Qt::TextWordWrap, reason);
        QVERIFY(needed.height() <= line->height());
        // On failure the bar is hidden rather than left part-filled.
        QVERIFY(control<QProgressBar>(progressDialog(), progressControls::kBar)->isHidden());
        QVERIFY(control<QPushButton>(progressDialog(), progressControls::kOk)->isEnabled());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A box shown while the progress window (which stays on top) is up stays on top too, or
    // it could open behind it and the update would wait on a box nobody sees; a box shown
    // before the progress window opens is an ordinary one.
    void boxesOverTheProgressWindow_data() {
        // fault selects the simulated failure; progressShown says whether the progress window is
        // up when the box appears, and therefore whether the box must carry the stays-on-top hint.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("progressShown");
        QTest::newRow("erase answered 2") << "erase2" << true;
        QTest::newRow("erase answered 0") << "erase0" << true;
        QTest::newRow("correction refused") << "correction" << true;
        QTest::newRow("analyser absent") << "absent" << false;
    }
    // Builds the windows with a QtMessageSink so the failure shows as a real QMessageBox, which
    // the callback can inspect and close.
    void boxesOverTheProgressWindow() {
        QFETCH(QString, fault);
        QFETCH(bool, progressShown);
        QTemporaryDir dir;
        const std::string path =
            test::writeFile(dir, "firmware.mq418", test::joined(test::shortFirmware(), "\n"));
        test::TestRig rig;
        QtMessageSink boxes;
        Messages messages(boxes, rig.state.texts);
        AppContext context{rig.link, messages, rig.clock, rig.state};
        createWindows(context);
        // This local type shadows the Windows alias; its destructor destroys the windows at scope
        // exit, also when a QVERIFY returns early.
        struct Windows {
            ~Windows() { destroyWindows(); }
        } destroyedAtTheEnd;
        if (fault == "erase2") {
            rig.instrument.eraseStatus[2] = 2;
        } else if (fault == "erase0") {
            rig.instrument.eraseStatus[4] = 0;
        } else if (fault == "correction") {
            rig.instrument.commandStatus[sim::SimAnalyser::kCorrection] = 0;
        } else {
            // With the analyser unplugged the run stops before the file dialog, so the box comes
            // before any progress window.
            rig.instrument.unplug();
        }
        test::ModalAnswerer answerer;
        // No file or confirmation answer is queued for the absent analyser, because a queued
        // answer that is never used would fail the pending() check.
        if (progressShown) {
            answerer.chooseFile(QString::fromStdString(path));
            answerer.answer(confirmControls::kYes);
        }
        bool progressUp = false;
        bool onTop = false;
        // The callback records whether the progress window is visible and whether the box is on
        // top at the moment it appears, then clicks OK so the run can go on.
        answerer.expect("", [&](QWidget* box) {
            progressUp = progressDialog()->isVisible();
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        mainWindow()->runAnalyserUpdate();
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        // On failure the message lists the windows that no queued answer matched.
        QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(", ")));
        // Both values must equal progressShown: a box is on top exactly when the progress window
        // is visible.
        QCOMPARE(progressUp, progressShown);
        QCOMPARE(onTop, progressShown);
    }

    // The analyser's answer to its correction check is data: in the real box that quotes it and
    // in the progress window's line on the result, a line break or a separator in it shows as
    // its escape, so the answer cannot add a line of its own.
    void correctionAnswerStaysOneLine() {
        QTemporaryDir dir;
        const std::string path =
            test::writeFile(dir, "firmware.mq418", test::joined(test::shortFirmware(), "\n"));
        test::TestRig rig;
        QtMessageSink boxes;
        Messages messages(boxes, rig.state.texts);
        AppContext context{rig.link, messages, rig.clock, rig.state};
        createWindows(context);
        struct Windows {
            ~Windows() { destroyWindows(); }
        } destroyedAtTheEnd;
        rig.instrument.queryReply["*?I2A00F8010"] = "*I205\r\nOK\x85";
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes);
        QString boxText;
        answerer.expect("", [&](QWidget* box) {
            boxText = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        mainWindow()->runAnalyserUpdate();
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(boxText, QString(R"(Correction error: *I205\x0D\x0AOK\u0085)"));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kPhase)->text(),
                 QString(R"(The analyser restarted with its new firmware; its correction check )"
                         R"(answered "*I205\x0D\x0AOK\u0085".)"));
        // Closes the progress window that stays open after the run.
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();
    }

    // When the confirmation is answered No, nothing is written to the analyser except the clock
    // setting, and the progress window never opens.
    void declinedLeavesOnlyTheClockSet() {
        QTemporaryDir dir;
        const std::string path =
            test::writeFile(dir, "firmware.mq418", test::joined(test::shortFirmware(), "\n"));
        Windows w;
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kNo);
        mainWindow()->runAnalyserUpdate();
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        // Exactly one write reached the instrument, and the analyser counted exactly one clock
        // set.
        QCOMPARE(w.rig.instrument.written().size(), size_t(1));
        QCOMPARE(w.rig.instrument.analyser.clockSets, 1);
        QVERIFY(!progressDialog()->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

// QTEST_MAIN creates a full QApplication, which the real windows and message boxes need.
QTEST_MAIN(TestStep2Window)
#include "test_step2_window.moc"
