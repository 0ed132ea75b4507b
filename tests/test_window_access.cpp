// Every window from the keyboard and for a screen reader, offscreen against the simulated
// instrument: the walk over all windows (names, Alt keys, tab order, readable texts) in a light
// and in a dark palette, F10, Alt+F and Ctrl+Q, the confirmation's safe default, the service
// windows' question before unsent edits are left behind, and Step 1 and Step 2 run with keys
// alone. What a screen reader reads of the connection state and the progress is asked over
// AT-SPI, on an X display: test_screen_reader.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QtTest>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "SRecords.h"
#include "ServiceWindows.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "WindowWalk.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ServiceMenu.h"

using namespace mq;
using namespace mq::names;

namespace {

// A dark desktop palette, as a dark theme hands it to Qt.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 30);
    const QColor text(235, 235, 235);
    const QColor greyed(128, 128, 128);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(110, 170, 255));
    dark.setColor(QPalette::PlaceholderText, greyed);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, greyed);
    }
    return dark;
}

QString screenshotFolder() {
    const QString chosen = qEnvironmentVariable("MQ_SCREENSHOTS_TO");
    const QString folder = chosen.isEmpty() ? QStringLiteral(MQ_SCREENSHOT_DIR) : chosen;
    QDir().mkpath(folder);
    return folder;
}

// A Step 1 file: four blocks at 0x1000.
std::string interfaceFile(test::TempFiles& files) {
    std::vector<std::string> lines;
    for (uint16_t a = 0x1000; a <= 0x10C0; a += 64) {
        lines.push_back(test::dataRecord(a, test::rampBytes(32, static_cast<uint8_t>(a >> 4))));
    }
    return files.write("io.hex", test::hexFile(lines));
}

// The windows with the Service menu, the main window shown, active and showing the unit.
void openProgram(test::TestRig& rig) {
    rig.instrument.setClock(&rig.clock);
    createWindows(rig.context);
    addServiceMenu(*mainWindow(), *serviceWindow(), *wavelengthEditor(), *hardwareTestWindow());
    mainWindow()->show();
    mainWindow()->start();
}

// The window comes to the front and takes the keys, as a click on it would.
// Activation comes as an event from the platform: on a loaded machine it may take longer than
// QtTest's default 5 s.
bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 60000);
}

// A button's Alt key clicks it as a click looks, pressed and then released a moment later: the
// window answered with one is left to close before the next question is looked for.
// One still up after the wait is met again by the answerer as a window nothing was expected of,
// and the test fails there.
void closedByKey(QWidget* window) {
    static_cast<void>(QTest::qWaitFor([window] { return !window->isVisible(); }));
}

QList<QWidget*> everyWindow() {
    return {mainWindow(),         progressDialog(),       serviceWindow(),
            confirmDialog(),      wavelengthEditor(),     aboutUpdaterDialog(),
            hardwareTestWindow(), aboutInstrumentDialog()};
}

// Types the file's full name into the file dialog and presses Enter; false (to be tried again)
// while the dialog, still loading its folder, would not return that file.
bool typeFileName(QWidget* window, const QString& path) {
    auto* dialog = static_cast<QFileDialog*>(window);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (name == nullptr) {
        return false;
    }
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, path);
    if (dialog->selectedFiles() != QStringList{path}) {
        return false;
    }
    QTest::keyClick(name, Qt::Key_Return);
    return true;
}

}  // namespace

