// Both updates against the simulated instrument with one fault struck at each point of the
// run where it can strike, and a second MQ-418 on the bus that is never chosen. Each case must
// end in a clear failure that says why, or in a true success (the unit holds the firmware),
// within a bound of virtual time, with nothing sent to the other unit; and once the fault is
// gone, running the update again must succeed. docs/fault-matrix.md lists the same cases.
#include <QtTest>

#include "HexRecords.h"
#include "SRecords.h"
#include "ScriptedUser.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "UpdateEnds.h"
#include "formats/IntelHex.h"
#include "formats/TextFile.h"
#include "update/AnalyserUpdate.h"
#include "update/InterfaceUpdate.h"

using namespace mq;

namespace {

// The longest a run may take, in virtual time, whatever the fault: the worst is a record
// unanswered six times (6 x 6 s and five pauses) after the erase, or the restart searches.
constexpr int64_t kBoundMs = 60000;

// The faults, each struck as the report numbered `at` (from 1) arrives.
enum class Fault {
    Silent,     // the instrument answers nothing from then on
    Hang,       // the firmware hangs: writes are taken whole, nothing is acted on or answered
    Vanish,     // unplugged: the report's write fails
    Short,      // this one write takes 64 of 65 bytes
    Garbage,    // the answer to this report comes garbled
    LateUnder,  // the answer to this report comes 5.9 s late, just under the reply time limit
    LateOver,   // the answer to this report comes 6.1 s late, just over it
    Refuse,     // the analyser refuses what this report asks (status 0 or 2, six times)
    SlowBack,   // the unit restarting with this report is off the bus for `restartMs`
    LateHang,   // a status report comes 300 ms after this one, which is not acted on: it hangs
    Unreadable,  // from this report on the unit's version is control characters, no text
};

struct Bus {
    test::TestRig rig;
    sim::SimInstrument other;  // listed after the chosen unit: an unpinned search would find it

    Bus() {
        rig.instrument.setClock(&rig.clock);
        other.setClock(&rig.clock);
        other.setNode(9);
        other.port = "usb1/1-2";  // plugged in beside the chosen unit
        other.setSerial("MQ418-000999");
        rig.bus.add({"", "MQ-418", true, &other});
    }

    // Strikes `fault` at report `at`; `restartMs` is how long a slow restart keeps the unit
    // away from when the report arrives.
    void strike(Fault fault, int at, int restartMs) {
        sim::SimInstrument& unit = rig.instrument;
        unit.onReceive = [this, &unit, fault, at, restartMs](int before) {
            if (before == at) {
                unit.replyDelayMs = 0;  // a late answer was one answer only
            }
            if (before != at - 1) {
                return;
            }
            switch (fault) {
                case Fault::Silent:
                    unit.setSilent(true);
                    break;
                case Fault::Hang:
                    unit.hangAfter(0);
                    break;
                case Fault::Vanish:
                    unit.unplug();
                    break;
                case Fault::Short:
                    unit.takeShortWrites(1);
                    break;
                case Fault::Garbage:
                    unit.garbleReplies(1);
                    break;
                case Fault::LateUnder:
                    unit.replyDelayMs = 5900;
                    break;
                case Fault::LateOver:
                    unit.replyDelayMs = 6100;
                    break;
                case Fault::Refuse:
                case Fault::SlowBack:
                    refuseOrSlow(fault, restartMs);
                    break;
                case Fault::LateHang: {
                    HidReport late{};
                    late[kStatusByte] = 1;
                    unit.replyDelayMs = 300;
                    unit.sendUnasked(late);
                    unit.hangAfter(0);
                    break;
                }
                case Fault::Unreadable:
                    unit.version = "\x1B[2J\x07";
                    break;
            }
        };
    }
    std::function<void(Fault, int)> refuseOrSlow;

