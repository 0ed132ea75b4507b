// Step 1 against the simulated instrument with a scripted user and a virtual clock: the
// reports of whole runs and what the interface's flash holds after them, the block plan,
// every way out of the procedure, and the guards that keep other work off the link.

#include <QtTest>
#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "Fifo.h"
#include "HexRecords.h"
#include "ScriptedUser.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "formats/IntelHex.h"
#include "formats/TextFile.h"
#include "update/FirmwareCheck.h"
#include "update/InterfaceLoader.h"
#include "update/InterfaceUpdate.h"

using namespace mq;
using test::dataRecord;
using test::hexFile;
using test::hexRecord;
using test::rampBytes;

namespace {

const std::string kNotConnected = "MQ-418 not connected.";
const QString kNoEndRecord =
    "<folder>/io.hex has no end-of-file record: it may be cut short. "
    "Nothing was sent to the MQ-418.";
const QString kNoData =
    "<folder>/io.hex holds no data for the interface. Nothing was sent to the MQ-418.";

struct Step1 {
    test::TestRig rig;
    test::ScriptedUser user;
    test::TempFiles files;

    Step1() { rig.instrument.setClock(&rig.clock); }
    // The file the run is started with, as the command line gives it; empty: the dialog's.
    std::string file;
    UpdateOutcome outcome;

    void Run() { outcome = runInterfaceUpdate(rig.context, user, user, request()); }
    UpdateRequest request() const { return {UpdateKind::Interface, file, {}}; }
    std::vector<HidReport> written() const { return rig.instrument.written(); }
    const sim::SimLoader& loader() const { return rig.instrument.loader; }
    // "caption|text" of each message, the files' folder written as <folder>.
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const test::ShownMessage& m : rig.sink.shown) {
            std::string text = m.caption + "|" + m.text;
            const size_t at = text.find(files.folder());
            if (at != std::string::npos) {
                text.replace(at, files.folder().size(), "<folder>");
            }
            texts.push_back(text);
        }
        return texts;
    }
};

// 32-byte records every 64 bytes from 0x1000 to 0x1F80, then one at 0x1FE0: E = 0x2000.
std::vector<std::string> recordsEndingAt0x2000() {
    std::vector<std::string> lines;
    for (uint16_t a = 0x1000; a <= 0x1F80; a += 64) {
        lines.push_back(dataRecord(a, rampBytes(32, static_cast<uint8_t>(a >> 6))));
    }
    lines.push_back(dataRecord(0x1FE0, rampBytes(32, 0x80)));
    return lines;
}

std::string fileEndingAt0x2000() {
    return hexFile(recordsEndingAt0x2000());
}

// The records one a line, with no end-of-file record: a copy cut short.
std::string withoutEndRecord(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& r : records) {
        text += r + "\n";
    }
    return text;
}

// Four 16-byte records at 0x1000..0x1030: E = 0x1030.
std::string fileEndingAt0x1030() {
    std::vector<std::string> lines;
    for (uint16_t a = 0x1000; a <= 0x1030; a += 16) {
        lines.push_back(dataRecord(a, rampBytes(16, static_cast<uint8_t>(a))));
    }
    return hexFile(lines);
}

// The image Step 1 takes from the file at `path`; an empty one when the file is refused.
HexImage imageOf(const std::string& path) {
    TextFile file;
    if (file.open(path)) {
        const HexParseResult parsed = parseIntelHex(file.text());
        if (const HexImage* image = parsed.image()) {
            return *image;
        }
    }
    return {};
}

// The block addresses the data reports carried, in order.
std::vector<uint32_t> blocksSent(const std::vector<HidReport>& reports) {
    std::vector<uint32_t> blocks;
    for (const HidReport& r : reports) {
        if (r[1] == loader::kFirstHalf) {
            blocks.push_back(r[2] | r[3] << 8 | r[4] << 16 | uint32_t(r[5]) << 24);
        }
    }
    return blocks;
}

std::vector<uint32_t> blockList(uint32_t from, uint32_t last) {
    std::vector<uint32_t> blocks;
    for (uint32_t b = from; b <= last; b += 64) {
        blocks.push_back(b);
    }
    blocks.push_back(0x1000);
    return blocks;
}

// The flash holds the image in every block sent, erased bytes elsewhere in pages 4..126.
// A user who counts how often the busy cursor was put on.
struct BusyCount : test::ScriptedUser {
    int busyOn = 0;
    void busy(bool on) override {
        busyOn += on ? 1 : 0;
        ScriptedUser::busy(on);
    }
};

// One way out of Step 1: how the run is set up (the file is a whole image ending at 0x2000 and
// the user says yes unless `arrange` changes that; false: the case cannot be made here) and what
// the user and the unit see.
struct WayOut {
    const char* name;
    std::function<bool(Step1&, BusyCount&)> arrange;
    QString message;  // "caption|text" of the box shown; empty: none
    bool progress;    // the progress window came up
    QString status;   // its last status line
    bool fileKept;    // the command-line file is offered again
    int reports;      // reports the unit received
    bool busy;        // the busy cursor was put on
    QString reason;   // the progress window's reason after a failure
};

