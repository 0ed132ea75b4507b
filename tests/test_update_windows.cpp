// The confirmation dialog and the progress window of the two updates, driven through the real
// Qt user of the update procedures: controls and texts, modal results, what the dialog shows
// for each step, the bar's arithmetic, the window that only OK closes, the busy cursor.
#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ControlNames.h"
#include "ModalAnswerer.h"
#include "ProgramWindows.h"
#include "Shades.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OpenFileDialog.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/QtUpdateUser.h"
#include "updatewindows/UpdateProgressDialog.h"

using namespace mq;
using namespace mq::names;

namespace {
// All eight windows on a simulated bus, torn down at the end of each test.
struct Windows : test::ProgramWindows {
    QtUpdateUser& user() { return mainWindow()->updateUser(); }
};
}  // namespace

class TestUpdateWindows : public QObject {
    Q_OBJECT
  private slots:
    void confirmationControls() {
        Windows w;
        QCOMPARE(confirmDialog()->size(), QSize(631, 164));
        QCOMPARE(control<QLabel>(confirmDialog(), confirmControls::kCurrentVersion)->text(),
                 QString("version "));
        QCOMPARE(control<QLabel>(confirmDialog(), confirmControls::kQuestion)->text(),
                 QString("Are you sure you want to update the firmware with this version?"));
        QVERIFY(control<QLabel>(confirmDialog(), confirmControls::kQuestion)->font().bold());
        QVERIFY(control<QLabel>(confirmDialog(), confirmControls::kFileLine)->wordWrap());
        QCOMPARE(control<QPushButton>(confirmDialog(), confirmControls::kYes)->text(),
                 QString("&Yes"));
        QCOMPARE(control<QPushButton>(confirmDialog(), confirmControls::kNo)->text(),
                 QString("&No"));
        // No, the safe answer, is the default.
        QVERIFY(!control<QPushButton>(confirmDialog(), confirmControls::kYes)->isDefault());
        QVERIFY(control<QPushButton>(confirmDialog(), confirmControls::kNo)->isDefault());
        QCOMPARE(
            control<QPushButton>(confirmDialog(), confirmControls::kYes)->nextInFocusChain(),
            static_cast<QWidget*>(control<QPushButton>(confirmDialog(), confirmControls::kNo)));
        QCOMPARE(confirmDialog()->palette().color(QPalette::Window), QColor(136, 153, 255));
        QCOMPARE(test::shade(control<QLabel>(confirmDialog(), confirmControls::kCurrentVersion)
                                 ->palette()
                                 .color(QPalette::WindowText)),
                 QString("red"));
        QVERIFY(confirmDialog()->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void modalResults_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Yes") << confirmControls::kYes << 1;
        QTest::newRow("No") << confirmControls::kNo << 2;
        QTest::newRow("close box") << "close" << 2;
        QTest::newRow("Escape") << "escape" << 2;
    }
    void modalResults() {
        QFETCH(QString, how);
        QFETCH(int, result);
        Windows w;
        test::ModalAnswerer answerer;
        answerer.expect(confirmControls::kWindow, [how](QWidget* dialog) {
            if (how == "close") {
                dialog->close();
            } else if (how == "escape") {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else {
                dialog->findChild<QPushButton*>(how)->click();
            }
        });
        QCOMPARE(w.user().confirm({UpdateKind::Analyser, "/fw/chosen.mq418", {}}),
                 result == ConfirmUpdateDialog::kYes);
        QCOMPARE(answerer.pending(), 0);
        QVERIFY(!confirmDialog()->isVisible());
    }

    // What the dialog shows for each update: the interface update names the version the
    // connection panel shows; both name the file the update will send.
    void confirmationTexts_data() {
        QTest::addColumn<bool>("interface");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("version");
        QTest::newRow("Step 1") << true << "Confirm input-output interface Update"
                                << "Input-output interface IO 2.14";
        QTest::newRow("Step 2") << false << "Confirm Firmware Update"
                                << "";
    }
    void confirmationTexts() {
        QFETCH(bool, interface);
        QFETCH(QString, caption);
        QFETCH(QString, version);
        Windows w;
        mainWindow()->start();  // the panel's FV shows the interface version
        QVERIFY(waitForDevice());
        test::ModalAnswerer answerer;
        QString seenCaption, seenVersion, seenFile;
        answerer.answer(confirmControls::kNo, [&](QWidget*) {
            seenCaption = confirmDialog()->windowTitle();
            seenVersion =
                control<QLabel>(confirmDialog(), confirmControls::kCurrentVersion)->text();
            seenFile = control<QLabel>(confirmDialog(), confirmControls::kFileLine)->text();
        });
        const ConfirmRequest request{
            interface ? UpdateKind::Interface : UpdateKind::Analyser, "/fw/some file.bin", {}};
        QVERIFY(!w.user().confirm(request));
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenVersion, version);
        QCOMPARE(seenFile, QString("/fw/some file.bin"));
    }

    // Each confirmation shows its own update: Step 1, Step 2, Step 1 again.
    void captionFollowsEachCaller() {
        Windows w;
        QStringList captions;
        test::ModalAnswerer answerer;
        for (UpdateKind kind :
             {UpdateKind::Interface, UpdateKind::Analyser, UpdateKind::Interface}) {
            answerer.answer(confirmControls::kYes,
                            [&](QWidget* d) { captions << d->windowTitle(); });
            QVERIFY(w.user().confirm({kind, "/fw/file", {}}));
        }
        QCOMPARE(captions,
                 QStringList({"Confirm input-output interface Update", "Confirm Firmware Update",
                              "Confirm input-output interface Update"}));
    }

    void fileDialog() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("VERSION"));
        const QString file = dir.filePath("VERSION/io.hex");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Windows w;
        QCOMPARE(mainWindow()->findChild<OpenFileDialog*>(mainControls::kFileDialog),
                 control<OpenFileDialog>(mainWindow(), mainControls::kFileDialog));
        w.user().setFileFolder(dir.filePath("VERSION/").toStdString());
        test::ModalAnswerer answerer;
        QString openedIn;
        answerer.expect(mainControls::kFileDialog, [&](QWidget* d) {
            openedIn = static_cast<QFileDialog*>(d)->directory().absolutePath();
        });
        answerer.chooseFile(file);
        QCOMPARE(QString::fromStdString(w.user().chooseFile()), file);
        QCOMPARE(openedIn, QDir(dir.filePath("VERSION")).absolutePath());
        // A cancelled showing returns nothing and leaves the dialog's file name as it was.
        answerer.cancelFile();
        QCOMPARE(w.user().chooseFile(), std::string());
        QCOMPARE(control<OpenFileDialog>(mainWindow(), mainControls::kFileDialog)->fileName(),
                 file);
        QCOMPARE(answerer.pending(), 0);
        QVERIFY(answerer.unexpected.isEmpty());
    }

    // Each Step's button opens the dialog titled and filtered for its own kind of file.
    void fileDialogForEachStep_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("Step 1") << mainControls::kStep1Button
                                << "Step 1: choose the interface firmware (Intel HEX)"
                                << QStringList{"Intel HEX files (*.hex *.HEX)", "All files (*)"};
        QTest::newRow("Step 2") << mainControls::kStep2Button
                                << "Step 2: choose the analyser firmware (.mq418)"
                                << QStringList{"MQ-418 analyser files (*.mq418 *.MQ418)",
                                               "All files (*)"};
    }
    void fileDialogForEachStep() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QStringList, filters);
        Windows w;
        mainWindow()->start();
        QVERIFY(waitForDevice());
        // Both in turn, so a title left over from the other step would show.
        for (const QString& other : {mainControls::kStep2Button, mainControls::kStep1Button}) {
            if (other == button) {
                continue;
            }
            test::ModalAnswerer answerer;
            answerer.cancelFile();
            QTest::mouseClick(control<QPushButton>(mainWindow(), other), Qt::LeftButton);
            QVERIFY(waitForDevice());
        }
        test::ModalAnswerer answerer;
        QString shownTitle;
        QStringList shownFilters;
        answerer.expect(mainControls::kFileDialog, [&](QWidget* d) {
            shownTitle = d->windowTitle();
            shownFilters = static_cast<QFileDialog*>(d)->nameFilters();
            static_cast<QDialog*>(d)->reject();
        });
        QTest::mouseClick(control<QPushButton>(mainWindow(), button), Qt::LeftButton);
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownFilters, filters);
    }

    // Where the dialog opens: the folder of the last file taken (remembered across runs through
    // its memory file, as long as it exists), else the firmware folder the update names (when
    // it exists), else Downloads or home.
    void fileDialogStartFolder() {
        QTemporaryDir dir;
        const QString firmware = dir.filePath("VERSION");
        const QString elsewhere = dir.filePath("elsewhere");
        QVERIFY(QDir().mkpath(firmware) && QDir().mkpath(elsewhere));
        const QString file = elsewhere + "/io.hex";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString memory = dir.filePath("config/dialogs.ini");
        const QString downloads =
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        const QString fallback = QFileInfo(downloads).isDir() ? downloads : QDir::homePath();

        OpenFileDialog first(nullptr);
        first.setObjectName(mainControls::kFileDialog);  // the name the answerer waits for
        first.setMemoryFile(memory);
        QCOMPARE(first.startFolder(), fallback);
        first.setInitialDir(dir.filePath("missing"));
        QCOMPARE(first.startFolder(), fallback);
        first.setInitialDir(firmware);
        QCOMPARE(first.startFolder(), firmware);
        test::ModalAnswerer answerer;
        answerer.chooseFile(file);
        QVERIFY(first.execute());
        QCOMPARE(first.fileName(), file);
        QCOMPARE(first.startFolder(), elsewhere);

        // The next run: the memory file brings the folder back, ahead of the firmware folder.
        OpenFileDialog next(nullptr);
        next.setInitialDir(firmware);
        next.setMemoryFile(memory);
        QCOMPARE(next.startFolder(), elsewhere);
        // A remembered folder that has gone gives way.
        QVERIFY(QDir(elsewhere).removeRecursively());
        QCOMPARE(next.startFolder(), firmware);
    }

    // Typed and accepted with Return while the name completer shows its list: the list goes with
    // the dialog, or it would sit over the confirmation and swallow the first click on it.
    void typedNameLeavesNoListBehind() {
        QTemporaryDir dir;
        const QString file = dir.filePath("io.hex");
        for (const QString& name : {file, dir.filePath("io2.hex")}) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Windows w;
        w.user().setFileFolder(dir.path().toStdString() + "/");
        QCompleter* completer = nullptr;
        QElapsedTimer typedAt;
        test::ModalAnswerer answerer;
        answerer.Try(mainControls::kFileDialog, [&](QWidget* d) {
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            if (name == nullptr) {
                return false;
            }
            completer = name->completer();
            if (completer == nullptr || !completer->popup()->isVisible()) {
                // Typed before the dialog had read its folder, the completer found nothing and
                // will not look again by itself: type again, as a person would.
                if (!typedAt.isValid() || typedAt.hasExpired(100)) {
                    name->clear();
                    QTest::keyClicks(name, "io");
                    typedAt.start();
                }
                return false;
            }
            name->setText(file);
            QTest::keyClick(name, Qt::Key_Return);
            return true;
        });
        const QString chosen = QString::fromStdString(w.user().chooseFile());
        QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(", ")));
        QCOMPARE(chosen, file);
        QVERIFY(!completer->popup()->isVisible());
    }

    void progressWindowControls() {
        Windows w;
        QCOMPARE(progressDialog()->windowTitle(), QString("Updating Firmware"));
        QCOMPARE(progressDialog()->size(), QSize(348, 212));  // with the phase line under the bar
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kPhase)->textFormat(),
                 Qt::PlainText);
        const Qt::WindowFlags flags = progressDialog()->windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updating...."));
        QVERIFY(control<QLabel>(progressDialog(), progressControls::kStatus)->font().bold());
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->font().pixelSize(),
                 13);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect)
                     ->font()
                     .pixelSize(),
                 21);
        QVERIFY(control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect)->wordWrap());
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect)->width(),
                 300);
        QCOMPARE(
            control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect)->parentWidget(),
            control<QWidget>(progressDialog(), progressControls::kPanel));
        QCOMPARE(control<QProgressBar>(progressDialog(), progressControls::kBar)->minimum(), 0);
        QCOMPARE(control<QProgressBar>(progressDialog(), progressControls::kBar)->maximum(), 100);
        QCOMPARE(control<QProgressBar>(progressDialog(), progressControls::kBar)->value(), 0);
        QCOMPARE(control<QPushButton>(progressDialog(), progressControls::kOk)->text(),
                 QString("&OK"));
        QVERIFY(!progressDialog()->isModal());
    }

    // The states an update puts the window in, through the procedures' user.
    void progressStates() {
        Windows w;
        QtUpdateUser& user = w.user();
        user.started({UpdateKind::Interface, 4096});
        QVERIFY(progressDialog()->isVisible());
        QVERIFY(!mainWindow()->isHidden());  // not modal: the main window stays usable
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Please wait"));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect)->text(),
                 QString("Do not disconnect"));
        QVERIFY(!control<QPushButton>(progressDialog(), progressControls::kOk)->isEnabled());
        user.progress({UpdatePhase::Erasing, 40, 123, 4080});
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Please wait"));
        QVERIFY(control<QLabel>(progressDialog(), progressControls::kPhase)
                    ->text()
                    .startsWith("Erasing: 40 of 123 pages  ·  "));
        user.progress({UpdatePhase::Writing, 640, 4096, 4400});
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updating"));
        QVERIFY(control<QLabel>(progressDialog(), progressControls::kPhase)
                    ->text()
                    .contains(" s left"));

        // Neither Escape nor a close request closes it; OK does, once enabled.
        QTest::keyClick(progressDialog(), Qt::Key_Escape);
        progressDialog()->close();
        QVERIFY(progressDialog()->isVisible());
        user.finished({false, "Writing the block at 0x01040 failed: no reply.", {}});
        QVERIFY(control<QProgressBar>(progressDialog(), progressControls::kBar)->isHidden());
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect)->text(),
                 QString("Writing the block at 0x01040 failed: no reply."));
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();
        QVERIFY(!progressDialog()->isVisible());
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updating failed"));

        // The next update shows the bar again, with its own texts.
        user.started({UpdateKind::Analyser, 5000});
        QVERIFY(control<QProgressBar>(progressDialog(), progressControls::kBar)->isVisible());
        QCOMPARE(control<QProgressBar>(progressDialog(), progressControls::kBar)->value(), 0);
        user.progress({UpdatePhase::Erasing, 0, 6, 2000});
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Erasing memory..."));
        user.progress({UpdatePhase::Writing, 0, 5000, 8000});
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updating. Please wait."));
        user.progress({UpdatePhase::WaitingForRestart, 4000, 12000, 30000});
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kPhase)
                     ->text()
                     .section("  ·  ", 0, 0),
                 QString("Waiting for the analyser to restart (up to 8 s)"));
        QVERIFY(control<QProgressBar>(progressDialog(), progressControls::kBar)->value() < 1000);
        user.finished({true,
                       {},
                       {},
                       "The analyser restarted with its new firmware.",
                       "You can disconnect MQ-418 now"});
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updated successfully"));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect)->text(),
                 QString("You can disconnect MQ-418 now"));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kPhase)->text(),
                 QString("The analyser restarted with its new firmware."));
        QCOMPARE(control<QProgressBar>(progressDialog(), progressControls::kBar)->value(), 1000);
        QVERIFY(control<QPushButton>(progressDialog(), progressControls::kOk)->isEnabled());
    }

    // The version the unit reports and the file's name are data: shown as the characters they
    // are, never as rich text, their control characters as escapes, in the confirmation and in
    // the progress window; a reason the core composed around them keeps them inert too. (A
    // reason of the program's own is its text, shown as it is.)
    void unitAndFileTextsArePlain_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("HTML") << QString("<h1>IO</h1><font color=red>2.15</font>")
                              << QString("<h1>IO</h1><font color=red>2.15</font>");
        QTest::newRow("ESC and BEL") << QString("IO\x1B[2J\x07") << QString("IO\\x1B[2J\\x07");
        QTest::newRow("line feed") << QString("IO\nFAKE") << QString("IO\\x0AFAKE");
    }
    void unitAndFileTextsArePlain() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Windows w;
        confirmDialog()->prepare(true, text, "/tmp/" + text + ".hex", text);
        for (const char* name : {confirmControls::kCurrentVersion, confirmControls::kFileLine,
                                 confirmControls::kOutsideNote}) {
            QCOMPARE(control<QLabel>(confirmDialog(), name)->textFormat(), Qt::PlainText);
        }
        QCOMPARE(control<QLabel>(confirmDialog(), confirmControls::kCurrentVersion)->text(),
                 "Input-output interface " + shown);
        QCOMPARE(control<QLabel>(confirmDialog(), confirmControls::kFileLine)->text(),
                 "/tmp/" + shown + ".hex");
        QtUpdateUser& user = w.user();
        user.started({UpdateKind::Interface, 64});
        // A reason too long for the large face: the line is set smaller and its tooltip holds it
        // whole, escaped as HTML.
        const QString reason = "Cannot read " + text +
                               ".hex: it was moved or deleted while the update ran; choose it "
                               "again and run Step 1 again, the interface keeps its firmware.";
        user.finished({false, reason.toStdString(), {}});
        auto* line = control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect);
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QCOMPARE(line->text(), reason);
        QVERIFY2(line->toolTip().contains(text.toHtmlEscaped()), qPrintable(line->toolTip()));
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();
        user.started({UpdateKind::Interface, 64});
        user.finished({true,
                       {},
                       text.toStdString(),
                       "The interface reports version " + text.toStdString() + ".",
                       "Next."});
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kNewVersion)->textFormat(),
                 Qt::PlainText);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kNewVersion)->text(), shown);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kPhase)->textFormat(),
                 Qt::PlainText);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kPhase)->text(),
                 "The interface reports version " + shown + ".");
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->textFormat(),
                 Qt::PlainText);
    }

    // The window's bar is the whole step in thousandths, drawn as the timeline works it out:
    // never full while a report still comes, full on success, hidden on failure.
    void barOverTheWholeStep() {
        Windows w;
        QtUpdateUser& user = w.user();
        auto* bar = control<QProgressBar>(progressDialog(), progressControls::kBar);
        user.started({UpdateKind::Interface, 4096});
        QCOMPARE(bar->maximum(), 1000);
        int last = 0;
        int64_t at = 0;
        user.progress({UpdatePhase::Switching, 0, 1, at});
        for (int64_t waited = 0; waited <= 4000; waited += 250) {
            user.progress({UpdatePhase::WaitingForLoader, waited, 4000, at + waited});
        }
        at = 4000;
        for (int page = 0; page <= 123; ++page) {
            user.progress({UpdatePhase::Erasing, page, 123, at += 2});
            QVERIFY(bar->value() >= last);
            last = bar->value();
        }
        for (int64_t sent = 0; sent <= 4096; sent += 64) {
            user.progress({UpdatePhase::Writing, sent, 4096, at += 2});
            QVERIFY(bar->value() >= last);
            last = bar->value();
        }
        // Written in full, yet the restart remains: the bar is not full.
        QVERIFY(last < 1000);
        user.progress({UpdatePhase::WaitingForRestart, 2000, 10000, at + 2000});
        QVERIFY(bar->value() >= last && bar->value() < 1000);
        user.finished({true, {}, "IO 2.15", "The interface reports version IO 2.15.", "Next."});
        QCOMPARE(bar->value(), 1000);
        user.started({UpdateKind::Interface, 4096});
        QCOMPARE(bar->value(), 0);
        user.finished({false, "Writing the block at 0x01040 failed: no reply.", {}});
        QVERIFY(bar->isHidden());
    }

    void busyCursor() {
        Windows w;
        QVERIFY(QApplication::overrideCursor() == nullptr);
        w.user().busy(true);
        w.user().busy(true);
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        w.user().busy(false);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(TestUpdateWindows)
#include "test_update_windows.moc"