    // Takes every fault away, as a person would by unplugging the unit and plugging it back.
    void heal() {
        sim::SimInstrument& unit = rig.instrument;
        unit.onReceive = nullptr;
        rig.clock.onSleep = nullptr;
        unit.setSilent(false);
        unit.recover();
        unit.replyDelayMs = 0;
        unit.restartMs = 1500;
        unit.version = "IO 2.14";
        unit.commandStatus.clear();
        unit.eraseStatus.clear();
        rig.clock.sleepMs(12000);  // any restart under way is over
        unit.unplug();
        unit.plug();
    }
};

// Step 2's file: a header, three data records and the termination record. Its reports: 1 the
// clock, 2 "*RS2", 3..8 the erases of sectors 2..7, 9..13 the records, 14 "*RS0", 15 the
// correction command, 16 the correction query.
const std::vector<std::string>& analyserLines() {
    static const std::vector<std::string> lines = test::shortFirmware();
    return lines;
}

// Step 1's file: 32-byte records from 0x1000 to 0x11E0. Its reports: 1 the mode command,
// 2..124 the erases of pages 4..126, 125..140 the blocks 0x1040..0x11C0 and 0x1000 (two
// halves each), 141 the closing command, 142 the version request of the restarted unit.
std::string interfaceFile() {
    std::vector<std::string> lines;
    for (uint16_t a = 0x1000; a <= 0x11E0; a += 32) {
        lines.push_back(test::dataRecord(a, test::rampBytes(32, static_cast<uint8_t>(a >> 3))));
    }
    return test::hexFile(lines);
}

void addRow(const char* name, Fault fault, int at, int restartMs, bool succeeds,
            const QString& reason) {
    QTest::newRow(name) << int(fault) << at << restartMs << succeeds << reason;
}

}  // namespace