const std::vector<WayOut>& waysOutOfStep1() {
    const QString refused = "Warning!|";
    const QString nothingSent = " Nothing was sent to the MQ-418.";
    const QString again = " The interface holds no whole firmware: run Step 1 again.";
    static const std::vector<WayOut> ways = {
        {"instrument not found",
         [](Step1& s, BusyCount&) { return s.rig.instrument.unplug(), true; },
         refused + QString(kNotConnected.c_str()) +
             "\nNo MQ-418 found on the USB bus: connect it with its USB cable, switch it on and "
             "try again.",
         false, "", true, 0, false, ""},
        {"wrong extension .HEX",
         [](Step1& s, BusyCount&) {
             s.file = s.files.write("io.HEX", fileEndingAt0x2000());
             return true;
         },
         refused +
             "Unrecognizable file format.\n<folder>/io.HEX: Step 1 takes an Intel HEX file, "
             "its name ending in \".hex\" in lower case." +
             nothingSent,
         false, "", false, 0, false, ""},
        {"file cannot be opened",
         [](Step1& s, BusyCount&) { return s.file = s.files.folder() + "/absent.hex", true; },
         refused + "<folder>/absent.hex cannot be opened: it does not exist." + nothingSent, false,
         "", false, 0, false, ""},
        {"a folder named .hex",
         [](Step1& s, BusyCount&) {
             s.file = s.files.folder() + "/dir.hex";
             return QDir().mkdir(QString::fromStdString(s.file));
         },
         refused + "<folder>/dir.hex cannot be opened: it is a folder, not a file." + nothingSent,
         false, "", false, 0, false, ""},
        {"a FIFO, which would block the reading",
         [](Step1& s, BusyCount&) {
             s.file = s.files.folder() + "/pipe.hex";
             return test::systemHasFifos() && test::makeFifo(s.file);
         },
         refused + "<folder>/pipe.hex cannot be opened: it is not a regular file." + nothingSent,
         false, "", false, 0, false, ""},
        {"file too large",
         [](Step1& s, BusyCount&) {
             return QFile::resize(QString::fromStdString(s.file), TextFile::kMaxSize + 1);
         },
         refused + "<folder>/io.hex is larger than 64 MB: it is not a firmware file." + nothingSent,
         false, "", false, 0, false, ""},
        {"checksum check fails",
         [](Step1& s, BusyCount&) {
             s.file = s.files.write("io.hex", ":0400000001020304F0\n");
             return true;
         },
         refused +
             "Line 1 of <folder>/io.hex is not an Intel HEX record the interface can take: "
             "checksum 0xF0, expected 0xF2." +
             nothingSent,
         false, "", false, 0, true, ""},
        {"no end-of-file record",
         [](Step1& s, BusyCount&) {
             std::vector<std::string> records = recordsEndingAt0x2000();
             records.resize(records.size() / 2);
             s.file = s.files.write("io.hex", withoutEndRecord(records));
             return true;
         },
         refused + kNoEndRecord, false, "", false, 0, true, ""},
        {"nothing stored in the image",
         [](Step1& s, BusyCount&) { return s.file = s.files.write("io.hex", hexFile({})), true; },
         refused + kNoData, false, "", false, 0, true, ""},
        {"confirmation declined",
         [](Step1&, BusyCount& user) { return user.answers = {false}, true; }, "", false, "", true,
         0, true, ""},
        {"mode command fails",
         [](Step1& s, BusyCount&) { return s.rig.instrument.takeShortWrites(1), true; }, "", true,
         "Updating failed", true, 1, true,
         "Switching the interface to its loader failed: the MQ-418 took only 64 of 65 bytes of "
         "the report. Nothing was erased: check the cable and run Step 1 again."},
        {"write fails during the erase reports",
         // gone at the tenth erase report
         [](Step1& s, BusyCount&) { return s.rig.instrument.vanishAfter(1 + 9), true; }, "", true,
         "Updating failed", true, 1 + 9, true,
         "Erasing flash page 13 failed: the MQ-418 did not take the report: it has left the USB "
         "bus." +
             again},
        {"write fails on a block",
         [](Step1& s, BusyCount&) { return s.rig.instrument.vanishAfter(1 + 123 + 2), true; }, "",
         true, "Updating failed", true, 1 + 123 + 2, true,
         "Writing the block at 0x01080 failed: the MQ-418 did not take the report: it has left "
         "the USB bus." +
             again},
        // Not taken, the closing command leaves the interface in its loader, which answers no
        // version request: the run cannot call that a success.
        {"closing command not taken",
         [](Step1& s, BusyCount&) { return s.rig.instrument.vanishAfter(1 + 123 + 130), true; }, "",
         true, "Updating failed", true, 1 + 123 + 130, true,
         "The interface did not restart after the update; unplug it, plug it in again and run "
         "Step 1 again."},
        {"slow restart into the loader (5 s)",
         [](Step1& s, BusyCount&) { return s.rig.instrument.restartMs = 5000, true; }, "", true,
         "Updated successfully", false, 256, true, ""},
        {"interface gone after its restart",
         [](Step1& s, BusyCount&) { return s.rig.instrument.restartMs = 10001, true; }, "", true,
         "Updating failed", true, 1, true,
         "The interface did not come back in its loader. Nothing was erased: unplug the MQ-418, "
         "plug it in again and run Step 1 again."},
        {"success", [](Step1&, BusyCount&) { return true; }, "", true, "Updated successfully",
         false, 256, true, ""},
    };
    return ways;
}

void checkFlash(const sim::SimLoader& loader, const HexImage& image,
                const std::vector<uint32_t>& blocks) {
    std::vector<uint8_t> expected(sim::SimLoader::kFlashSize, sim::SimLoader::kOldFirmware);
    std::fill(expected.begin() + 4 * 1024, expected.begin() + 127 * 1024, 0xFF);
    for (uint32_t b : blocks) {
        std::copy_n(image.bytes.begin() + b, 64, expected.begin() + b);
    }
    QVERIFY(loader.flash == expected);
    QCOMPARE(loader.writesToUnerased, 0);
}

}  // namespace

