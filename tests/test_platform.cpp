// What the platform layer answers for the running program, checked against Qt's own answers:
// the program's file, the local time, a trace written with LF line ends only, and a firmware
// file in a folder named in non-Latin scripts opened through the core's narrow-string paths.
// The same checks hold on Linux and on Windows (where GetModuleFileNameW, localtime_s, a
// binary-mode trace and the UTF-8 process code page stand behind them).
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFile.h"
#include "SystemClock.h"
#include "formats/TextFile.h"
#include "protocol/ReportTrace.h"

using namespace mq;

class TestPlatform : public QObject {
    Q_OBJECT
  private slots:
    void programFileIsTheRunningProgram() {
        const QString file = QString::fromStdString(runningProgramFile());
        QVERIFY(!file.isEmpty());
        QCOMPARE(QFileInfo(file).canonicalFilePath(),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QVERIFY2(!file.contains('\\'), qPrintable(file));
    }

    void localTimeAgreesWithQt() {
        SystemClock clock;
        // Read between two of Qt's readings: a minute boundary between them shows as a gap.
        const QDateTime before = QDateTime::currentDateTime();
        const LocalDateTime now = clock.now();
        const QDateTime after = QDateTime::currentDateTime();
        const QDateTime ours(QDate(now.year, now.month, now.day),
                             QTime(now.hour, now.minute, now.second));
        QVERIFY2(ours >= before.addMSecs(-before.time().msec()) && ours <= after,
                 qPrintable(ours.toString(Qt::ISODate) + " outside " +
                            before.toString(Qt::ISODate) + " .. " + after.toString(Qt::ISODate)));
    }

    void traceLinesEndInLineFeedOnly() {
        QTemporaryDir dir;
        const QString path = dir.filePath("trace.txt");
        {
            ReportTrace trace;
            QVERIFY(trace.open(path.toStdString()));
            trace.note("first");
            HidReport report{};
            report[1] = 0x0A;  // a line feed among the report bytes changes nothing
            trace.written(report);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains('\r'));
        QCOMPARE(bytes.count('\n'), 2);
        QVERIFY(bytes.startsWith("# first\nW 000A00"));
    }

    void firmwareFileInAnyScript_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin-1") << QString("Año") << QString("interfaz é.hex");
        QTest::newRow("Cyrillic") << QString("Прошивка") << QString("интерфейс.hex");
        QTest::newRow("Greek and CJK") << QString("Υλικολογισμικό") << QString("固件.hex");
    }
    void firmwareFileInAnyScript() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(folder));
        const QString path = dir.filePath(folder + "/" + name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(":00000001FF\r\n");
        file.close();
        // The program hands the core file names as UTF-8.
        TextFile text;
        QVERIFY2(text.open(path.toStdString()), text.problem().c_str());
        QCOMPARE(std::string(text.text()), std::string(":00000001FF\n"));
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