class TestFaultMatrix : public QObject {
    Q_OBJECT
  private slots:
    void analyserUpdate_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("restartMs");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("reason");  // the start of the large line after a failure
        using F = Fault;
        const QString silent = "the MQ-418 did not answer within 6 s";
        const QString gone = "the MQ-418 did not take the report: it has left the USB bus";
        const QString missing = "the MQ-418 was not found on the USB bus";
        const QString shortWrite = "the MQ-418 took only 64 of 65 bytes of the report";
        const QString mode = "Entering the update mode failed: ";
        const QString erase = "Erasing sector 3 failed: ";
        const QString record = "Record 2 (line 2) failed: ";
        const QString restart = "Restarting the analyser failed: ";
        const QString correction = "The correction after the restart failed: ";
        const QString query = "The correction check after the restart failed: ";
        addRow("silent at *RS2", F::Silent, 2, 0, false, mode + silent);
        addRow("silent at an erase", F::Silent, 4, 0, false, erase + silent);
        addRow("silent at a record", F::Silent, 10, 0, false, record + silent);
        addRow("silent at *RS0", F::Silent, 14, 0, false, restart + silent);
        addRow("silent at the correction", F::Silent, 15, 0, false, correction + silent);
        addRow("silent at the query", F::Silent, 16, 0, false, query + silent);
        addRow("vanished at *RS2", F::Vanish, 2, 0, false, mode + gone);
        addRow("vanished at an erase", F::Vanish, 4, 0, false, erase + gone);
        addRow("vanished at a record", F::Vanish, 10, 0, false, record + gone);
        addRow("vanished at *RS0", F::Vanish, 14, 0, false, restart + gone);
        addRow("vanished at the correction", F::Vanish, 15, 0, false, correction + gone);
        addRow("vanished at the query", F::Vanish, 16, 0, false, query + gone);
        addRow("short write at *RS2", F::Short, 2, 0, false, mode + shortWrite);
        addRow("short write at an erase", F::Short, 4, 0, false, erase + shortWrite);
        addRow("short write at a record, sent again", F::Short, 10, 0, true, {});
        addRow("short write at *RS0", F::Short, 14, 0, false, restart + shortWrite);
        addRow("short write at the correction", F::Short, 15, 0, false, correction + shortWrite);
        addRow("short write at the query", F::Short, 16, 0, false, query + shortWrite);
        addRow("garbage answer to *RS2, not 0", F::Garbage, 2, 0, true, {});
        addRow("garbage answer to an erase", F::Garbage, 4, 0, false,
               erase + "the MQ-418 refused it");
        addRow("garbage answer to a record, sent again", F::Garbage, 10, 0, true, {});
        addRow("garbage answer to the query", F::Garbage, 16, 0, true, {});
        addRow("late answer to *RS2, in time", F::LateUnder, 2, 0, true, {});
        addRow("late answer to a record, in time", F::LateUnder, 10, 0, true, {});
        addRow("late answer to the query, in time", F::LateUnder, 16, 0, true, {});
        addRow("late answer to *RS2, too late", F::LateOver, 2, 0, false, mode + silent);
        addRow("late answer to a record, sent again", F::LateOver, 10, 0, true, {});
        addRow("late answer to *RS0, too late", F::LateOver, 14, 0, false, restart + silent);
        addRow("late answer to the query, too late", F::LateOver, 16, 0, false, query + silent);
        addRow("*RS2 refused", F::Refuse, 2, 0, false, mode + "the MQ-418 refused it");
        addRow("an erase refused", F::Refuse, 4, 0, false, erase + "the MQ-418 refused it");
        addRow("a record refused six times", F::Refuse, 10, 0, false,
               record + "the MQ-418 refused it 6 times");
        addRow("*RS0 refused", F::Refuse, 14, 0, false, restart + "the MQ-418 refused it");
        addRow("restart 8 s over the pause", F::SlowBack, 14, 20000, true, {});
        addRow("restart 13 s over the pause", F::SlowBack, 14, 25000, false,
               "The MQ-418 did not come back after its restart: " + missing);
    }
    void analyserUpdate() {
        QFETCH(int, fault);
        QFETCH(int, at);
        QFETCH(int, restartMs);
        QFETCH(bool, succeeds);
        QFETCH(QString, reason);
        Bus bus;
        sim::SimInstrument& unit = bus.rig.instrument;
        bus.refuseOrSlow = [&](Fault f, int awayMs) {
            if (f == Fault::SlowBack) {
                // Off the bus once "*RS0" is answered, back `awayMs` after it arrived.
                const int64_t backAt = bus.rig.clock.monotonicMs() + awayMs;
                bus.rig.clock.onSleep = [&unit, backAt](int64_t now) {
                    if (now < backAt && unit.present()) {
                        unit.unplug();
                    } else if (now >= backAt && !unit.present()) {
                        unit.plug();
                    }
                };
            } else if (at == 2 || at == 14) {
                unit.commandStatus[at == 2 ? "*RS2" : "*RS0"] = 0;
            } else if (at == 4) {
                unit.eraseStatus[3] = 0;
            } else {
                unit.analyser.refuseRecord(unit.analyser.accepted.size(), 6);
            }
        };
        bus.strike(Fault(fault), at, restartMs);
        test::TempFiles files;
        const std::string path =
            files.write("firmware.mq418", test::joined(analyserLines(), "\r\n").toStdString());
        int64_t longest = 0;  // virtual time of the longest run
        auto run = [&] {
            test::ScriptedUser user;
            user.files = {path};
            user.answers = {true};
            const int64_t start = bus.rig.clock.monotonicMs();
            const int outcome = test::endOf(runAnalyserUpdate(bus.rig.context, user, user));
            longest = std::max(longest, bus.rig.clock.monotonicMs() - start);
            return std::make_pair(outcome, user);
        };
        // A record sent again after its answer was lost is written twice, to the same place:
        // the memory holds the file all the same.
        auto trueSuccess = [&] {
            std::vector<std::vector<uint8_t>> accepted;
            for (const std::vector<uint8_t>& r : unit.analyser.accepted) {
                if (accepted.empty() || accepted.back() != r) {
                    accepted.push_back(r);
                }
            }
            const std::vector<std::vector<uint8_t>> tail(
                accepted.end() - std::min(accepted.size(), analyserLines().size()), accepted.end());
            std::vector<std::vector<uint8_t>> expected;
            for (const std::string& line : analyserLines()) {
                expected.push_back(test::recordOf(line));
            }
            return tail == expected && unit.analyser.corrected && !unit.analyser.updating();
        };

        const auto [outcome, user] = run();
        if (succeeds) {
            QCOMPARE(outcome, int(UpdateCause::Succeeded));
            QCOMPARE(user.status, std::string("Updated successfully"));
            QVERIFY(trueSuccess());
        } else {
            QCOMPARE(outcome, test::kBrokeOff);
            QCOMPARE(user.status, std::string("Updating failed"));
            QVERIFY2(QString::fromStdString(user.doNotDisconnect).startsWith(reason),
                     user.doNotDisconnect.c_str());
            QVERIFY(user.okEnabled && !user.waiting);
        }
        QVERIFY(bus.other.written().empty());
        QVERIFY(!bus.rig.link.held());
        QVERIFY2(longest <= kBoundMs, qPrintable(QString("%1 ms").arg(longest)));

        bus.heal();
        unit.analyser.corrected = false;
        const auto [again, retryUser] = run();
        QCOMPARE(again, int(UpdateCause::Succeeded));
        QVERIFY(trueSuccess());
        QVERIFY(bus.other.written().empty());
    }

    void interfaceUpdate_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("restartMs");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("reason");
        using F = Fault;
        const QString gone = "the MQ-418 did not take the report: it has left the USB bus";
        const QString shortWrite = "the MQ-418 took only 64 of 65 bytes of the report";
        const QString mode = "Switching the interface to its loader failed: ";
        const QString erase = "Erasing flash page 52 failed: ";
        const QString block = "Writing the block at 0x010C0 failed: ";
        const QString notBack = "The interface did not come back in its loader.";
        const QString noRestart = "The interface did not restart after the update";
        addRow("short write at the mode command", F::Short, 1, 1500, false, mode + shortWrite);
        addRow("vanished at the mode command", F::Vanish, 1, 1500, false, mode + gone);
        addRow("hung before the mode command", F::Hang, 1, 1500, false, noRestart);
        addRow("short write at an erase", F::Short, 50, 1500, false, erase + shortWrite);
        addRow("vanished at an erase", F::Vanish, 50, 1500, false, erase + gone);
        addRow("short write at a block", F::Short, 130, 1500, false, block + shortWrite);
        addRow("vanished at a block", F::Vanish, 130, 1500, false, block + gone);
        addRow("stops taking reports during the blocks", F::Hang, 100, 1500, false, noRestart);
        addRow("ignores the closing command", F::Hang, 141, 1500, false, noRestart);
        addRow("silent after its restart", F::Silent, 142, 1500, false, noRestart);
        // A garbled answer is no version; the next request reads the real one.
        addRow("garbage answer to the version request", F::Garbage, 142, 1500, true, {});
        addRow("late report after the closing command, then hung", F::LateHang, 141, 1500,
               false, noRestart);
        addRow("version of control characters after the update", F::Unreadable, 141, 1500,
               false, noRestart);
        addRow("late answer to the version request", F::LateUnder, 142, 1500, true, {});
        addRow("restart into the loader slower than the wait", F::SlowBack, 1, 5000, true, {});
        addRow("restart into the loader 11 s", F::SlowBack, 1, 11000, false, notBack);
        addRow("restart after the update slower than 10 s", F::SlowBack, 141, 10500, false,
               noRestart);
    }
    void interfaceUpdate() {
        QFETCH(int, fault);
        QFETCH(int, at);
        QFETCH(int, restartMs);
        QFETCH(bool, succeeds);
        QFETCH(QString, reason);
        Bus bus;
        sim::SimInstrument& unit = bus.rig.instrument;
        bus.refuseOrSlow = [&](Fault, int awayMs) { unit.restartMs = awayMs; };
        bus.strike(Fault(fault), at, restartMs);
        test::TempFiles files;
        const std::string path = files.write("io.hex", interfaceFile());
        const HexParseResult parsed = parseIntelHex(interfaceFile());
        QVERIFY(parsed.accepted());
        const HexImage& image = *parsed.image();
        int64_t longest = 0;  // virtual time of the longest run
        auto run = [&] {
            test::ScriptedUser user;
            user.answers = {true};
            const int64_t start = bus.rig.clock.monotonicMs();
            runInterfaceUpdate(bus.rig.context, user, user, {UpdateKind::Interface, path, {}});
            longest = std::max(longest, bus.rig.clock.monotonicMs() - start);
            return user;
        };
        const int completed = unit.loader.completed;
        auto trueSuccess = [&](int runs) {
            const std::vector<uint8_t>& flash = unit.loader.flash;
            return unit.loader.completed == completed + runs && !unit.loader.inUpdateMode() &&
                   std::equal(image.bytes.begin() + 0x1000, image.bytes.begin() + 0x1200,
                              flash.begin() + 0x1000) &&
                   unit.loader.writesToUnerased == 0;
        };

        const test::ScriptedUser user = run();
        if (succeeds) {
            QCOMPARE(user.status, std::string("Updated successfully"));
            QVERIFY(trueSuccess(1));
        } else {
            QCOMPARE(user.status, std::string("Updating failed"));
            QVERIFY2(QString::fromStdString(user.doNotDisconnect).startsWith(reason),
                     user.doNotDisconnect.c_str());
            QVERIFY(user.okEnabled && !user.waiting);
        }
        QVERIFY(bus.other.written().empty());
        QVERIFY(!bus.rig.link.held());
        QVERIFY2(longest <= kBoundMs, qPrintable(QString("%1 ms").arg(longest)));

        bus.heal();
        const int runs = unit.loader.completed - completed;
        const test::ScriptedUser retry = run();
        QCOMPARE(retry.status, std::string("Updated successfully"));
        QVERIFY(trueSuccess(runs + 1));
        QVERIFY(bus.other.written().empty());
    }
};

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "test_fault_matrix.moc"
