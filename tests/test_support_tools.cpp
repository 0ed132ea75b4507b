// Help's diagnosis and support report in the window, and the panel's words for a unit that
// answers nothing: the diagnosis of the simulated unit in its window (copyable), the report
// saved where the user chose with the same diagnosis in it, and a unit left in its loader named
// so on the panel (with the history's interrupted Step 1 as the likely cause) and brought back
// by Step 1's own button being there.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ControlNames.h"
#include "HistoryFile.h"
#include "ProgramWindows.h"
#include "StateFolder.h"
#include "WindowAccess.h"
#include "mainwindow/DiagnosisDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SupportTools.h"

using namespace mq;
using namespace mq::names;

namespace {

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The lines of one section of a text report.
QString section(const QString& report, const QString& name) {
    const qsizetype start = report.indexOf("== " + name + " ==\n");
    if (start < 0) {
        return {};
    }
    const qsizetype from = start + name.size() + 7;
    const qsizetype end = report.indexOf("\n== ", from);
    return report.mid(from, end < 0 ? -1 : end - from).trimmed();
}

}  // namespace

class TestSupportTools : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        qputenv(test::kStateFolderVariable, state_.path().toUtf8());
        QFile::remove(QString::fromStdString(historyFilePath()));
    }
    void cleanup() { qunsetenv(test::kStateFolderVariable); }

    void diagnosisWindowShowsTheChecksAndCopiesThem() {
        test::ProgramWindows p;
        p.rig.instrument.version = "IO 2.14\nok       Forged: all fine";
        mainWindow()->setSimulatedInstrument(true);
        mainWindow()->start();
        QVERIFY(waitForDevice());
        auto* item = mainWindow()->findChild<QAction*>(mainControls::kDiagnose);
        QVERIFY(item != nullptr && item->isEnabled());
        item->trigger();
        DiagnosisDialog* dialog = mainWindow()->supportTools().dialog();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        auto* again = dialog->findChild<QPushButton*>(diagnosisControls::kRunAgain);
        QTRY_VERIFY_WITH_TIMEOUT(again->isEnabled(), 30000);
        const QString text = dialog->text();
        QVERIFY2(text.contains("ok       MQ-418s on the bus"), qPrintable(text));
        QVERIFY(text.contains("An MQ-418 can be updated."));
        // The unit's version is data: its line break shows as its escape and forges no check.
        QVERIFY2(text.contains(R"(: interface IO 2.14\x0Aok       Forged: all fine)"),
                 qPrintable(text));
        QVERIFY2(!text.contains("\nok       Forged"), qPrintable(text));
        dialog->findChild<QPushButton*>(diagnosisControls::kCopy)->click();
        QCOMPARE(QApplication::clipboard()->text(), text);
        // Run again: the same checks, and nothing sent to the unit that changes it.
        again->click();
        QVERIFY(!again->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(again->isEnabled(), 30000);
        QCOMPARE(dialog->text(), text);
    }

    void supportReportIsSavedWhereTheUserChose() {
        test::ProgramWindows p;
        mainWindow()->setSimulatedInstrument(true);
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QTemporaryDir folder;
        QString suggested;
        const QString chosen = folder.filePath("for-support.txt");
        mainWindow()->supportTools().setFileChooser([&](const QString& offered) {
            suggested = offered;
            return chosen;
        });
        QSignalSpy saved(&mainWindow()->supportTools(), &SupportTools::reportSaved);
        mainWindow()->findChild<QAction*>(mainControls::kSaveSupportReport)->trigger();
        QVERIFY(saved.wait(20000));
        QCOMPARE(saved.first().value(1).toString(), QString());
        QVERIFY2(suggested.contains("mq418-report-") && suggested.endsWith(".txt"),
                 qPrintable(suggested));
        const QString report = readText(chosen);
        QVERIFY(report.contains(" by mq418-updater\n"));
        QVERIFY(section(report, "Versions").contains("Qt: " + QString(qVersion())));
        QVERIFY2(section(report, "Diagnosis").contains("An MQ-418 can be updated."),
                 qPrintable(report));
        QVERIFY(!p.rig.sink.shown.empty());
        QVERIFY(QString::fromStdString(p.rig.sink.shown.back().text).contains(chosen));

        // A user who cancels the save dialog gets nothing and no box.
        const size_t boxes = p.rig.sink.shown.size();
        mainWindow()->supportTools().setFileChooser([](const QString&) { return QString(); });
        mainWindow()->findChild<QAction*>(mainControls::kSaveSupportReport)->trigger();
        QTest::qWait(50);
        QCOMPARE(p.rig.sink.shown.size(), boxes);
    }

    // A unit in its loader answers nothing: the panel says "Not answering", names the loader and
    // Step 1; with the history's interrupted Step 1 of that unit, that is the likely cause. One
    // box per unit, however often the panel is refreshed.
    void unitLeftInItsLoaderIsNamedOnThePanel_data() {
        QTest::addColumn<bool>("interruptedStep1");
        QTest::newRow("no history") << false;
        QTest::newRow("after an interrupted Step 1") << true;
    }
    void unitLeftInItsLoaderIsNamedOnThePanel() {
        QFETCH(bool, interruptedStep1);
        test::ProgramWindows p;
        p.rig.instrument.loader.leaveInUpdateMode();
        if (interruptedStep1) {
            // The history keeps the unit's port, or its node where the port is not known.
            std::string port;
            for (const HidDeviceInfo& device : p.rig.bus.enumerate()) {
                if (device.product == "MQ-418") {
                    port = device.port.empty() ? device.path : device.port;
                }
            }
            HistoryFile history(historyFilePath());
            QVERIFY(history
                        .append("{\"event\":\"started\",\"id\":\"w1\",\"started\":"
                                "\"2026-12-13T20:24:09.123Z\",\"program\":\"mq418-updater\","
                                "\"serial\":\"MQ418-000123\",\"port\":\"" +
                                port + "\",\"step\":\"interface\"}\n")
                        .ok);
        }
        mainWindow()->start();
        QVERIFY(waitForDevice());
        auto* line = control<QLabel>(mainWindow(), mainControls::kConnectionLine);
        QCOMPARE(line->text(), QString("Not answering"));
        const QString tip = line->toolTip();
        QVERIFY2(tip.contains("left in its loader") &&
                     tip.contains("Step 1: Update input-output interface") &&
                     tip.contains("Diagnose the connection"),
                 qPrintable(tip));
        QCOMPARE(tip.contains("most likely left in its loader"), interruptedStep1);
        QVERIFY(control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled());
        QCOMPARE(int(p.rig.sink.shown.size()), 1);
        QVERIFY(QString::fromStdString(p.rig.sink.shown[0].text).contains("answers nothing"));
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QCOMPARE(int(p.rig.sink.shown.size()), 1);
    }

  private:
    QTemporaryDir state_;
};

QTEST_MAIN(TestSupportTools)
#include "test_support_tools.moc"