class TestWindowAccess : public QObject {
    Q_OBJECT
  private slots:
    // A main window closed by a test (Ctrl+Q) would otherwise end the event loops of the tests
    // after it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup() {
        destroyWindows();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Every window as it stands with the unit connected, without it, and at each window of a
    // Step 1 run (the confirmation and the result), in the desktop's light palette and in a
    // dark one; the main window in the dark palette is kept as a picture.
    void everyWindowPassesTheWalk_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void everyWindowPassesTheWalk() {
        QFETCH(bool, dark);
        if (dark) {
            QApplication::setPalette(darkPalette());
        }
        test::TestRig rig;
        test::TempFiles files;
        openProgram(rig);
        QVERIFY(waitForDevice());
        QStringList faults = test::walkWindows(everyWindow());
        if (dark) {
            QVERIFY(mainWindow()->grab().save(screenshotFolder() + "/main-dark.png"));
        }

        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(interfaceFile(files)));
        answerer.answer(confirmControls::kYes, [&](QWidget* confirmation) {
            faults << test::walkWindows({confirmation});
        });
        mainWindow()->runInterfaceUpdate();
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QTRY_COMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                     QString("Updated successfully"));
        faults << test::walkWindows({progressDialog()});
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();

        rig.instrument.unplug();
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kConnectionLine)->text(),
                 QString("Not connected"));
        faults << test::walkWindows({mainWindow(), serviceWindow()});
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
    }

    // The walk finds what it looks for: a window built with each fault shows it.
    void theWalkFindsFaults() {
        QWidget window;
        window.setObjectName("Faulty");
        auto* a = new QPushButton("&Apply", &window);
        a->setObjectName("a");
        a->setGeometry(10, 40, 80, 25);
        auto* b = new QPushButton("&All", &window);  // the same Alt key
        b->setObjectName("b");
        b->setGeometry(100, 40, 80, 25);
        auto* c = new QPushButton("Close", &window);  // no Alt key
        c->setObjectName("c");
        c->setGeometry(10, 5, 80, 25);          // above the two, yet last in the tab order
        auto* icon = new QPushButton(&window);  // neither text nor description
        icon->setObjectName("icon");
        icon->setGeometry(200, 40, 25, 25);
        auto* label = new QLabel("Grey", &window);
        label->setAutoFillBackground(true);
        QPalette grey = label->palette();
        grey.setColor(QPalette::Window, QColor(128, 128, 128));
        grey.setColor(QPalette::WindowText, QColor(100, 100, 100));
        label->setPalette(grey);
        label->setObjectName("grey");
        const QString found = test::walkWindows({&window}).join("\n");
        QVERIFY2(found.contains("Alt+a shared by Faulty/a, Faulty/b"), qPrintable(found));
        QVERIFY2(found.contains("Faulty/c: \"Close\" has no Alt key"), qPrintable(found));
        QVERIFY2(found.contains("Tab goes from Faulty/icon back to Faulty/c") ||
                     found.contains("Tab goes from Faulty/b back to Faulty/c"),
                 qPrintable(found));
        QVERIFY2(found.contains("Faulty/icon: no accessible name"), qPrintable(found));
        QVERIFY2(found.contains("Faulty/icon: shows no text and has no description"),
                 qPrintable(found));
        QVERIFY2(found.contains("Faulty/grey: #646464 on #808080"), qPrintable(found));
    }

    // The control Tab reaches is drawn so that the user sees it: each looks different with the
    // focus than without it.
    void focusIsShown() {
        test::TestRig rig;
        openProgram(rig);
        QVERIFY(waitForDevice());
        QStringList unseen;
        int seen = 0;
        for (QWidget* window :
             {static_cast<QWidget*>(mainWindow()), static_cast<QWidget*>(serviceWindow()),
              static_cast<QWidget*>(wavelengthEditor()),
              static_cast<QWidget*>(hardwareTestWindow())}) {
            window->show();
            QVERIFY(activate(window));
            const QList<QWidget*> chain = test::focusableControls(window);
            QList<QPair<QWidget*, QImage>> focused;
            for (qsizetype step = 0; step < chain.size(); ++step) {
                QWidget* at = QApplication::focusWidget();
                QTest::keyClick(at != nullptr ? at : window, Qt::Key_Tab);
                // The control itself, or the control whose part took the focus (a spin box's
                // field).
                QWidget* control = QApplication::focusWidget();
                while (control != nullptr && !chain.contains(control)) {
                    control = control->parentWidget();
                }
                if (control != nullptr) {
                    focused << qMakePair(control, control->grab().toImage());
                }
            }
            QApplication::focusWidget()->clearFocus();
            for (const auto& [control, withFocus] : focused) {
                ++seen;
                if (control->grab().toImage() == withFocus) {
                    unseen << test::nameOf(window, control);
                }
            }
            if (window != mainWindow()) {
                window->hide();
            }
        }
        QVERIFY(seen >= 20);
        unseen.removeDuplicates();
        QVERIFY2(unseen.isEmpty(), qPrintable("focus not drawn: " + unseen.join(", ")));
    }

    // F10 opens the menu bar at File, Alt+F opens File and Alt+H Help; Escape closes them.
    void menusFromTheKeyboard() {
        test::TestRig rig;
        openProgram(rig);
        QVERIFY(waitForDevice());
        QVERIFY(activate(mainWindow()));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* menu;
        } keys[] = {{Qt::Key_F10, Qt::NoModifier, mainControls::kFileMenu},
                    {Qt::Key_F, Qt::AltModifier, mainControls::kFileMenu},
                    {Qt::Key_H, Qt::AltModifier, mainControls::kHelpMenu},
                    {Qt::Key_S, Qt::AltModifier, mainControls::kServiceMenu}};
        for (const auto& key : keys) {
            QTest::keyClick(mainWindow(), key.key, key.modifiers);
            QTRY_COMPARE(QApplication::activePopupWidget(),
                         static_cast<QWidget*>(control<QMenu>(mainWindow(), key.menu)));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
            // Escape leaves the menu bar itself; a second one gives the keys back to the window.
            QTest::keyClick(mainWindow(), Qt::Key_Escape);
        }
    }

    // Ctrl+Q ends the program as Exit does: at once without an update, and during one only once
    // it has ended, having said so.
    void ctrlQuitFollowsExit_data() {
        QTest::addColumn<bool>("duringUpdate");
        QTest::newRow("no update") << false;
        QTest::newRow("during an update") << true;
    }
    void ctrlQuitFollowsExit() {
        QFETCH(bool, duringUpdate);
        test::TestRig rig;
        test::TempFiles files;
        openProgram(rig);
        QVERIFY(waitForDevice());
        QVERIFY(activate(mainWindow()));
        if (!duringUpdate) {
            QTest::keyClick(mainWindow(), Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(!mainWindow()->isVisible());
            return;
        }
        // The device thread is held in the middle of the transfer while the user, back at the
        // main window, presses Ctrl+Q.
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool released = false;
        const int base = int(rig.instrument.written().size());
        rig.instrument.onReceive = [&](int received) {
            if (received - base != 20) {
                return;
            }
            std::unique_lock<std::mutex> lock(mutex);
            held = true;
            changed.wait(lock, [&] { return released; });
        };
        const auto isHeld = [&] {
            const std::lock_guard<std::mutex> lock(mutex);
            return held;
        };
        const auto release = [&] {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                released = true;
            }
            changed.notify_all();
        };
        // A failed check below still lets the device thread go, so the program can close.
        auto releaseOnReturn = qScopeGuard(release);
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(interfaceFile(files)));
        answerer.answer(confirmControls::kYes);
        mainWindow()->runInterfaceUpdate();
        QTRY_VERIFY_WITH_TIMEOUT(isHeld(), 30000);
        QVERIFY(activate(mainWindow()));
        QTest::keyClick(mainWindow(), Qt::Key_Q, Qt::ControlModifier);
        const bool stayed = mainWindow()->isVisible() && mainWindow()->updateRunning();
        release();
        QVERIFY(waitForDevice());
        rig.instrument.onReceive = nullptr;
        QVERIFY(stayed);
        QCOMPARE(rig.sink.shown.size(), size_t(1));
        QVERIFY(rig.sink.shown[0].text.find("closes as soon as it has ended") != std::string::npos);
        QCOMPARE(rig.instrument.loader.completed, 1);
        QTRY_VERIFY(!mainWindow()->isVisible());
    }

    // No is the default and has the focus at every showing of the confirmation, whatever was
    // done the time before: Enter declines, also after the user moved to Yes and left.
    void confirmationDefaultsToNoEveryTime() {
        test::TestRig rig;
        test::TempFiles files;
        openProgram(rig);
        QVERIFY(waitForDevice());
        const QString path = QString::fromStdString(interfaceFile(files));
        QStringList shown;
        const auto look = [&](QWidget* dialog) {
            auto* no = control<QPushButton>(dialog, confirmControls::kNo);
            shown << QString("focus %1, default %2")
                         .arg(dialog->focusWidget() == no ? "No" : "other")
                         .arg(no->isDefault() ? "No" : "other");
        };
        test::ModalAnswerer answerer;
        // First: Tab to Yes, then decline with Escape.
        answerer.chooseFile(path);
        answerer.expect(confirmControls::kWindow, [&](QWidget* dialog) {
            look(dialog);
            QTest::keyClick(dialog, Qt::Key_Tab);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Then: No by the keyboard (Alt+N).
        answerer.chooseFile(path);
        answerer.expect(confirmControls::kWindow, [&](QWidget* dialog) {
            look(dialog);
            activate(dialog);
            QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier);
            closedByKey(dialog);
        });
        // Then: Enter.
        answerer.chooseFile(path);
        answerer.expect(confirmControls::kWindow, [&](QWidget* dialog) {
            look(dialog);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        for (int run = 0; run < 3; ++run) {
            mainWindow()->runInterfaceUpdate();
            QVERIFY(waitForDevice());
        }
        QCOMPARE(answerer.pending(), 0);
        QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(", ")));
        QCOMPARE(shown, QStringList(3, "focus No, default No"));
        QVERIFY(!progressDialog()->isVisible());
        QCOMPARE(rig.instrument.loader.completed, 0);
    }

    // Escape (and the close box) with edits not sent to the instrument asks first, Cancel the
    // default; "Close anyway" closes; once the edits are sent Escape closes without a word.
    void escapeAsksBeforeUnsentEditsAreLeft() {
        test::ServiceWindows w;
        QStringList boxFaults;
        QStringList defaults;
        const auto answerWith = [&](test::ModalAnswerer& answerer, Qt::Key key,
                                    Qt::KeyboardModifiers modifiers) {
            answerer.expect(kCloseQuestion, [&, key, modifiers](QWidget* box) {
                boxFaults << test::mnemonicFaults(box) << test::unnamedControls(box);
                auto* question = static_cast<QMessageBox*>(box);
                defaults << question->defaultButton()->text();
                activate(box);
                QTest::keyClick(box, key, modifiers);
                closedByKey(box);
            });
        };

        // The service window: a cell typed into, then Escape.
        ServiceWindow* service = serviceWindow();
        service->show();
        QVERIFY(activate(service));
        auto* grid = control<QTableWidget>(service, serviceControls::kPageGrid);
        QTest::keyClick(service, Qt::Key_R, Qt::AltModifier);  // the page read first
        QTRY_VERIFY(!grid->item(1, 1)->text().isEmpty());
        QVERIFY(waitForDevice());
        grid->setFocus();
        grid->setCurrentCell(1, 1);
        QTest::keyClick(grid, Qt::Key_F2);  // opens the cell's editor
        auto* cellEditor = grid->findChild<QLineEdit*>();
        QVERIFY(cellEditor != nullptr);
        QTest::keyClicks(cellEditor, "AB");
        QTest::keyClick(cellEditor, Qt::Key_Return);  // commits at the next turn of the loop
        QTRY_COMPARE(grid->item(1, 1)->text(), QString("AB"));
        {
            test::ModalAnswerer answerer;
            answerWith(answerer, Qt::Key_Return, Qt::NoModifier);  // the default: stay
            QTest::keyClick(service, Qt::Key_Escape);
            QCOMPARE(answerer.pending(), 0);
            QVERIFY(service->isVisible());
            answerWith(answerer, Qt::Key_A, Qt::AltModifier);  // "Close anyway"
            QTest::keyClick(service, Qt::Key_Escape);
            QCOMPARE(answerer.pending(), 0);
            QVERIFY(!service->isVisible());
            QVERIFY(answerer.unexpected.isEmpty());
        }
        // Written whole: Escape closes at once.
        service->show();
        QVERIFY(activate(service));
        QTest::keyClick(service, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(!control<QLabel>(service, serviceControls::kTick)->pixmap().isNull());
        QVERIFY(waitForDevice());
        {
            test::ModalAnswerer answerer;
            QTest::keyClick(service, Qt::Key_Escape);
            QVERIFY(!service->isVisible());
            QVERIFY(answerer.unexpected.isEmpty());
        }

        // The wavelength editor: a value typed, then Escape.
        WavelengthEditor* editor = wavelengthEditor();
        editor->show();
        QVERIFY(activate(editor));
        QTest::keyClicks(control<QLineEdit>(editor, "WL0"), "1310");
        {
            test::ModalAnswerer answerer;
            answerWith(answerer, Qt::Key_Escape, Qt::NoModifier);  // Escape on the box: stay
            QTest::keyClick(editor, Qt::Key_Escape);
            QCOMPARE(answerer.pending(), 0);
            QVERIFY(editor->isVisible());
            answerWith(answerer, Qt::Key_A, Qt::AltModifier);
            QTest::keyClick(editor, Qt::Key_Escape);
            QCOMPARE(answerer.pending(), 0);
            QVERIFY(!editor->isVisible());
        }
        editor->show();
        QVERIFY(activate(editor));
        QTest::keyClicks(control<QLineEdit>(editor, "WL1"), "1490");
        QTest::keyClick(editor, Qt::Key_S, Qt::AltModifier);  // Send
        QTRY_VERIFY(!control<QLabel>(editor, "v2")->pixmap().isNull());
        QVERIFY(waitForDevice());
        {
            test::ModalAnswerer answerer;
            QTest::keyClick(editor, Qt::Key_Escape);
            QVERIFY(!editor->isVisible());
            QVERIFY(answerer.unexpected.isEmpty());
        }
        QCOMPARE(defaults, QStringList(4, "&Cancel"));
        boxFaults.removeDuplicates();
        QVERIFY2(boxFaults.isEmpty(), qPrintable(boxFaults.join("\n")));
    }

    // Enter in a service window's field or grid presses no button (a default "Read" would read
    // the page over the grid's edits, "Receive" the list over the values typed); on a button
    // it presses that button.
    void enterPressesOnlyTheFocusedButton() {
        test::ServiceWindows w;
        WavelengthEditor* editor = wavelengthEditor();
        editor->show();
        QVERIFY(activate(editor));
        auto* row = control<QLineEdit>(editor, "WL0");
        row->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(row, "1310");
        const size_t before = w.rig.instrument.written().size();
        QTest::keyClick(row, Qt::Key_Return);
        QVERIFY(waitForDevice());
        QCOMPARE(row->text(), QString("1310"));
        QCOMPARE(w.rig.instrument.written().size(), before);
        auto* send = control<QPushButton>(editor, wavelengthControls::kSend);
        send->setFocus(Qt::TabFocusReason);
        QVERIFY(control<QLabel>(editor, "v1")->pixmap().isNull());  // nothing sent yet
        QTest::keyClick(send, Qt::Key_Return);
        QVERIFY(waitForDevice());
        QVERIFY(!control<QLabel>(editor, "v1")->pixmap().isNull());  // sent, row by row
        editor->hide();

        ServiceWindow* service = serviceWindow();
        service->show();
        QVERIFY(activate(service));
        auto* grid = control<QTableWidget>(service, serviceControls::kPageGrid);
        grid->setFocus(Qt::TabFocusReason);
        const size_t beforeGrid = w.rig.instrument.written().size();
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(control<QLineEdit>(service, serviceControls::kTemperature), Qt::Key_Return);
        QVERIFY(waitForDevice());
        QCOMPARE(w.rig.instrument.written().size(), beforeGrid);
        for (QPushButton* button : service->findChildren<QPushButton*>()) {
            QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
        }
    }

    // Step 1 and Step 2 with keys alone: Alt+1 or Alt+2, the file's name typed, Alt+Y, and
    // Enter on the result.
    void stepsWithKeysAlone_data() {
        QTest::addColumn<bool>("analyser");
        QTest::newRow("Step 1") << false;
        QTest::newRow("Step 2") << true;
    }
    void stepsWithKeysAlone() {
        QFETCH(bool, analyser);
        test::TestRig rig;
        test::TempFiles files;
        QTemporaryDir dir;
        openProgram(rig);
        QVERIFY(waitForDevice());
        QVERIFY(activate(mainWindow()));
        const std::vector<std::string> lines = test::shortFirmware();
        const QString path = QString::fromStdString(
            analyser ? test::writeFile(dir, "firmware.mq418", test::joined(lines, "\r\n"))
                     : interfaceFile(files));

        test::ModalAnswerer answerer;
        answerer.Try(mainControls::kFileDialog,
                     [path](QWidget* dialog) { return typeFileName(dialog, path); });
        answerer.expect(confirmControls::kWindow, [](QWidget* dialog) {
            activate(dialog);
            QTest::keyClick(dialog, Qt::Key_Y, Qt::AltModifier);
            closedByKey(dialog);
        });
        // The button's Alt key clicks it the way a click looks: pressed, then released a moment
        // later.
        QTest::keyClick(mainWindow(), analyser ? Qt::Key_2 : Qt::Key_1, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.pending(), 0, 30000);
        QVERIFY(waitForDevice());
        QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(", ")));
        QTRY_COMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                     QString("Updated successfully"));
        if (analyser) {
            QCOMPARE(rig.instrument.analyser.accepted.size(), lines.size());
        } else {
            QCOMPARE(rig.instrument.loader.completed, 1);
        }
        QVERIFY(activate(progressDialog()));
        QTest::keyClick(progressDialog(), Qt::Key_Return);
        QVERIFY(!progressDialog()->isVisible());
    }
};

QTEST_MAIN(TestWindowAccess)
#include "test_window_access.moc"
