// "Step 2: Update MQ-418" from the main window's button, with the program's real file
// dialog, confirmation dialog and progress window, offscreen, against the simulated instrument.
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "ModalAnswerer.h"
#include "ProgramWindows.h"
#include "SRecords.h"
#include "TestRig.h"
#include "app/TForm1.h"
#include "app/Windows.h"
#include "update/TConfUpgr.h"
#include "update/TUpdatingFORM.h"

using namespace mq;

namespace {
using Windows = test::ProgramWindows;
}  // namespace

class TestStep2Window : public QObject {
    Q_OBJECT
  private slots:
    void buttonRunsTheUpdate() {
        QTemporaryDir dir;
        const std::vector<std::string> lines = test::ShortFirmware();
        const QByteArray content = test::Joined(lines, "\r\n");
        const std::string path = test::WriteFile(dir, "firmware.mq418", content);
        Windows w;
        // While the run pumps, neither Step button can start another update.
        QList<bool> buttonsDuringRun;
        w.rig.pump.onPump = [&] {
            buttonsDuringRun << (Form1->ActualitzarConnector->isEnabled() ||
                                 Form1->ActualitzarKx52->isEnabled());
        };
        test::ModalAnswerer answerer;
        answerer.ChooseFile(QString::fromStdString(path));
        QString caption, versionTo, version;
        answerer.Answer("SI", [&](QWidget* d) {
            caption = d->windowTitle();
            versionTo = ConfUpgr->VersionTo->text();
            version = ConfUpgr->VersioActual->text();
        });
        QTest::mouseClick(Form1->ActualitzarKx52, Qt::LeftButton);

        QCOMPARE(answerer.Pending(), 0);
        QVERIFY(answerer.unexpected.isEmpty());
        QCOMPARE(caption, QString("Confirm Firmware Update"));
        QCOMPARE(version, QString());
        QCOMPARE(versionTo, QString::fromStdString(path));
        QVERIFY(!buttonsDuringRun.isEmpty());
        QVERIFY(!buttonsDuringRun.contains(true));
        QVERIFY(Form1->ActualitzarConnector->isEnabled() && Form1->ActualitzarKx52->isEnabled());

        std::vector<std::vector<uint8_t>> records;
        for (const std::string& line : lines) {
            records.push_back(test::RecordOf(line));
        }
        QCOMPARE(w.rig.instrument.analyser.accepted, records);
        QVERIFY(UpdatingFORM->isVisible());
        QCOMPARE(UpdatingFORM->Status->text(), QString("Updated successfully"));
        QCOMPARE(UpdatingFORM->DoNotDisconnect->text(), QString("You can disconnect MQ-418 now"));
        QCOMPARE(UpdatingFORM->Progres->maximum(), int(content.size()));
        QCOMPARE(UpdatingFORM->Progres->value(), int(content.size()));
        QVERIFY(UpdatingFORM->OutUpd->isEnabled());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        UpdatingFORM->OutUpd->click();
        QVERIFY(!UpdatingFORM->isVisible());
    }

    void refusedRecordShowsUpdatingFailed() {
        QTemporaryDir dir;
        const std::string path =
            test::WriteFile(dir, "firmware.mq418", test::Joined(test::ShortFirmware(), "\n"));
        Windows w;
        w.rig.instrument.analyser.RefuseRecord(1, 6);
        test::ModalAnswerer answerer;
        answerer.ChooseFile(QString::fromStdString(path));
        answerer.Answer("SI");
        Form1->ActualitzarKx52Click();
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(UpdatingFORM->Status->text(), QString("Updating failed"));
        QCOMPARE(UpdatingFORM->DoNotDisconnect->text(), QString("Do not disconnect"));
        QVERIFY(UpdatingFORM->Progres->isHidden());
        QVERIFY(UpdatingFORM->OutUpd->isEnabled());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void declinedLeavesOnlyTheClockSet() {
        QTemporaryDir dir;
        const std::string path =
            test::WriteFile(dir, "firmware.mq418", test::Joined(test::ShortFirmware(), "\n"));
        Windows w;
        test::ModalAnswerer answerer;
        answerer.ChooseFile(QString::fromStdString(path));
        answerer.Answer("NO");
        Form1->ActualitzarKx52Click();
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(w.rig.instrument.Written().size(), size_t(1));
        QCOMPARE(w.rig.instrument.analyser.clockSets, 1);
        QVERIFY(!UpdatingFORM->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(TestStep2Window)
#include "test_step2_window.moc"
