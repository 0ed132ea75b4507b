// Both updates with two analysers on the simulated bus. The unit being updated restarts during
// the run and comes back listed after the other one, where a search that took the first
// MQ-418 listed would find the other; or it does not come back at all; or its loader reports
// another USB serial string, or none, or the other has the same one. Every report of the
// run must reach the unit it began with, and none the other.
#include <QtTest>
#include <algorithm>

#include "HexRecords.h"
#include "SRecords.h"
#include "ScriptedUser.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "UpdateEnds.h"
#include "update/AnalyserUpdate.h"
#include "update/InterfaceUpdate.h"

using namespace mq;

namespace {

constexpr const char* kCorrection = "*I2A00F8004E900501B011B340100700188";
constexpr const char* kQuery = "*?I2A00F8010";

// The rig's analyser, the one the run finds first and updates, on port usb1/1-1; the other on
// port usb1/1-2 under node 9, listed after it until the updated one restarts.
struct TwoUnits {
    explicit TwoUnits(const QString& situation) {
        rig.instrument.setClock(&rig.clock);
        other.setNode(9);
        other.port = "usb1/1-2";
        other.version = "other";
        rig.bus.add({"", "MQ-418", true, &other});
        if (situation == "no port or serial") {
            rig.instrument.port.clear();
        }
        // What the updated unit's loader reports after the restart; the other unit's serial.
        if (situation.startsWith("loader") || situation.startsWith("other unit")) {
            rig.instrument.usbSerial = "SN-A";
            other.usbSerial = "SN-B";
        }
        if (situation == "loader with another serial") {
            rig.instrument.loaderUsbSerial = "LOADER-1";
        } else if (situation == "loader with no serial") {
            rig.instrument.loaderUsbSerial = "";
        } else if (situation == "other unit with the same serial") {
            other.usbSerial = "SN-A";
        }
        // Acts once the updated unit has restarted (its generation moved on).
        const int before = rig.instrument.generation();
        rig.clock.onSleep = [this, situation, before](int64_t) {
            if (rig.instrument.generation() == before || followed) {
                return;
            }
            followed = true;
            if (situation == "does not come back") {
                rig.instrument.unplug();
            } else {
                auto& entries = rig.bus.entries();
                std::stable_partition(entries.begin(), entries.end(), [this](const auto& e) {
                    return e.instrument != &rig.instrument;
                });
            }
        };
    }
    // The updated unit restarted while the run was on, and the situation was acted out.
    bool restarted() const { return followed; }

    test::TestRig rig;
    sim::SimInstrument other;
    test::ScriptedUser user;
    test::TempFiles files;
    bool followed = false;
};

}  // namespace

class TestSameUnit : public QObject {
    Q_OBJECT
  private slots:
    // Step 1: the interface restarts into its loader after the mode command.
    void interfaceUpdate_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("reports");  // what the updated unit received
        // The mode command, the erase reports, two blocks, the closing command and the version
        // request once the interface is back with its new firmware.
        QTest::newRow("comes back listed after the other")
            << "listed after"
            << "Updated successfully" << 1 + 123 + 2 * 2 + 1 + 1;
        // The port decides where it is known: a loader reporting another USB serial string,
        // or none, on the port its unit left is that unit; a unit on another port is another,
        // even with the same serial string.
        QTest::newRow("loader with another USB serial string")
            << "loader with another serial"
            << "Updated successfully" << 1 + 123 + 2 * 2 + 1 + 1;
        QTest::newRow("loader with no USB serial string")
            << "loader with no serial"
            << "Updated successfully" << 1 + 123 + 2 * 2 + 1 + 1;
        QTest::newRow("other unit with the same USB serial string")
            << "other unit with the same serial"
            << "Updated successfully" << 1 + 123 + 2 * 2 + 1 + 1;
        QTest::newRow("does not come back") << "does not come back"
                                            << "Updating failed" << 1;
        // Pinned to a unit it cannot tell from any other, the search after the restart fails.
        QTest::newRow("no port or serial to tell it by") << "no port or serial"
                                                         << "Updating failed" << 1;
    }
    void interfaceUpdate() {
        QFETCH(QString, situation);
        QFETCH(QString, status);
        QFETCH(int, reports);
        TwoUnits bus(situation);
        // One block at 0x1000 and one at 0x1040: two blocks of two reports each.
        const std::string path = bus.files.write(
            "io.hex", test::hexFile({test::dataRecord(0x1000, test::rampBytes(16)),
                                     test::dataRecord(0x1040, test::rampBytes(16, 0x40))}));
        bus.user.files = {path};
        bus.user.answers = {true};
        runInterfaceUpdate(bus.rig.context, bus.user, bus.user);

        QVERIFY(bus.restarted());
        QCOMPARE(QString::fromStdString(bus.user.status), status);
        QCOMPARE(int(bus.rig.instrument.written().size()), reports);
        QCOMPARE(bus.rig.instrument.loader.completed, status == "Updated successfully" ? 1 : 0);
        QVERIFY(bus.other.written().empty());
        QCOMPARE(bus.other.loader.completed, 0);
        QVERIFY(!bus.rig.link.pinned());
    }

    // Step 2: the analyser restarts after "*RS0"; the correction command and its query follow.
    void analyserUpdate_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("lastCommand");  // the last the updated unit received
        QTest::newRow("comes back listed after the other")
            << "listed after" << int(UpdateCause::Succeeded) << kQuery;
        QTest::newRow("does not come back") << "does not come back" << test::kBrokeOff << "*RS0";
        QTest::newRow("unplugged while the file is chosen") << "unplugged" << test::kBrokeOff << "";
        // The search before "*RS2" already fails: the run sends nothing after the clock.
        QTest::newRow("no port or serial to tell it by")
            << "no port or serial" << test::kBrokeOff << "";
    }
    void analyserUpdate() {
        QFETCH(QString, situation);
        QFETCH(int, outcome);
        QFETCH(QString, lastCommand);
        TwoUnits bus(situation);
        const std::string path = bus.files.write(
            "firmware.mq418", test::joined(test::shortFirmware(), "\r\n").toStdString());
        struct UnplugOnChoice : test::ScriptedUser {
            sim::SimInstrument* unit = nullptr;
            std::string chooseFile() override {
                if (unit != nullptr) {
                    unit->unplug();
                }
                return ScriptedUser::chooseFile();
            }
        } user;
        user.files = {path};
        user.answers = {true};
        if (situation == "unplugged") {
            user.unit = &bus.rig.instrument;
        }
        QCOMPARE(test::endOf(runAnalyserUpdate(bus.rig.context, user, user)), outcome);

        const std::vector<std::string>& commands = bus.rig.instrument.commands;
        QCOMPARE(QString::fromStdString(commands.empty() ? "" : commands.back()), lastCommand);
        QCOMPARE(bus.rig.instrument.analyser.corrected, lastCommand == kQuery);
        QVERIFY(bus.other.written().empty());
        QVERIFY(!bus.other.analyser.corrected);
        QVERIFY(!bus.rig.link.pinned());
    }
};

QTEST_GUILESS_MAIN(TestSameUnit)
#include "test_same_unit.moc"
