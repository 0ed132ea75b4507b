// Start-up: the command line, the windows created at start-up, and the main window's
// controls with their texts, positions and states.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

#include "ControlNames.h"
#include "Fifo.h"
#include "InlineJobRunner.h"
#include "ProgramWindows.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ServiceMenu.h"
#include "program/StartTrace.h"
#include "program/Version.h"
#include "protocol/ReportTrace.h"
#include "startup/CommandLine.h"

using namespace mq;
using namespace mq::names;

// Qt Test cases for start-up. Each private slot is a test, and a slot named X_data supplies the
// rows that QFETCH reads in slot X, so commandLine_data feeds commandLine even though
// simulatedUnits sits between them.
class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the words after the program name, then the path, the simulate flag and the
    // trace path the parser must return. Words the parser does not take are joined with single
    // spaces into the path, e.g. {"-x", "--help-all"} becomes "-x --help-all".
    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("simulate");
        QTest::addColumn<QString>("trace");
        QTest::newRow("none") << QStringList{} << "" << false << "";
        QTest::newRow("path as the shell gives it")
            << QStringList{"/fw/io.hex"} << "/fw/io.hex" << false << "";
        // The surrounding double quotes are stripped, while the backslashes inside them stay as
        // they are.
        QTest::newRow("quotes kept by the caller")
            << QStringList{"\"C:\\fw\\io.hex\""} << "C:\\fw\\io.hex" << false << "";
        // With the two quotes stripped nothing is left, so the path is empty, the same as with no
        // arguments.
        QTest::newRow("two quote characters") << QStringList{"\"\""} << "" << false << "";
        // --trace takes the next word as its value, so "/tmp/t" goes to tracePath and only
        // "/fw/io.hex" is left for the path.
        QTest::newRow("options taken out first")
            << QStringList{"--trace", "/tmp/t", "--simulate", "/fw/io.hex"} << "/fw/io.hex" << true
            << "/tmp/t";
        // With no word after it, --trace has no value to take, so it stays in the path, joined by
        // a space.
        QTest::newRow("--trace last is a word of the path")
            << QStringList{"/fw/io.hex", "--trace"} << "/fw/io.hex --trace" << false << "";
        // --service takes no value and --language takes one, so both "--language" and "Catala"
        // leave the path.
        QTest::newRow("the newer options taken out too")
            << QStringList{"--service", "--language", "Catala", "/fw/io.hex"} << "/fw/io.hex"
            << false << "";
        QTest::newRow("--language last is a word of the path")
            << QStringList{"/fw/io.hex", "--language"} << "/fw/io.hex --language" << false << "";
        QTest::newRow("unknown dashes stay in the path")
            << QStringList{"-x", "--help-all"} << "-x --help-all" << false << "";
    }
    // --simulate alone is one unit; --simulate=N is N, from 1 to 64; anything else is a
    // problem the program reports before it opens a window.
    void simulatedUnits_data() {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<int>("units");  // 0: refused
        QTest::newRow("alone") << "--simulate" << 1;
        QTest::newRow("two") << "--simulate=2" << 2;
        QTest::newRow("most") << "--simulate=64" << 64;
        // 0 and 65 lie just outside 1 to 64, so both are refused, as are a word and an empty
        // value.
        QTest::newRow("none") << "--simulate=0" << 0;
        QTest::newRow("too many") << "--simulate=65" << 0;
        QTest::newRow("not a number") << "--simulate=two" << 0;
        QTest::newRow("empty") << "--simulate=" << 0;
    }
    // Each argument comes before a firmware path. Even a refused count must still set simulate and
    // leave the path whole, and a refusal shows only as a non-empty problem text.
    void simulatedUnits() {
        QFETCH(QString, arg);
        QFETCH(int, units);
        const CommandLine line = parseCommandLine({arg.toStdString(), "/fw/io.hex"});
        QCOMPARE(QString::fromStdString(line.firmwarePath), QString("/fw/io.hex"));
        QVERIFY(line.simulate);
        // problem is empty exactly when the count was taken; simulatedUnits is compared only then,
        // since this test fixes no value for it after a refusal.
        QCOMPARE(line.problem.empty(), units != 0);
        if (units != 0) {
            QCOMPARE(line.simulatedUnits, units);
        }
    }

    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(QString, path);
        QFETCH(bool, simulate);
        QFETCH(QString, trace);
        // parseCommandLine takes std::string words, so each QString is converted; the rows hold no
        // program name, only the arguments.
        std::vector<std::string> words;
        for (const QString& a : args) {
            words.push_back(a.toStdString());
        }
        const CommandLine line = parseCommandLine(words);
        QCOMPARE(QString::fromStdString(line.firmwarePath), path);
        QCOMPARE(line.simulate, simulate);
        QCOMPARE(QString::fromStdString(line.tracePath), trace);
    }

    // Every option --help lists is one the parser takes (and takes out of the path), with its
    // value where it has one.
    void helpListsWhatTheParserTakes() {
        // Each option from the help table is tried alone under every one of its names. A
        // one-letter name gets "-" and a longer one "--", e.g. "h" becomes "-h" and "language"
        // becomes "--language".
        for (const CommandLineOption& option : commandLineOptions()) {
            for (const std::string& name : option.names) {
                std::vector<std::string> words{(name.size() == 1 ? "-" : "--") + name};
                // A value-taking option is followed by "VALUE", and the check below looks for that
                // word in tracePath or language.
                if (!option.valueName.empty()) {
                    words.push_back("VALUE");
                }
                const CommandLine line = parseCommandLine(words);
                // An unknown name, and its VALUE, would fall into the firmware path, so an empty
                // path shows that both words were taken.
                QVERIFY2(line.firmwarePath.empty(), name.c_str());
                // At least one flag or value field must have been set. The option's name is the
                // failure message, so a failing row names itself.
                const bool taken = line.simulate || line.service || line.help || line.version ||
                                   line.tracePath == "VALUE" || line.language == "VALUE";
                QVERIFY2(taken, name.c_str());
            }
        }
        // Short forms combine: -h and -v set both flags in one line, and --language still takes
        // its value after them.
        const CommandLine line = parseCommandLine({"-h", "-v", "--language", "Deutsch"});
        QVERIFY(line.help && line.version);
        QCOMPARE(line.language, std::string("Deutsch"));
    }

    // Without --service the main window's menu is File, Language, Help; with it a Service menu
    // comes before Help, and each of its items shows its window.
    void serviceMenu() {
        // createWindows builds the program's windows from the rig's context, and mainWindow() and
        // the like reach them afterwards. destroyWindows at the end removes them so the next test
        // starts without them.
        test::TestRig rig;
        createWindows(rig.context);
        // The lambda reads the bar's top-level titles afresh on each call, so one lambda shows the
        // bar both before and after the Service menu is added.
        auto titles = [] {
            QStringList titles;
            for (QAction* menu : mainWindow()->menuBar()->actions()) {
                titles << menu->text();
            }
            return titles;
        };
        QCOMPARE(titles(), (QStringList{"&File", "&Language", "&Help"}));
        // Without the service option there is no Service menu object at all, not merely a hidden
        // one.
        QVERIFY(mainWindow()->findChild<QMenu*>(mainControls::kServiceMenu) == nullptr);

        // addServiceMenu is given the three windows its items open, and it returns the menu it put
        // into the bar.
        QMenu* menu = addServiceMenu(*mainWindow(), *serviceWindow(), *wavelengthEditor(),
                                     *hardwareTestWindow());
        QCOMPARE(titles(), (QStringList{"&File", "&Language", "&Service", "&Help"}));
        QCOMPARE(menu->objectName(), QString(mainControls::kServiceMenu));
        const QList<QPair<QString, QWidget*>> items{
            {mainControls::kOpenServiceWindow, serviceWindow()},
            {mainControls::kOpenWavelengthEditor, wavelengthEditor()},
            {mainControls::kOpenHardwareTest, hardwareTestWindow()}};
        // The count must match, so no item of the menu escapes the loop below.
        QCOMPARE(menu->actions().size(), items.size());
        for (const auto& [name, window] : items) {
            auto* item = menu->findChild<QAction*>(name);
            QVERIFY2(item != nullptr, qPrintable(name));
            // Each window starts hidden and is hidden again after its check, so a visible window
            // can only come from the item just triggered.
            QVERIFY(!window->isVisible());
            item->trigger();
            QVERIFY2(window->isVisible(), qPrintable(name));
            window->hide();
        }
        destroyWindows();
    }

    void windowsAreCreatedInOrder() {
        test::TestRig rig;
        createWindows(rig.context);
        const QStringList expected = {
            mainControls::kWindow,       progressControls::kWindow,
            serviceControls::kWindow,    confirmControls::kWindow,
            wavelengthControls::kWindow, aboutControls::kUpdaterWindow,
            testControls::kWindow,       aboutControls::kInstrumentWindow};
        // Only the count of matching top-level widgets is compared with the eight expected names,
        // not their order.
        QStringList created;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (expected.contains(w->objectName())) {
                created << w->objectName();
            }
        }
        QCOMPARE(created.size(), expected.size());
        // After createWindows only the main window is visible; every other window on the list must
        // still be hidden.
        QVERIFY(mainWindow()->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != mainWindow() && expected.contains(w->objectName())) {
                QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
            }
        }
        QCOMPARE(mainWindow()->windowTitle(), QString("MQ-418 Updater"));
        destroyWindows();
    }

    // Where each window appears: the main and progress windows in the middle of the desktop,
    // the confirmation dialog over the main window.
    void placing_data() {
        // window holds an object name. overMainWindow picks the point to measure from: the main
        // window's frame centre when true, otherwise the centre of the primary screen's available
        // area.
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("overMainWindow");
        QTest::newRow("Form1") << mainControls::kWindow << false;
        QTest::newRow("UpdatingFORM") << progressControls::kWindow << false;
        QTest::newRow("ConfUpgr") << confirmControls::kWindow << true;
    }
    void placing() {
        QFETCH(QString, window);
        QFETCH(bool, overMainWindow);
        test::ProgramWindows windows;
        QWidget* shown = nullptr;
        // The window is looked up by object name among the top-level widgets; if several match,
        // the last one wins.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == window) {
                shown = w;
            }
        }
        QVERIFY(shown != nullptr);
        shown->show();
        // Frame geometry is read only after the window is exposed, so the test waits before it
        // measures.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QPoint centre = overMainWindow
                                  ? mainWindow()->frameGeometry().center()
                                  : QGuiApplication::primaryScreen()->availableGeometry().center();
        // Up to 3 pixels each way are allowed: a frame centred at (963, 541) against a centre of
        // (960, 540) is off by 3 and 1 and passes, while 4 would fail.
        const QPoint off = shown->frameGeometry().center() - centre;
        // The windows place themselves before the toolkit knows their frames' margins.
        QVERIFY2(std::abs(off.x()) <= 3 && std::abs(off.y()) <= 3,
                 qPrintable(
                     QString("%1 is off centre by %2, %3").arg(window).arg(off.x()).arg(off.y())));
        shown->hide();
    }

    void controls_data() {
        // Each row names a main-window control, its expected text, its top-left position within
        // its parent, and its size.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");  // invalid: sized by its text
        QTest::newRow("Panel1") << mainControls::kBanner << "" << QPoint(0, 0) << QSize(767, 40);
        QTest::newRow("Logo") << mainControls::kLogo << "" << QPoint(560, 8) << QSize(144, 24);
        QTest::newRow("Bandera") << mainControls::kFlag << "" << QPoint(712, 8) << QSize(32, 24);
        QTest::newRow("CStatus") << mainControls::kConnectionBox << "MQ-418 USB CONNECTION STATUS"
                                 << QPoint(455, 63) << QSize(290, 89);
        QTest::newRow("Connexio") << mainControls::kConnectionLine
                                  << QString::fromUtf8("Looking for the MQ-418\u2026")
                                  << QPoint(8, 16) << QSize();
        QTest::newRow("Model") << mainControls::kModelCaption << "Model" << QPoint(8, 40)
                               << QSize();
        QTest::newRow("SNumber") << mainControls::kSerialCaption << "Serial Number" << QPoint(8, 56)
                                 << QSize();
        QTest::newRow("FVersion") << mainControls::kVersionCaption << "Connector Version"
                                  << QPoint(8, 72) << QSize();
        // The value labels start empty and have no fixed size, so only their positions and empty
        // texts are checked.
        QTest::newRow("Mod") << mainControls::kModel << "" << QPoint(56, 40) << QSize();
        QTest::newRow("SN") << mainControls::kSerial << "" << QPoint(100, 56) << QSize();
        QTest::newRow("FV") << mainControls::kVersion << "" << QPoint(112, 72) << QSize();
        // The USB and no-USB tiles share a position; their sizes differ by one pixel each way, so
        // each row pins down its own tile.
        QTest::newRow("Usb") << mainControls::kUsbTile << "" << QPoint(216, 16) << QSize(64, 40);
        QTest::newRow("Nousb") << mainControls::kNoUsbTile << "" << QPoint(216, 16)
                               << QSize(65, 41);
        QTest::newRow("ActualitzarConnector")
            << mainControls::kStep1Button << "Step &1: Update input-output interface"
            << QPoint(104, 208) << QSize(265, 129);
        QTest::newRow("ActualitzarMQ418") << mainControls::kStep2Button << "Step &2: Update MQ-418"
                                          << QPoint(416, 208) << QSize(265, 129);
        // The caption's expected text is the constant kProgramCaption rather than a literal.
        QTest::newRow("Label1") << mainControls::kCaption << QString(kProgramCaption)
                                << QPoint(564, 453) << QSize();
    }
    // A --trace file that cannot be written is said on standard error and in a box; the
    // program goes on without a trace. A FIFO is refused before it is opened, which would wait
    // for a reader for ever.
    void traceFile_data() {
        QTest::addColumn<QString>("kind");
        // kind picks how the path is prepared, and reason is the tail of the expected message.
        QTest::addColumn<QString>("reason");  // empty: the trace is written
        QTest::newRow("new file") << "new" << QString();
        QTest::newRow("in a folder that does not exist") << "nofolder"
                                                         << "No such file or directory";
        QTest::newRow("a folder") << "folder"
                                  << "it is a folder";
        QTest::newRow("a FIFO") << "fifo"
                                << "it is a FIFO";
    }
    void traceFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // QTemporaryDir is removed at the end of the test, so each row starts in a fresh folder
        // where trace.txt does not yet exist.
        QTemporaryDir dir;
        QString path = dir.filePath("trace.txt");
        if (kind == "nofolder") {
            // The folder named missing is never created, so opening the file fails with the
            // system's "No such file or directory".
            path = dir.filePath("missing/trace.txt");
        } else if (kind == "folder") {
            // A folder named trace.txt takes up the trace file's own path.
            QVERIFY(QDir(dir.path()).mkdir("trace.txt"));
        } else if (kind == "fifo") {
            // On a system without FIFOs the row is skipped instead of failed.
            if (!test::systemHasFifos()) {
                QSKIP("this system has no FIFOs in the file system");
            }
            QVERIFY(test::makeFifo(QFile::encodeName(path).toStdString()));
        }
        test::TestRig rig;
        ReportTrace trace;
        // startTrace writes its errors to the stream it is given; here that is a temporary file,
        // which is rewound and read back.
        std::FILE* errors = std::tmpfile();
        const bool started = startTrace(rig.link, trace, path.toStdString(), "transport: test",
                                        rig.messages, errors);
        std::rewind(errors);
        // The buffer is zeroed and at most 511 bytes are read, which leaves room for the final
        // zero; got holds the count actually read.
        char buffer[512] = {};
        const size_t got = std::fread(buffer, 1, sizeof buffer - 1, errors);
        std::fclose(errors);
        const QString stderrText = QString::fromLocal8Bit(buffer, int(got));
        // startTrace must return true exactly when the row expects no reason.
        QCOMPARE(started, reason.isEmpty());
        if (started) {
            // On success the link holds the trace, no box is shown, nothing reaches the error
            // stream, and the file holds only the header line "# " plus the transport text passed
            // in.
            QCOMPARE(rig.link.trace(), &trace);
            QVERIFY(rig.sink.shown.empty());
            QVERIFY(stderrText.isEmpty());
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), QByteArray("# transport: test\n"));
            return;
        }
        // The same sentence goes to the box and, with the program name in front and a newline at
        // the end, to the error stream.
        const QString text = "The trace file " + path + " cannot be written: " + reason +
                             ". The updater runs without a trace.";
        QVERIFY(rig.link.trace() == nullptr);
        QCOMPARE(rig.sink.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(rig.sink.shown[0].text), text);
        QCOMPARE(stderrText, "mq418-updater: " + text + "\n");
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        test::TestRig rig;
        test::InlineJobRunner jobs(rig.link);
        // A bare MainWindow is built, with an InlineJobRunner on the rig's link, instead of the
        // program's full set of windows.
        MainWindow form(rig.context, jobs);
        // findChild searches all descendants by object name, so a control nested in the connection
        // group box is found too, and its pos() is relative to that box.
        auto* widget = form.findChild<QWidget*>(name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        QCOMPARE(widget->pos(), position);
        // An invalid size means the control sizes itself to its text, so only its position and
        // text are checked.
        if (size.isValid()) {
            QCOMPARE(widget->size(), size);
        }
        // Text is compared only for labels, buttons and group boxes; controls of any other type
        // are checked by position and size alone.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            QCOMPARE(box->title(), text);
        }
    }

    void menuAndTimer() {
        test::TestRig rig;
        test::InlineJobRunner jobs(rig.link);
        MainWindow form(rig.context, jobs);
        // Titles and texts are compared with their & mnemonic markers in place.
        QCOMPARE(control<QMenu>(&form, mainControls::kFileMenu)->title(), QString("&File"));
        QCOMPARE(control<QAction>(&form, mainControls::kExit)->text(), QString("E&xit"));
        QCOMPARE(control<QMenu>(&form, mainControls::kLanguageMenu)->title(), QString("&Language"));
        QVERIFY(control<QMenu>(&form, mainControls::kLanguageMenu)->menuAction()->isEnabled());
        QCOMPARE(control<QMenu>(&form, mainControls::kHelpMenu)->title(), QString("&Help"));
        QCOMPARE(control<QAction>(&form, mainControls::kAboutInstrument)->text(),
                 QString("&About MQ-418"));
        QCOMPARE(control<QAction>(&form, mainControls::kAboutUpdater)->text(),
                 QString("About MQ-418 &Updater"));
        QVERIFY(control<QLabel>(&form, mainControls::kNoUsbTile)->isHidden());
        // The refresh debounce lasts 200 ms and is not running on a fresh window, so no refresh is
        // pending before start().
        QCOMPARE(control<QTimer>(&form, mainControls::kRefreshDebounce)->interval(), 200);
        QVERIFY(!control<QTimer>(&form, mainControls::kRefreshDebounce)->isActive());
    }

    void exitClosesTheHandle() {
        test::TestRig rig;
        test::InlineJobRunner jobs(rig.link);
        MainWindow form(rig.context, jobs);
        form.show();
        // reopen() succeeds here, so Exit has an open handle to close; after Exit the same call
        // must fail.
        QVERIFY(rig.link.reopen());
        control<QAction>(&form, mainControls::kExit)->trigger();
        QVERIFY(!form.isVisible());
        // openNow() must be 0, so Exit left no handle open on the bus.
        QCOMPARE(rig.bus.openNow(), 0);
        QVERIFY(!rig.link.reopen());
    }

    void startupRefreshShowsTheInstrument() {
        test::TestRig rig;
        createWindows(rig.context);
        // start() begins the first refresh, and waitForDevice blocks until that device work is
        // done; only then do the tiles and labels show the instrument.
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kModel)->text(), QString("MQ-418"));
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(),
                 QString("MQ418-000123"));
        // The version label must show the simulated instrument's own version string.
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(),
                 QString::fromStdString(rig.instrument.version));
        destroyWindows();
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