class TestInterfaceUpdate : public QObject {
    Q_OBJECT
  private slots:
    void wholeRunEndingAt0x2000() {
        Step1 s;
        const std::string path = s.files.write("io.hex", fileEndingAt0x2000());
        s.user.files = {path};
        s.user.answers = {true};
        s.rig.state.programFolder = "/opt/mq418/";
        // What the run does while only the mode command has gone out: the restart wait.
        std::vector<int64_t> restartWait;
        int64_t lastSleep = 0;
        s.rig.clock.onSleep = [&](int64_t now) {
            if (s.written().size() == 1) {
                restartWait.push_back(now - lastSleep);
            }
            lastSleep = now;
        };
        s.Run();

        const std::vector<HidReport> reports = s.written();
        QCOMPARE(reports.size(), size_t(256));
        // Updated only once the restarted interface answers its version request.
        QVERIFY(reports[255] == commandReport(op::kVersion));
        const HexImage image = imageOf(path);
        // The mode command, alone in a fresh buffer.
        HidReport mode{};
        mode[1] = 8;
        mode[7] = 1;
        QVERIFY(reports[0] == mode);
        // 123 erase reports, 4..126; nothing else set in them yet.
        for (int n = 4; n <= 126; ++n) {
            HidReport erase{};
            erase[1] = 4;
            erase[7] = static_cast<uint8_t>(n);
            QVERIFY2(reports[n - 3] == erase, qPrintable(QString::number(n)));
        }
        // 64 blocks from 0x1040 to 0x2000 (the last begins at E), then 0x1000.
        const std::vector<uint32_t> blocks = blockList(0x1040, 0x2000);
        QCOMPARE(blocksSent(reports), blocks);
        for (size_t k = 0; k < blocks.size(); ++k) {
            const HidReport& first = reports[124 + 2 * k];
            const HidReport& second = reports[125 + 2 * k];
            QCOMPARE(first[1], uint8_t(5));
            QCOMPARE(second[1], uint8_t(6));
            for (size_t i = 2; i <= 5; ++i) {
                QCOMPARE(second[i], first[i]);  // left as the first half set them
            }
            for (size_t i = 0; i < 32; ++i) {
                QCOMPARE(first[7 + i], image.bytes[blocks[k] + i]);
                QCOMPARE(second[7 + i], image.bytes[blocks[k] + 32 + i]);
            }
        }
        // The closing command keeps what the last block left around its flag.
        HidReport closing = reports[253];
        closing[1] = 8;
        closing[7] = 0;
        QVERIFY(reports[254] == closing);
        QCOMPARE(reports[254][2], uint8_t(0x00));
        QCOMPARE(reports[254][3], uint8_t(0x10));
        for (const HidReport& r : reports) {
            QCOMPARE(r[0], uint8_t(0));
            QCOMPARE(r[6], uint8_t(0));  // never set
            for (size_t i = 39; i < r.size(); ++i) {
                QCOMPARE(r[i], uint8_t(0));
            }
        }
        checkFlash(s.loader(), image, blocks);
        QCOMPARE(s.loader().completed, 1);

        // What the user saw.
        QCOMPARE(s.user.dialogFolder, std::string("/opt/mq418/VERSION/"));
        QCOMPARE(s.user.statusHistory,
                 (std::vector<std::string>{"Please wait", "Updating", "Updated successfully"}));
        QCOMPARE(s.user.doNotDisconnect,
                 std::string("Next, run Step 2 if you have an analyser file (.mq418); otherwise "
                             "you may disconnect the MQ-418."));
        QCOMPARE(s.user.phaseLine, std::string("The interface reports version IO 2.14."));
        QCOMPARE(s.user.version, std::string("IO 2.14"));
        using P = UpdatePhase;
        QCOMPARE(s.user.phases,
                 (std::vector<P>{P::Switching, P::WaitingForLoader, P::Erasing, P::Writing,
                                 P::Closing, P::WaitingForRestart, P::Checking}));
        QVERIFY(!s.user.fullBeforeTheEnd);
        QCOMPARE(s.user.bar.position(), s.user.bar.maximum());
        QCOMPARE(s.user.confirmNote, std::string());
        QCOMPARE(s.user.written.minimum(), 0);
        QCOMPARE(s.user.written.maximum(), 4096);
        QCOMPARE(s.user.steps, std::vector<int>(65, 64));
        QCOMPARE(s.user.written.position(), 4096);
        QVERIFY(s.user.okEnabled && s.user.barVisible && s.user.progressShown && !s.user.waiting);
        QVERIFY(s.rig.sink.shown.empty());
        QVERIFY(s.user.confirmKind == UpdateKind::Interface);
        QCOMPARE(s.user.confirmFile, path);
        // The restart wait: 4 s with nothing sent or searched meanwhile, told in quarter seconds.
        QCOMPARE(std::accumulate(restartWait.begin(), restartWait.end(), int64_t(0)),
                 int64_t(4000));
        QVERIFY(*std::max_element(restartWait.begin(), restartWait.end()) <= 250);
        // Every wait was heard of at least four times a second, on the procedure's clock.
        for (size_t i = 1; i < s.user.reports.size(); ++i) {
            QVERIFY(s.user.reports[i].atMs - s.user.reports[i - 1].atMs <= 250);
        }
        // Then the closing restart: a search every 250 ms until the interface is back, 1.5 s.
        QCOMPARE(s.rig.clock.slept, int64_t(4000 + 1500));
        QVERIFY(!s.rig.link.held());
    }

