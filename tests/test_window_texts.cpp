// What the window tells its user beside its own first lines, offscreen against the simulated
// instrument: the confirmation's facts of the unit and the file, and the refusal boxes of both
// updates with their reason and remedy, each beside what mq418 says for the same fault.
#include <zlib.h>

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "CliRun.h"
#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "ProgramWindows.h"
#include "SRecords.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "formats/TextFile.h"
#include "mainwindow/MainWindow.h"
#include "updatewindows/ConfirmUpdateDialog.h"

using namespace mq;
using namespace mq::names;

namespace {

// A Step 1 file: 128 bytes at 0x1000 and nothing else, in records of 16 bytes.
std::string interfaceFile() {
    const std::vector<uint8_t> bytes = test::rampBytes(128);
    std::vector<std::string> records;
    for (size_t at = 0; at < bytes.size(); at += 16) {
        records.push_back(test::dataRecord(
            uint16_t(0x1000 + at), {bytes.begin() + long(at), bytes.begin() + long(at) + 16}));
    }
    return test::hexFile(records);
}

// Sets the file's modification time to `when` (UTC).
bool setModified(const std::string& path, const QDateTime& when) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(when, QFileDevice::FileModificationTime);
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Runs the step with `path` chosen, answers what the run asks (the confirmation with
// No) and returns the boxes it showed, "\n" between lines as the box has them.
QStringList boxesOf(test::ProgramWindows& w, bool step1, const std::string& path) {
    test::ModalAnswerer answerer;
    // Step 1 takes a file given on the command line without its dialog, which offers only
    // files that exist.
    if (mainWindow()->commandLineFile().empty()) {
        answerer.chooseFile(q(path));
    }
    if (step1) {
        mainWindow()->runInterfaceUpdate();
    } else {
        mainWindow()->runAnalyserUpdate();
    }
    if (!waitForDevice()) {
        return {"the run did not end"};
    }
    QStringList boxes;
    for (const test::ShownMessage& box : w.rig.sink.shown) {
        boxes << q(box.text);
    }
    return boxes;
}

}  // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT
  private slots:
    // The confirmation names the unit as the panel read it and the file: its name, size and
    // date (UTC under the test's clock, which knows no time zone), and for a HEX file the
    // range and CRC-32 of what is sent (the same as "mq418 check" names), for a .mq418 file
    // its records. The lines fit the dialog above its buttons.
    void confirmationFacts_data() {
        QTest::addColumn<bool>("step1");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Step 1") << true << "Confirm input-output interface Update";
        QTest::newRow("Step 2") << false << "Confirm Firmware Update";
    }
    void confirmationFacts() {
        QFETCH(bool, step1);
        QFETCH(QString, caption);
        test::TempFiles files;
        const std::string content =
            step1 ? interfaceFile() : test::joined(test::shortFirmware(), "\r\n").toStdString();
        const std::string path = files.write(step1 ? "io.hex" : "fw.mq418", content);
        QVERIFY(setModified(path, QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30), Qt::UTC)));

        test::ProgramWindows w;
        mainWindow()->start();  // the panel reads the unit: the confirmation names it from there
        QVERIFY(waitForDevice());
        const int reportsBefore = int(w.rig.instrument.written().size());
        test::ModalAnswerer answerer;
        answerer.chooseFile(q(path));
        QString seenCaption, facts;
        bool fits = false;
        answerer.answer(confirmControls::kNo, [&](QWidget* dialog) {
            seenCaption = dialog->windowTitle();
            auto* label = control<QLabel>(confirmDialog(), confirmControls::kFacts);
            facts = label->isVisible() ? label->text() : QString();
            const QRect no =
                control<QPushButton>(confirmDialog(), confirmControls::kNo)->geometry();
            fits = dialog->rect().contains(label->geometry()) && dialog->rect().contains(no) &&
                   !no.intersects(label->geometry());
        });
        if (step1) {
            mainWindow()->runInterfaceUpdate();
        } else {
            mainWindow()->runAnalyserUpdate();
        }
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(seenCaption, caption);
        QVERIFY(fits);

        QStringList expected{"Unit: serial number MQ418-000123, interface version IO 2.14",
                             QString("File: %1, %2 bytes, modified 2024-02-29 13:45 UTC")
                                 .arg(step1 ? "io.hex" : "fw.mq418")
                                 .arg(content.size())};
        if (step1) {
            // What the blocks carry, from mq418's own description of the file.
            const test::CliRun check = test::runCli({"check", "--json", q(path)});
            QCOMPARE(check.exit, 0);
            const QJsonObject result = check.objects().last();
            const qint64 sentTo = result["sentTo"].toInteger();
            QVERIFY(sentTo >= 0x107F);
            std::vector<uint8_t> image(size_t(sentTo + 1 - 0x1000), 0);
            for (int i = 0; i < 128; ++i) {
                image[size_t(i)] = uint8_t(i + 1);
            }
            const auto crc = uint32_t(
                crc32(crc32(0L, Z_NULL, 0), image.data(), static_cast<uInt>(image.size())));
            QCOMPARE(result["crc32"].toString(), QString::asprintf("0x%08X", crc));
            expected << QString::asprintf("Writes 0x01000 to 0x%05llX, CRC-32 of the image sent ",
                                          static_cast<long long>(sentTo)) +
                            result["crc32"].toString();
        } else {
            expected << "Holds 5 S-records, each sent as one report";
        }
        QCOMPARE(facts.split('\n'), expected);
        // The facts come from what was read before: the run sent nothing of its own to ask.
        QCOMPARE(int(w.rig.instrument.written().size()), reportsBefore + (step1 ? 0 : 1));
    }

    // Each box the updates show before anything is sent: the window's own first line where it
    // has one, the reason and the remedy; and mq418 refusing the same file gives the same
    // reason and remedy. <file> stands for the file's full name.
    void refusalBoxes_data() {
        QTest::addColumn<bool>("step1");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");  // the box's first line; empty: the reason is first
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("remedy");  // how the box ends
        const QString nothingSent = "Nothing was sent to the MQ-418.";
        QTest::newRow("Step 1, .HEX")
            << true << "content"
            << "io.HEX"
            << "Unrecognizable file format."
            << "Step 1 takes an Intel HEX file, its name ending in \".hex\" in lower case"
            << nothingSent;
        QTest::newRow("Step 2, .MQ418")
            << false << "content"
            << "FW.MQ418"
            << "Unrecognizable file format."
            << "Step 2 takes a .mq418 file, its name ending in \".mq418\" in lower case"
            << nothingSent;
        QTest::newRow("Step 1, missing")
            << true << "missing"
            << "absent.hex"
            << ""
            << "<file> cannot be opened: it does not exist" << nothingSent;
        QTest::newRow("Step 1, a folder")
            << true << "folder"
            << "dir.hex"
            << ""
            << "<file> cannot be opened: it is a folder, not a file" << nothingSent;
        QTest::newRow("Step 1, too large")
            << true << "huge"
            << "big.hex"
            << ""
            << "<file> is larger than 64 MB: it is not a firmware file" << nothingSent;
        QTest::newRow("Step 1, a bad line")
            << true << "badline"
            << "io.hex"
            << ""
            << "Line 1 of <file> is not an Intel HEX record the interface can take: checksum"
            << nothingSent;
        QTest::newRow("Step 2, a bad line")
            << false << "badline"
            << "fw.mq418"
            << ""
            << "Line 2 of <file> is not a valid S-record: " << nothingSent;
        // Faults of the unit, which mq418 meets with the same core text: the window's alone.
        QTest::newRow("Step 1, no MQ-418")
            << true << "unplugged"
            << "io.hex"
            << "MQ-418 not connected."
            << "No MQ-418 found on the USB bus"
            << "connect it with its USB cable, switch it on and try again.";
        QTest::newRow("Step 2, node not permitted")
            << false << "denied"
            << "fw.mq418"
            << ""
            << "An MQ-418 is connected, but this user may not open its node /dev/hidraw3 "
               "(permission denied)"
            << "and plug the MQ-418 in again.";
    }
    void refusalBoxes() {
        QFETCH(bool, step1);
        QFETCH(QString, fault);
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, reason);
        QFETCH(QString, remedy);
        test::TempFiles files;
        std::string path = files.folder() + "/" + name.toStdString();
        if (fault == "content" || fault == "unplugged" || fault == "denied") {
            path = files.write(
                name.toStdString(),
                step1 ? interfaceFile() : test::joined(test::shortFirmware(), "\n").toStdString());
        } else if (fault == "folder") {
            QVERIFY(QDir().mkdir(q(path)));
        } else if (fault == "huge") {
            QFile(q(path)).open(QIODevice::WriteOnly);
            QVERIFY(QFile::resize(q(path), qint64(TextFile::kMaxSize) + 1));
        } else if (fault == "badline") {
            std::string text =
                step1 ? interfaceFile() : test::joined(test::shortFirmware(), "\n").toStdString();
            // The last digit of the first data line's checksum changed.
            const size_t line = step1 ? 0 : text.find('\n') + 1;
            const size_t end = text.find('\n', line) - 1;
            text[end] = text[end] == '0' ? '1' : '0';
            path = files.write(name.toStdString(), text);
        }
        reason.replace("<file>", q(path));

        test::ProgramWindows w;
        if (fault == "unplugged") {
            w.rig.instrument.unplug();
        } else if (fault == "denied") {
            for (sim::SimTransport::Entry& entry : w.rig.bus.entries()) {
                if (entry.instrument != nullptr) {
                    entry.openable = false;
                    entry.denied = true;
                }
            }
        }
        if (fault == "missing" || fault == "folder") {
            mainWindow()->setCommandLineFile(path);
        }
        const QStringList boxes = boxesOf(w, step1, path);
        QCOMPARE(boxes.size(), 1);
        const QString& box = boxes.first();
        if (!first.isEmpty()) {
            QVERIFY2(box.startsWith(first + "\n"), qPrintable(box));
        }
        QVERIFY2(box.contains(reason), qPrintable(box));
        QVERIFY2(box.endsWith(remedy), qPrintable(box));
        // Step 2 sets the unit's clock before it asks for the file; nothing else went out.
        const bool found = fault != "unplugged" && fault != "denied";
        QCOMPARE(w.rig.instrument.written().size(), size_t(!step1 && found ? 1 : 0));
        if (!found) {
            return;
        }
        QVERIFY2(box.contains(q(path)), qPrintable(box));  // the box names the file
        // mq418 judges the file before it looks for a unit: the same reason, the same remedy.
        const test::CliRun run =
            test::runCli({"--simulate", "--yes", "--json",
                          step1 ? "update-interface" : "update-analyser", q(path)});
        QCOMPARE(run.exit, 3);
        const QString said = run.objects().last()["reason"].toString();
        QVERIFY2(said.contains(reason), qPrintable(said));
        QVERIFY2(said.endsWith(remedy), qPrintable(said));
    }
};

QTEST_MAIN(TestWindowTexts)
#include "test_window_texts.moc"