    // Below 0x1040 only the block at 0x1000 goes, and the bar ends full, also when E is below
    // 4096 and the range would be negative.
    void onlyTheFirstBlock_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("barMax");
        QTest::newRow("E = 0x1030") << QByteArray::fromStdString(fileEndingAt0x1030()) << 48;
        QTest::newRow("one byte at 0x1000: E = 0x1001")
            << QByteArray::fromStdString(hexFile({dataRecord(0x1000, {0x5A})})) << 1;
        // The record at 0x1000 begins at E and leaves it there: the range would have no width.
        QTest::newRow("E = 0x1000, data in its block")
            << QByteArray::fromStdString(hexFile(
                   {dataRecord(0x0FF0, rampBytes(16)), dataRecord(0x1000, rampBytes(16, 0x40))}))
            << 64;
    }
    void onlyTheFirstBlock() {
        QFETCH(QByteArray, file);
        QFETCH(int, barMax);
        Step1 s;
        const std::string path = s.files.write("io.hex", file.toStdString());
        s.file = path;
        s.user.answers = {true};
        s.Run();
        const std::vector<HidReport> reports = s.written();
        QCOMPARE(reports.size(), size_t(1 + 123 + 2 + 1 + 1));
        QCOMPARE(blocksSent(reports), std::vector<uint32_t>{0x1000});
        QCOMPARE(s.user.written.minimum(), 0);
        QCOMPARE(s.user.written.maximum(), barMax);
        QCOMPARE(s.user.steps, std::vector<int>{64});
        QCOMPARE(s.user.written.position(), barMax);  // full after its one step
        checkFlash(s.loader(), imageOf(path), {0x1000});
        QCOMPARE(s.user.status, std::string("Updated successfully"));
        QCOMPARE(s.user.dialogShown, 0);
        QVERIFY(fileSpent(s.outcome.cause));
    }

    // A common tool's 43-byte records: the last begins at E and runs into the next block.
    void storedDataPastTheBlockOfE() {
        Step1 s;
        QFile fixture(QString(MQ_HEX_FIXTURES) + "/records43.hex");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const std::string path = s.files.write("io.hex", fixture.readAll().toStdString());
        s.user.files = {path};
        s.user.answers = {true};
        s.Run();
        const std::vector<uint32_t> blocks = blockList(0x1040, 0x1100);
        QCOMPARE(blocksSent(s.written()), blocks);
        const HexImage image = imageOf(path);
        checkFlash(s.loader(), image, blocks);
        QCOMPARE(s.loader().flash[0x1101], uint8_t('r'));  // the last stored byte arrived
        QCOMPARE(s.user.written.maximum(), 0x101);
        QCOMPARE(s.user.written.position(), 0x101);
    }

    // The file replaced on disk by a copy cut short while the confirmation is open: what is
    // sent is the image that was checked.
    void fileReplacedAfterTheCheck() {
        Step1 s;
        const std::string path = s.files.write("io.hex", fileEndingAt0x2000());
        const HexImage checked = imageOf(path);
        struct Replacing : test::ScriptedUser {
            std::function<void()> onConfirm;
            bool confirm(const ConfirmRequest& request) override {
                onConfirm();
                return ScriptedUser::confirm(request);
            }
        };
        Replacing user;
        user.onConfirm = [&] {
            std::vector<std::string> records = recordsEndingAt0x2000();
            records.resize(records.size() / 2);
            s.files.write("io.hex", withoutEndRecord(records));
        };
        user.files = {path};
        user.answers = {true};
        runInterfaceUpdate(s.rig.context, user, user);
        QVERIFY(imageOf(path).bytes != checked.bytes);  // the file did change: it is refused now
        QCOMPARE(user.status, std::string("Updated successfully"));
        const std::vector<uint32_t> blocks = blockList(0x1040, 0x2000);
        QCOMPARE(blocksSent(s.written()), blocks);
        checkFlash(s.loader(), checked, blocks);
    }

    // A request that carries its file checked is sent as it was checked: the file is not read
    // again, even when it is gone from the disk by the time the run starts.
    void checkedRequestIsNotReadAgain() {
        Step1 s;
        const std::string path = s.files.write("io.hex", fileEndingAt0x2000());
        FirmwareCheck check = checkFirmwareFile(path, UpdateKind::Interface);
        QVERIFY(check.firmware() != nullptr);
        const HexImage image = check.firmware()->image;
        const UpdateRequest request{
            UpdateKind::Interface, path,
            std::make_shared<const CheckedFirmware>(std::move(*check.firmware()))};
        QVERIFY(QFile::remove(QString::fromStdString(path)));
        s.user.answers = {true};
        const UpdateOutcome outcome = runInterfaceUpdate(s.rig.context, s.user, s.user, request);
        QCOMPARE(outcome.cause, UpdateCause::Succeeded);
        QCOMPARE(s.user.dialogShown, 0);
        QCOMPARE(s.user.confirmations, 1);
        QVERIFY(s.rig.sink.shown.empty());
        const std::vector<uint32_t> blocks = blockList(0x1040, 0x2000);
        QCOMPARE(blocksSent(s.written()), blocks);
        checkFlash(s.loader(), image, blocks);
    }

    // How each way out is told to the caller: the cause mq418 turns into its exit code, and
    // the text and version the observer heard.
    void outcomeCauses_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("cause");
        QTest::newRow("no instrument") << "unplugged" << int(UpdateCause::NotFound);
        QTest::newRow("dialog cancelled") << "cancel" << int(UpdateCause::NoFile);
        QTest::newRow("wrong extension") << "upper" << int(UpdateCause::WrongName);
        QTest::newRow("file missing") << "missing" << int(UpdateCause::Unreadable);
        QTest::newRow("bad checksum") << "badsum" << int(UpdateCause::BadContent);
        QTest::newRow("confirmation declined") << "declined" << int(UpdateCause::Declined);
        QTest::newRow("mode command taken short") << "shortwrite" << int(UpdateCause::UnitSilent);
        QTest::newRow("no version from the answering interface")
            << "noversion" << int(UpdateCause::UnitRefused);
        QTest::newRow("success") << "ok" << int(UpdateCause::Succeeded);
    }
    void outcomeCauses() {
        QFETCH(QString, situation);
        QFETCH(int, cause);
        Step1 s;
        s.file = s.files.write("io.hex", fileEndingAt0x1030());
        s.user.answers = {situation != "declined"};
        if (situation == "unplugged") {
            s.rig.instrument.unplug();
        } else if (situation == "cancel") {
            s.file.clear();
            s.user.files = {""};
        } else if (situation == "upper") {
            s.file = s.files.write("io.HEX", fileEndingAt0x1030());
        } else if (situation == "missing") {
            s.file = s.files.folder() + "/absent.hex";
        } else if (situation == "badsum") {
            s.file = s.files.write("io.hex", ":0400000001020304F0\n");
        } else if (situation == "shortwrite") {
            s.rig.instrument.takeShortWrites(1);
        } else if (situation == "noversion") {
            s.rig.instrument.version.clear();
        }
        s.Run();
        QCOMPARE(int(s.outcome.cause), cause);
        const bool brokeOff = situation == "shortwrite" || situation == "noversion";
        QCOMPARE(transferBrokeOff(s.outcome.cause), brokeOff);
        if (brokeOff) {
            QCOMPARE(s.outcome.text, s.user.doNotDisconnect);
        } else if (situation == "ok") {
            QCOMPARE(s.outcome.version, s.user.version);
            QCOMPARE(s.outcome.text, "The interface reports version " + s.user.version + ".");
            QVERIFY(!s.outcome.next.empty());
        }
        QCOMPARE(fileSpent(s.outcome.cause), situation == "ok" || situation == "upper" ||
                                                 situation == "missing" || situation == "badsum");
    }

    void blockPlan_data() {
        QTest::addColumn<qlonglong>("end");
        QTest::addColumn<qlonglong>("lastStored");
        QTest::addColumn<qlonglong>("last");
        QTest::addColumn<int>("barMaximum");
        QTest::addColumn<int>("blocks");
        QTest::newRow("E = 0x2000") << 0x2000LL << 0x1FFFLL << 0x2000LL << 4096 << 65;
        QTest::newRow("E = 0x1030") << 0x1030LL << 0x103FLL << 0x1030LL << 48 << 1;
        QTest::newRow("E = 0x1040") << 0x1040LL << 0x104FLL << 0x1040LL << 64 << 2;
        QTest::newRow("data ends in the block of E")
            << 0x10D7LL << 0x10FFLL << 0x10D7LL << 0xD7 << 4;
        QTest::newRow("data past the block of E") << 0x10D7LL << 0x1101LL << 0x1101LL << 0x101 << 5;
        QTest::newRow("two 43-byte records") << 0x102BLL << 0x1055LL << 0x1055LL << 0x55 << 2;
        QTest::newRow("nothing stored, E = 0") << 0LL << -1LL << 0LL << 64 << 1;
        QTest::newRow("E = 4096") << 0x1000LL << -1LL << 0x1000LL << 64 << 1;
        QTest::newRow("E = 0x20000: no block past the image")
            << 0x20000LL << 0x1FFFFLL << 0x1FFFFLL << 0x1EFFF << 1984;
        QTest::newRow("E far beyond the image: up to the last stored byte")
            << 0xFFFF0010LL << 0x1FFFLL << 0x1FFFLL << 0xFFF << 64;
        QTest::newRow("E past the image, nothing stored") << 0x30010LL << -1LL << -1LL << 64 << 1;
    }
    void blockPlan() {
        QFETCH(qlonglong, end);
        QFETCH(qlonglong, lastStored);
        QFETCH(qlonglong, last);
        QFETCH(int, barMaximum);
        QFETCH(int, blocks);
        const BlockPlan plan = planBlocks(end, lastStored);
        QCOMPARE(plan.last, int64_t(last));
        QCOMPARE(plan.barMaximum, barMaximum);
        QCOMPARE(plan.blocks, blocks);
        // The steps of 64 always fill the range.
        QVERIFY(int64_t(plan.blocks) * 64 >= plan.barMaximum);
    }

    void imageToTheEndOfTheArea() {
        Step1 s;
        std::vector<std::string> lines = {":020000040001F9"};
        lines.push_back(dataRecord(0xFFF0, rampBytes(16, 0x40)));  // up to 0x1FFFF
        lines.push_back(dataRecord(0xFFF1, rampBytes(16)));        // A + N = 0x20001: E only
        const std::string path = s.files.write("io.hex", hexFile(lines));
        s.user.files = {path};
        s.user.answers = {true};
        s.Run();
        const std::vector<uint32_t> sent = blocksSent(s.written());
        QCOMPARE(sent.size(), size_t(1984));
        QCOMPARE(sent[sent.size() - 2], uint32_t(0x1FFC0));
        QCOMPARE(s.loader().flash[0x1FFFF], uint8_t(0x4F));
        QCOMPARE(s.user.written.position(), s.user.written.maximum());
    }

    // A record far past the image raises E beyond it: the blocks stop with the stored data,
    // and the last flash page, which the update does not erase, receives nothing.
    void endPastTheImageStopsAtTheData() {
        Step1 s;
        std::vector<std::string> lines = recordsEndingAt0x2000();
        lines.push_back(test::hexRecord(4, 0, {0x00, 0x03}));
        lines.push_back(dataRecord(0x0000, rampBytes(16)));  // at 0x30000: E = 0x30010
        const std::string path = s.files.write("io.hex", hexFile(lines));
        s.user.files = {path};
        s.user.answers = {true};
        s.Run();
        QCOMPARE(s.user.status, std::string("Updated successfully"));
        const std::vector<uint32_t> blocks = blockList(0x1040, 0x1FC0);
        QCOMPARE(blocksSent(s.written()), blocks);
        checkFlash(s.loader(), imageOf(path), blocks);
        QCOMPARE(s.loader().writesToUnerased, 0);
        QCOMPARE(s.user.written.maximum(), 0xFFF);
        QCOMPARE(s.user.written.position(), s.user.written.maximum());
    }

    // Every way out: what the user sees, the file name kept or not, the progress window.
    // `reports`: the reports the instrument received (a failed write reaches nothing).
    void waysOut_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < waysOutOfStep1().size(); ++i) {
            QTest::newRow(waysOutOfStep1()[i].name) << int(i);
        }
    }
    void waysOut() {
        QFETCH(int, index);
        const WayOut& way = waysOutOfStep1()[index];
        Step1 s;
        BusyCount user;
        user.answers = {true};
        s.file = s.files.write("io.hex", fileEndingAt0x2000());
        if (!way.arrange(s, user)) {
            QSKIP("this system cannot make this case (no FIFOs in its file system)");
        }
        const UpdateOutcome outcome = runInterfaceUpdate(s.rig.context, user, user, s.request());

        const std::vector<std::string> shown = s.shown();
        QCOMPARE(shown.size(), size_t(way.message.isEmpty() ? 0 : 1));
        if (!way.message.isEmpty()) {
            QCOMPARE(QString::fromStdString(shown[0]), way.message);
        }
        QCOMPARE(user.progressShown, way.progress);
        QCOMPARE(QString::fromStdString(user.status), way.status);
        QCOMPARE(!fileSpent(outcome.cause), way.fileKept);
        QCOMPARE(int(s.written().size()), way.reports);
        QVERIFY(!user.waiting);  // restored on every way out
        QCOMPARE(user.busyOn > 0, way.busy);
        QCOMPARE(user.dialogShown, 0);
        if (way.status == "Updating failed") {
            QVERIFY(!user.barVisible);
            QVERIFY(user.okEnabled);
            QCOMPARE(QString::fromStdString(user.doNotDisconnect), way.reason);
            QCOMPARE(s.loader().completed, 0);  // no closing command after a failure
            QVERIFY(s.written().back()[1] != 8 || s.written().size() == 1);
        } else {
            QVERIFY(way.reason.isEmpty());
        }
        QVERIFY(!s.rig.link.held());
    }

    // Only a readable version earns Step 1 its success: a report the loader sends late and then
    // hangs, or a version reply that is empty, blank or holds control characters, is no answer,
    // and the run fails once the time for the interface to come back is up.
    void restartedInterfaceVersion_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("shown");
        const QByteArray normal = "IO 2.14";
        QTest::newRow("late status report, then the loader hangs")
            << "late" << normal << false << "";
        QTest::newRow("late zero report, then the loader hangs")
            << "latezero" << normal << false << "";
        QTest::newRow("late garbled report, then the loader hangs")
            << "lategarbled" << normal << false << "";
        QTest::newRow("empty version") << "ok" << QByteArray() << false << "";
        QTest::newRow("blank version") << "ok" << QByteArray("   ") << false << "";
        QTest::newRow("escape sequence") << "ok" << QByteArray("\x1B]0;x\x07IO") << false << "";
        QTest::newRow("line feed") << "ok" << QByteArray("IO\n2.14") << false << "";
        QTest::newRow("C1 control (Latin-1 0x9B)") << "ok"
                                                   << QByteArray(
                                                          "IO\x9B"
                                                          "2J")
                                                   << false << "";
        QTest::newRow("HTML is readable text")
            << "ok" << QByteArray("<b>IO</b> 2.14") << true << "<b>IO</b> 2.14";
        QTest::newRow("Latin-1 letter")
            << "ok" << QByteArray("IO 2.14 \xE9") << true << "IO 2.14 \u00e9";
        QTest::newRow("late status report, then the real version")
            << "latethenversion" << normal << true << "IO 2.14";
    }
    void restartedInterfaceVersion() {
        QFETCH(QString, situation);
        QFETCH(QByteArray, version);
        QFETCH(bool, succeeds);
        QFETCH(QString, shown);
        Step1 s;
        s.rig.instrument.version = version.toStdString();
        s.rig.instrument.replyDelayMs = 300;
        const int closing = 1 + 123 + 130 - 1;  // reports before the closing command
        s.rig.instrument.onReceive = [&](int before) {
            if (before != closing || situation == "ok") {
                return;
            }
            HidReport late{};
            late[kStatusByte] = situation == "latezero" ? 0 : 1;
            if (situation == "lategarbled") {
                s.rig.instrument.garbleReplies(1);
            }
            s.rig.instrument.sendUnasked(late);
            if (situation != "latethenversion") {
                s.rig.instrument.hangAfter(0);  // the closing command is not acted on
            }
        };
        s.file = s.files.write("io.hex", fileEndingAt0x2000());
        s.user.answers = {true};
        s.Run();
        QCOMPARE(QString::fromStdString(s.user.status),
                 succeeds ? QString("Updated successfully") : QString("Updating failed"));
        QCOMPARE(QString::fromStdString(s.user.version), shown);
        if (!succeeds) {
            QCOMPARE(QString::fromStdString(s.user.doNotDisconnect),
                     QString("The interface did not restart after the update; unplug it, plug it "
                             "in again and run Step 1 again."));
            // The version was asked for again and again until the time was up, not taken from
            // the first report that came.
            int requests = 0;
            for (const HidReport& r : s.written()) {
                requests += r[1] == kCommandReport && r[2] == op::kVersion ? 1 : 0;
            }
            QVERIFY2(requests > 1, qPrintable(QString::number(requests)));
        }
    }

    void cancelledDialogSendsNothing() {
        Step1 s;
        s.user.files = {""};
        s.Run();
        QCOMPARE(s.user.dialogShown, 1);
        QCOMPARE(s.user.confirmations, 0);
        QVERIFY(s.written().empty());
        QVERIFY(s.rig.sink.shown.empty());
        QVERIFY(!s.user.progressShown);
    }

    void extensionIsCaseSensitive_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow(".hex") << "io.hex" << true;
        QTest::newRow(".HEX") << "io.HEX" << false;
        QTest::newRow(".Hex") << "io.Hex" << false;
        QTest::newRow(".hex.bak") << "io.hex.bak" << false;
        QTest::newRow("just .hex") << ".hex" << true;
    }
    void extensionIsCaseSensitive() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        Step1 s;
        s.user.files = {s.files.write(name.toStdString(), fileEndingAt0x1030())};
        s.user.answers = {false};
        s.Run();
        QCOMPARE(s.user.confirmations, accepted ? 1 : 0);
        QCOMPARE(s.rig.sink.shown.empty(), accepted);
    }

    // After a declined confirmation the command-line file is taken again by the next start,
    // without the dialog.
    void declinedKeepsTheCommandLineFile() {
        Step1 s;
        const std::string path = s.files.write("io.hex", fileEndingAt0x1030());
        s.file = path;
        s.user.answers = {false, true};
        s.Run();
        QVERIFY(s.written().empty());
        QVERIFY(!fileSpent(s.outcome.cause));
        s.Run();
        QCOMPARE(s.user.dialogShown, 0);
        QCOMPARE(s.user.confirmations, 2);
        QCOMPARE(s.loader().completed, 1);
        QVERIFY(fileSpent(s.outcome.cause));
    }

    // A failed erase, OK, then a new Step 1 starts from the search: file, check, confirmation.
    void newStartAfterAFailure() {
        Step1 s;
        const std::string path = s.files.write("io.hex", fileEndingAt0x2000());
        s.user.files = {path, path};
        s.user.answers = {true, true};
        s.rig.clock.onSleep = [&](int64_t now) {
            if (now == 4000) {
                s.rig.instrument.takeShortWrites(1);  // after the restart: the first erase
            }
        };
        s.Run();
        QCOMPARE(s.user.status, std::string("Updating failed"));
        QCOMPARE(int(s.written().size()), 2);
        s.rig.clock.onSleep = nullptr;
        s.rig.clock.sleepMs(2000);  // the interface is back from its restart
        const int opens = s.rig.bus.openCount();
        s.rig.instrument.clearLog();
        s.Run();
        // The first search, the one after the restart into the loader, the one that finds the
        // updated interface back.
        QCOMPARE(s.rig.bus.openCount(), opens + 3);
        QCOMPARE(s.user.dialogShown, 2);
        QCOMPARE(s.user.confirmations, 2);
        QCOMPARE(s.user.statusHistory.back(), std::string("Updated successfully"));
        QVERIFY(s.user.barVisible);
        QCOMPARE(int(s.written().size()), 256);
    }

    // Files refused for what they hold, before the confirmation: a line that is no record the
    // interface takes, or records that would leave it erased with a partial or empty image.
    // The box names the file, the line where there is one, and the reason.
    void noEndOfFileRecord_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("says");
        const std::string twoRecords = withoutEndRecord(
            {dataRecord(0x1000, rampBytes(16)), dataRecord(0x1040, rampBytes(16, 0x80))});
        const QString line =
            "Line %1 of <folder>/io.hex is not an Intel HEX record the "
            "interface can take: %2. Nothing was sent to the MQ-418.";
        const std::string record = dataRecord(0x1000, rampBytes(16));
        QTest::newRow("wrong checksum on line 3, CRLF")
            << QByteArray::fromStdString(record + "\r\n" + record + "\r\n:0400000001020304F0\r\n" +
                                         test::kEndRecord + "\r\n")
            << line.arg(3).arg("checksum 0xF0, expected 0xF2");
        QTest::newRow("record type 03")
            << QByteArray::fromStdString(hexFile({record, hexRecord(3, 0, {0, 0, 0x10, 0})}))
            << line.arg(2).arg("record type 03 is not supported");
        QTest::newRow("a line longer than the reading buffer")
            << QByteArray::fromStdString(hexFile({dataRecord(0x1000, rampBytes(44))}))
            << line.arg(1).arg("it is longer than 98 characters");
        QTest::newRow("a blank line before the end record")
            << QByteArray::fromStdString(record + "\n\n" + test::kEndRecord + "\n")
            << line.arg(2).arg("it is empty");
        QTest::newRow("Ctrl-Z before the end record")
            << QByteArray::fromStdString(record + "\r\n\x1A" + test::kEndRecord + "\r\n")
            << kNoEndRecord;
        QTest::newRow("records without an end record")
            << QByteArray::fromStdString(twoRecords) << kNoEndRecord;
        QTest::newRow("empty file") << QByteArray() << kNoEndRecord;
        QTest::newRow("nothing but the end record")
            << QByteArray::fromStdString(hexFile({})) << kNoData;
        QTest::newRow("data only below 0x1000")
            << QByteArray::fromStdString(hexFile({dataRecord(0x0FF0, rampBytes(16))})) << kNoData;
        QTest::newRow("data only after the end record")
            << QByteArray::fromStdString(test::kEndRecord + "\n" + twoRecords) << kNoData;
        QTest::newRow("a record running past the image")
            << QByteArray::fromStdString(
                   hexFile({":020000040001F9", dataRecord(0xFFF1, rampBytes(16))}))
            << kNoData;
    }
    void noEndOfFileRecord() {
        QFETCH(QByteArray, file);
        QFETCH(QString, says);
        Step1 s;
        const std::string path = s.files.write("io.hex", file.toStdString());
        s.file = path;
        s.user.answers = {true};
        s.Run();
        QCOMPARE(s.shown(), std::vector<std::string>{"Warning!|" + says.toStdString()});
        QCOMPARE(s.rig.sink.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(s.user.confirmations, 0);
        QVERIFY(s.written().empty());
        QVERIFY(!s.user.progressShown);
        QVERIFY(!s.user.waiting);
        QVERIFY(fileSpent(s.outcome.cause));
        QVERIFY(!s.rig.link.held());
    }

    // While one update runs, a second start is refused and the link is held.
    // Data the interface's area cannot hold is not written; the confirmation says how much.
    void dataOutsideTheAreaIsNamed_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("note");
        const std::string inside = dataRecord(0x1000, rampBytes(32));
        const QString note =
            "%1 of the file %2 outside the interface's area (0x01000 to 0x1FFFF) and will not "
            "be written.";
        QTest::newRow("all inside") << QByteArray::fromStdString(hexFile({inside})) << QString();
        QTest::newRow("below 0x1000, the loader's own")
            << QByteArray::fromStdString(hexFile({dataRecord(0x0FF0, rampBytes(16)), inside}))
            << note.arg("16 bytes", "lie");
        QTest::newRow("above 0x1FFFF")
            << QByteArray::fromStdString(
                   hexFile({inside, hexRecord(4, 0, {0x00, 0x02}), dataRecord(0x0000, {0x77})}))
            << note.arg("1 byte", "lies");
        QTest::newRow("a record across the end of the area, dropped whole")
            << QByteArray::fromStdString(hexFile({inside, hexRecord(4, 0, {0x00, 0x01}),
                                                  dataRecord(0xFFF8, rampBytes(16, 0x90))}))
            << note.arg("16 bytes", "lie");
    }
    void dataOutsideTheAreaIsNamed() {
        QFETCH(QByteArray, file);
        QFETCH(QString, note);
        Step1 s;
        s.file = s.files.write("io.hex", file.toStdString());
        s.user.answers = {true};
        s.Run();
        QCOMPARE(QString::fromStdString(s.user.confirmNote), note);
        QCOMPARE(s.user.status, std::string("Updated successfully"));
        // Only the block at 0x1000 was written (the image holds zeros after the record); the
        // flash elsewhere is as it was, or erased.
        std::vector<uint8_t> expected(sim::SimLoader::kFlashSize, sim::SimLoader::kOldFirmware);
        std::fill(expected.begin() + 4 * 1024, expected.begin() + 127 * 1024, 0xFF);
        std::fill_n(expected.begin() + 0x1000, 64, 0);
        const std::vector<uint8_t> ramp = rampBytes(32);
        std::copy(ramp.begin(), ramp.end(), expected.begin() + 0x1000);
        QVERIFY(s.loader().flash == expected);
    }

    void secondStartRefused() {
        Step1 s;
        const std::string path = s.files.write("io.hex", fileEndingAt0x1030());
        s.user.files = {path};
        s.user.answers = {true};
        bool heldDuringWait = false;
        int nestedReports = -1;
        s.rig.clock.onSleep = [&](int64_t now) {
            if (now == 4000) {  // the end of the restart wait
                heldDuringWait = s.rig.link.held();
                const size_t before = s.written().size();
                test::ScriptedUser other;
                other.files = {path};
                other.answers = {true};
                runInterfaceUpdate(s.rig.context, other, other);
                nestedReports = int(s.written().size() - before);
                QCOMPARE(other.dialogShown, 0);
                QCOMPARE(other.confirmations, 0);
            }
        };
        s.Run();
        QVERIFY(heldDuringWait);
        QCOMPARE(nestedReports, 0);
        QCOMPARE(s.user.status, std::string("Updated successfully"));
        QVERIFY(!s.rig.link.held());
    }
};

QTEST_MAIN(TestInterfaceUpdate)
#include "test_interface_update.moc"
