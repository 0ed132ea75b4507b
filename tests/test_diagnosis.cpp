// The connection's diagnosis as the core decides it, from facts made up for each case: every
// check's outcomes and fixes, the verdict, the hint on a unit that answers nothing (and when the
// update history makes an interrupted Step 1 its likely cause), the renderings; the units'
// probe against the simulated instrument; and the Linux probes' readings of logind's record,
// an access list and the udev rules folders.
#include <QtTest>
#include <functional>

#include "SystemProbes.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "diagnosis/DiagnosisChecks.h"
#include "diagnosis/LoaderHint.h"
#include "diagnosis/UnitProbes.h"

using namespace mq;

namespace {

using FactsChange = std::function<void(SystemFacts&)>;
using Records = std::vector<UpdateRecord>;

const char* const kPort = "usb1/1-1";

// The one USB port that every default unit and every attempt() record uses, so the healthy unit
// and a record match by port unless a case passes another port.
HidDeviceInfo unitDevice(const std::string& port = kPort, const std::string& usbSerial = "") {
    // The node path is fixed, and the expected texts of the "units" check and of the renderings
    // quote it. Port and USB serial are the two keys the loader hint matches history records by,
    // and the serial is empty unless a case gives one.
    HidDeviceInfo device{"/dev/hidraw3", "MQ-418"};
    device.port = port;
    device.serial = usbSerial;
    return device;
}

UpdateRecord attempt(const std::string& step, AttemptOutcome outcome,
                     const std::string& port = kPort, const std::string& usbSerial = "") {
    // Only a Failed attempt gets a reason, which the likely hint quotes in parentheses. The start
    // time carries seconds and milliseconds, while the expected finding of the interrupted-Step-1
    // row shows it only to the minute with "UTC".
    UpdateRecord record;
    record.started = "2026-12-13T20:24:09.123Z";
    record.program = "mq418";
    record.step = step;
    record.outcome = outcome;
    record.port = port;
    record.usbSerial = usbSerial;
    record.reason = outcome == AttemptOutcome::Failed ? "The MQ-418 did not answer." : "";
    return record;
}

// A PC where everything is as it should be: one unit, the rule, a seat, the daemon.
SystemFacts healthy() {
    SystemFacts facts;
    facts.programVersion = "1.4.0";
    facts.qtVersion = "6.4.2";
    facts.hidapiVersion = "0.13.1";
    facts.udevApplies = true;
    // Two folders, with the rule in the second. The "no rule" warning lists both joined by ", ",
    // and the "denied with the rule" finding quotes this folder.
    facts.ruleFolders = {"/etc/udev/rules.d", "/usr/lib/udev/rules.d"};
    facts.rules = {{"/usr/lib/udev/rules.d", "70-mq418-updater.rules"}};
    // A first member of false is what the "without a seat manager" row sets. Known::Yes with its
    // detail is the healthy seat.
    facts.seat = {true, Known::Yes, "seat0, session 2"};
    facts.udevDaemon = Known::Yes;
    UnitProbe unit;
    unit.device = unitDevice();
    // denied() later turns off mayOpen, rewrites the mode text and sets aclNamesUser to No in this
    // aggregate. The Windows rows reset it to {} as a whole.
    unit.node = {true, true, "crw-rw----+ root:root", Known::Yes, ""};
    // The openers were looked at and none were found; cases add processes or an unreadable count
    // to this list.
    unit.openers.checked = true;
    unit.opened = true;
    // An answer with this version and serial is what the "all well" row expects to see inside the
    // answers check's finding.
    unit.answered = true;
    unit.version = "IO 2.14";
    unit.serial = "MQ418-000123";
    facts.units = {unit};
    return facts;
}

// Every helper and lambda changes only units.front(), so each relies on healthy() having put
// exactly one unit in place. The unit becomes one the user may not open, so it is neither opened
// nor asked.
void denied(SystemFacts& facts) {
    UnitProbe& unit = facts.units.front();
    unit.node.mayOpen = false;
    unit.node.modeText = "crw------- root:root";
    unit.node.aclNamesUser = Known::No;
    unit.opened = false;
    unit.answered = false;
    unit.denied = true;
}

void silent(SystemFacts& facts) {
    // The unit stays opened but gives no answer. The silence text is what the renderings test
    // expects after "it answered nothing:".
    UnitProbe& unit = facts.units.front();
    unit.answered = false;
    unit.version.clear();
    unit.serial.clear();
    unit.silence = "the MQ-418 did not answer the version request within 2 s";
}

// A linear search by id that returns the first match. The pointer points into diagnosis.checks and
// is valid only while that diagnosis lives. A nullptr is what the "absent" level expects.
const DiagnosisCheck* checkOf(const Diagnosis& diagnosis, const QString& id) {
    for (const DiagnosisCheck& check : diagnosis.checks) {
        if (QString::fromStdString(check.id) == id) {
            return &check;
        }
    }
    return nullptr;
}

}  // namespace

// These declarations let the data tables carry a std::function, a vector of records and a device
// through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(FactsChange)
Q_DECLARE_METATYPE(Records)
Q_DECLARE_METATYPE(HidDeviceInfo)

class TestDiagnosis : public QObject {
    Q_OBJECT

  private slots:
    // Each case changes a healthy PC in one way and names the check that must show it: its
    // level ("absent": no such check), a text its finding or fix holds, and the verdict.
    void checks_data() {
        QTest::addColumn<FactsChange>("change");
        QTest::addColumn<QString>("checkId");
        QTest::addColumn<QString>("level");
        // "says" is matched as a substring of finding + " | " + fix, so one expected text can span
        // both parts, joined by " | ", as the row with two openers does.
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("verdict");
        // Two rows leave the PC untouched and check different ids of the same healthy diagnosis:
        // the answer and the versions line.
        QTest::newRow("all well") << FactsChange([](SystemFacts&) {}) << "answers"
                                  << "ok"
                                  << "interface IO 2.14, serial number MQ418-000123"
                                  << "updatable";
        QTest::newRow("the versions") << FactsChange([](SystemFacts&) {}) << "versions"
                                      << "ok"
                                      << "MQ-418 Updater 1.4.0, Qt 6.4.2, hidapi 0.13.1"
                                      << "updatable";
        QTest::newRow("no unit") << FactsChange([](SystemFacts& f) { f.units.clear(); }) << "units"
                                 << "problem"
                                 << "a charge-only cable carries no data"
                                 << "no-unit";
        // The units are cleared as well, since without the library no unit is listed. The problem
        // lands on the versions check, with an install command as its fix.
        QTest::newRow("the HID library missing") << FactsChange([](SystemFacts& f) {
            f.hidLibrary = false;
            f.hidapiVersion.clear();
            f.units.clear();
        }) << "versions"
                                                 << "problem"
                                                 << "sudo apt install libhidapi-hidraw0"
                                                 << "no-unit";
        // This row and the next make the same change but check two different checks of one
        // diagnosis. A denied node with no rule makes both the access check and the rule check
        // problems.
        QTest::newRow("denied, no rule: the rule's fix")
            << FactsChange([](SystemFacts& f) {
                   denied(f);
                   f.rules.clear();
               })
            << "access"
            << "problem"
            << "no udev rule names the MQ-418; its access list does not name this user"
            << "permission-denied";
        QTest::newRow("denied, no rule: the rule check is a problem")
            << FactsChange([](SystemFacts& f) {
                   denied(f);
                   f.rules.clear();
               })
            << "udev-rule"
            << "problem"
            << "Install the udev rule 70-mq418-updater.rules (sudo cmake --install build "
               "--component udev"
            << "permission-denied";
        // A missing rule alone only warns when the node still opens, and the verdict stays
        // updatable.
        QTest::newRow("no rule, yet the node opens: only a warning")
            << FactsChange([](SystemFacts& f) { f.rules.clear(); }) << "udev-rule"
            << "warning"
            << "no rule naming the MQ-418 in /etc/udev/rules.d, /usr/lib/udev/rules.d"
            << "updatable";
        // The rule is present but the node is still denied, so the fix is to reload the rules. The
        // next row checks that the finding names the rule's file and folder.
        QTest::newRow("denied with the rule: udev has not applied it")
            << FactsChange(denied) << "access"
            << "problem"
            << "Have udev apply the rule to the node: sudo udevadm control --reload-rules"
            << "permission-denied";
        QTest::newRow("denied with the rule: where it is installed")
            << FactsChange(denied) << "access"
            << "problem"
            << "the rule is installed (70-mq418-updater.rules in /usr/lib/udev/rules.d)"
            << "permission-denied";
        // With no seat manager, a group-based rule is the fix offered instead.
        QTest::newRow("denied without a seat manager: a group rule")
            << FactsChange([](SystemFacts& f) {
                   denied(f);
                   f.seat = {false, Known::CannotTell, ""};
               })
            << "access"
            << "problem"
            << "MODE=\"0660\", GROUP=\"plugdev\""
            << "permission-denied";
        // A remote login makes the access fix say to log in at the PC. The next row shows the same
        // seat as only a seat warning when the node opens.
        QTest::newRow("denied from a remote login: log in at the seat")
            << FactsChange([](SystemFacts& f) {
                   denied(f);
                   f.seat = {true, Known::No, "this user's sessions (c1) are on no seat"};
               })
            << "access"
            << "problem"
            << "Log in at the PC itself"
            << "permission-denied";
        QTest::newRow("a remote login is a warning of the seat check")
            << FactsChange([](SystemFacts& f) {
                   f.seat = {true, Known::No, "this user's sessions (c1) are on no seat"};
               })
            << "seat"
            << "warning"
            << "(this user's sessions (c1) are on no seat)"
            << "updatable";
        // "cannot tell: " followed by the detail is the expected wording when the seat is
        // CannotTell.
        QTest::newRow("the seat cannot be told") << FactsChange([](SystemFacts& f) {
            f.seat = {true, Known::CannotTell, "logind's record cannot be read"};
        }) << "seat"
                                                 << "warning"
                                                 << "cannot tell: logind's record cannot be read"
                                                 << "updatable";
        // Without the udev daemon, the finding says the program polls every 1 s. This is only a
        // warning.
        QTest::newRow("no udev daemon: polling every second")
            << FactsChange([](SystemFacts& f) { f.udevDaemon = Known::No; }) << "udev-daemon"
            << "warning"
            << "looks for MQ-418s on the bus every 1 s"
            << "updatable";
        QTest::newRow("held by another program, which has the node open")
            << FactsChange([](SystemFacts& f) {
                   // The holder of the lock and the opener of the node are the same process
                   // (4242), and the finding names it twice: once as the holder, once as an
                   // opener.
                   UnitProbe& unit = f.units.front();
                   unit.opened = false;
                   unit.answered = false;
                   unit.busy = true;
                   unit.holder = {"mq418-updater", 4242};
                   unit.openers.processes = {{4242, "mq418-updater"}};
               })
            << "in-use"
            << "problem"
            << "another program holds it (mq418-updater, process 4242); its node is open in "
               "mq418-updater (process 4242)"
            << "unit-busy";
        // A held unit is never asked, so no answers check exists at all, rather than an answers
        // problem.
        QTest::newRow("held: its answer is not asked") << FactsChange([](SystemFacts& f) {
            f.units.front().opened = false;
            f.units.front().busy = true;
        }) << "answers"
                                                       << "absent"
                                                       << ""
                                                       << "unit-busy";
        // A foreign opener with the lock free only warns, and the verdict stays updatable.
        QTest::newRow("the lock free, the node open in another program")
            << FactsChange([](SystemFacts& f) {
                   f.units.front().openers.processes = {{77, "cat"}};
               })
            << "in-use"
            << "warning"
            << "no program holds its lock, but its node is open in cat (process 77)"
            << "updatable";
        QTest::newRow("the lock free, the node open in the window program")
            << FactsChange([](SystemFacts& f) {
                   // An opener with the program's own process name counts as ok, because that
                   // program takes the lock before it sends. The next row shows that adding a
                   // foreign opener turns this into a warning, and the fix names only the foreign
                   // one.
                   f.units.front().openers.processes = {{51, "mq418-updater"}};
               })
            << "in-use"
            << "ok"
            << "no other program holds it; its node is open in mq418-updater (process 51), "
               "which takes the unit's lock before it sends anything"
            << "updatable";
        QTest::newRow("the lock free, the node open in the window program and another")
            << FactsChange([](SystemFacts& f) {
                   f.units.front().openers.processes = {{51, "mq418-updater"}, {77, "cat"}};
               })
            << "in-use"
            << "warning"
            << "its node is open in mq418-updater (process 51), cat (process 77) | Close cat "
               "(process 77) before updating"
            << "updatable";
        // Processes that could not be looked at are only mentioned, and the check stays ok.
        QTest::newRow("other users' processes cannot be looked at")
            << FactsChange([](SystemFacts& f) { f.units.front().openers.unreadable = 3; })
            << "in-use"
            << "ok"
            << "no other program holds it; 3 processes of other users could not be looked at"
            << "updatable";
        // Silence with no history gives the hedged loader wording.
        QTest::newRow("silent: the loader is a possibility")
            << FactsChange(silent) << "answers"
            << "problem"
            << "It may be an interface left in its loader by an interrupted Step 1"
            << "unit-silent";
        QTest::newRow("silent after an interrupted Step 1: the likely cause")
            << FactsChange([](SystemFacts& f) {
                   silent(f);
                   // Records run oldest first, and the last one for this port is an interrupted
                   // interface step. That is why the hint is worded as "most likely".
                   f.history = {attempt("analyser", AttemptOutcome::Succeeded),
                                attempt("interface", AttemptOutcome::Interrupted)};
               })
            << "answers"
            << "problem"
            << "a Step 1 started 2026-12-13 20:24 UTC by mq418, was interrupted: its interface "
               "is most likely left in its loader"
            << "unit-silent";
        QTest::newRow("two units, the first held, the second answers")
            << FactsChange([](SystemFacts& f) {
                   // The second unit is a copy of the healthy one on another port and node. The
                   // first unit is held, but the second answers, so the verdict is updatable and
                   // the units check lists both in order.
                   UnitProbe second = f.units.front();
                   second.device = unitDevice("usb1/1-2");
                   second.device.path = "/dev/hidraw20";
                   f.units.front().busy = true;
                   f.units.front().opened = false;
                   f.units.push_back(second);
               })
            << "units"
            << "ok"
            << "2: /dev/hidraw3 (USB port usb1/1-1); /dev/hidraw20 (USB port usb1/1-2)"
            << "updatable";
        QTest::newRow("Windows: no udev checks") << FactsChange([](SystemFacts& f) {
            // With udevApplies false and an empty node, neither the udev-rule check nor the access
            // check is produced, and the unit still counts as updatable.
            f.udevApplies = false;
            f.units.front().node = {};
        }) << "udev-rule"
                                                 << "absent"
                                                 << ""
                                                 << "updatable";
        QTest::newRow("Windows: no node check") << FactsChange([](SystemFacts& f) {
            f.udevApplies = false;
            f.units.front().node = {};
        }) << "access"
                                                << "absent"
                                                << ""
                                                << "updatable";
    }
    void checks() {
        QFETCH(FactsChange, change);
        QFETCH(QString, checkId);
        QFETCH(QString, level);
        QFETCH(QString, says);
        QFETCH(QString, verdict);
        // Each row starts from a fresh healthy PC, applies its one change, and is diagnosed with
        // the command-line recovery wording.
        SystemFacts facts = healthy();
        change(facts);
        const Diagnosis diagnosis = diagnose(facts, kCommandLineRecovery);
        QCOMPARE(QString(verdictName(diagnosis.verdict)), verdict);
        // unitCanBeUpdated() must agree with the verdict: it is true only for "updatable".
        QCOMPARE(diagnosis.unitCanBeUpdated(), verdict == "updatable");
        const DiagnosisCheck* check = checkOf(diagnosis, checkId);
        if (level == "absent") {
            QVERIFY(check == nullptr);
            return;
        }
        QVERIFY2(check != nullptr, qPrintable(checkId));
        QCOMPARE(QString(levelName(check->level)), level);
        // The joined string is the same one the "says" column is searched in, and it is printed
        // when the match fails.
        const QString words = QString::fromStdString(check->finding + " | " + check->fix);
        QVERIFY2(words.contains(says), qPrintable(words));
        // Every problem says what to do about it.
        for (const DiagnosisCheck& each : diagnosis.checks) {
            QVERIFY2(each.level != CheckLevel::Problem || !each.fix.empty(),
                     qPrintable(QString::fromStdString(each.subject)));
        }
    }

    // The history's last attempt for the unit decides; the port decides which unit an attempt
    // was (its loader may report another USB serial string), the USB serial only without ports.
    void loaderHint_data() {
        QTest::addColumn<Records>("records");
        QTest::addColumn<HidDeviceInfo>("device");
        QTest::addColumn<bool>("likely");
        QTest::addColumn<QString>("says");
        // The device's USB serial is one that no record carries, so in the port-based rows a match
        // can come only from the port.
        const HidDeviceInfo loader = unitDevice(kPort, "LOADER-1");
        // The hedged text in full. Every row must also contain its closing recovery sentence,
        // whether the hint is likely or not.
        const QString maybe =
            "It may be an interface left in its loader by an interrupted Step "
            "1 (a closed laptop, a pulled cable): its loader answers no command, "
            "yet takes Step 1 again: mq418 update-interface FILE.hex brings the "
            "unit back.";
        QTest::newRow("no history") << Records{} << loader << false << maybe;
        // The record's USB serial differs from the device's, yet the shared port makes the
        // interrupted step the likely cause.
        QTest::newRow("an interrupted Step 1 on its port, another USB serial")
            << Records{attempt("interface", AttemptOutcome::Interrupted, kPort, "MQ418-000123")}
            << loader << true << "was interrupted: its interface is most likely left";
        QTest::newRow("a Step 1 that failed")
            << Records{attempt("interface", AttemptOutcome::Failed)} << loader << true
            << "failed (The MQ-418 did not answer): its interface is most likely";
        // The later record for the same port is what decides: its step is not the interface step,
        // so the hint is not likely.
        QTest::newRow("a later attempt found it running")
            << Records{attempt("interface", AttemptOutcome::Interrupted),
                       attempt("analyser", AttemptOutcome::Failed)}
            << loader << false << maybe;
        QTest::newRow("a Step 1 that succeeded")
            << Records{attempt("interface", AttemptOutcome::Succeeded)} << loader << false << maybe;
        QTest::newRow("a refused file leaves the interface as it was")
            << Records{attempt("interface", AttemptOutcome::Refused)} << loader << false << maybe;
        QTest::newRow("another port's interrupted Step 1")
            << Records{attempt("interface", AttemptOutcome::Interrupted, "usb1/1-2")} << loader
            << false << maybe;
        // The last record belongs to another port, so this unit's last attempt is still the
        // interrupted one.
        QTest::newRow("another unit's after this one's")
            << Records{attempt("interface", AttemptOutcome::Interrupted),
                       attempt("interface", AttemptOutcome::Succeeded, "usb1/1-2")}
            << loader << true << "most likely";
        // When neither side has a port, the USB serial decides: "SN-1" matches here, and the next
        // row's "SN-2" does not.
        QTest::newRow("no ports: the same USB serial")
            << Records{attempt("interface", AttemptOutcome::Interrupted, "", "SN-1")}
            << unitDevice("", "SN-1") << true << "most likely";
        QTest::newRow("no ports: another USB serial")
            << Records{attempt("interface", AttemptOutcome::Interrupted, "", "SN-2")}
            << unitDevice("", "SN-1") << false << maybe;
        // The device has no port, and the record's port field holds a node path. The expected
        // match is with the device's node /dev/hidraw3.
        QTest::newRow("no port known: the history's node")
            << Records{attempt("interface", AttemptOutcome::Interrupted, "/dev/hidraw3")}
            << unitDevice("") << true << "most likely";
    }
    void loaderHint() {
        QFETCH(Records, records);
        QFETCH(HidDeviceInfo, device);
        QFETCH(bool, likely);
        QFETCH(QString, says);
        const LoaderHint hint = mq::loaderHint(device, records);
        // likely() decides between the hedged and the assertive wording. The recovery sentence is
        // checked separately, because both wordings end with it.
        QCOMPARE(hint.likely(), likely);
        const QString text = QString::fromStdString(loaderHintText(hint, kCommandLineRecovery));
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY2(text.contains("mq418 update-interface FILE.hex brings the unit back."),
                 qPrintable(text));
    }

    // The lines a terminal shows, the JSON object of a check, the whole diagnosis's verdict.
    void renderings() {
        SystemFacts facts = healthy();
        silent(facts);
        const Diagnosis diagnosis = diagnose(facts, kCommandLineRecovery);
        const DiagnosisCheck* answers = checkOf(diagnosis, "answers");
        QVERIFY(answers != nullptr);
        const std::vector<std::string> lines = checkLines(*answers);
        // There are two lines: the finding and the fix. The level is padded to 9 columns
        // ("problem" plus 2 spaces), and the fix line is indented by 9 spaces so it lines up.
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(QString::fromStdString(lines[0]),
                 QString("problem  Answer from /dev/hidraw3: it answered nothing: the MQ-418 did "
                         "not answer the version request within 2 s"));
        QVERIFY(QString::fromStdString(lines[1]).startsWith("         Fix: It may be"));
        // The JSON of a check is expected to carry its type, level and node.
        const nlohmann::ordered_json object = checkJson(*answers);
        QCOMPARE(QString::fromStdString(object["type"]), QString("check"));
        QCOMPARE(QString::fromStdString(object["level"]), QString("problem"));
        QCOMPARE(QString::fromStdString(object["node"]), QString("/dev/hidraw3"));
        const nlohmann::ordered_json whole = diagnosisJson(diagnosis);
        QCOMPARE(whole["updatable"].get<bool>(), false);
        QCOMPARE(QString::fromStdString(whole["verdict"]), QString("unit-silent"));
        // Only the answers check is a problem in a silent but otherwise healthy PC, so the count
        // is 1, and the whole object lists every check.
        QCOMPARE(whole["problems"].get<int>(), 1);
        QCOMPARE(whole["checks"].size(), diagnosis.checks.size());
        const QString text = QString::fromStdString(diagnosisText(diagnosis));
        // The text opens with the program version line and closes with a summary tied to the
        // unit-silent verdict.
        QVERIFY(text.startsWith("ok       Program: MQ-418 Updater 1.4.0"));
        QVERIFY(text.endsWith("No MQ-418 answered: see the fix above.\n"));
    }

    // The probe opens each unit alone and asks only for its version and serial number: a unit
    // left in its loader answers nothing and is left as it was, not switched or erased.
    void probeOfTheSimulatedUnit_data() {
        QTest::addColumn<bool>("inLoader");
        QTest::newRow("running") << false;
        QTest::newRow("left in its loader") << true;
    }
    void probeOfTheSimulatedUnit() {
        QFETCH(bool, inLoader);
        // The rig supplies the simulated instrument and the link that probeUnits() opens it
        // through.
        test::TestRig rig;
        if (inLoader) {
            // The instrument is put into its loader before the probe, not during it.
            rig.instrument.loader.leaveInUpdateMode();
        }
        // The flash is copied beforehand, so the comparison after the probe shows it unchanged.
        const std::vector<uint8_t> flash = rig.instrument.loader.flash;
        const std::vector<UnitProbe> units = probeUnits(rig.link);
        QCOMPARE(units.size(), size_t(1));
        const UnitProbe& unit = units.front();
        // The unit opens in both cases; only the answer differs.
        QVERIFY(unit.opened);
        QCOMPARE(unit.answered, !inLoader);
        QCOMPARE(QString::fromStdString(unit.version), inLoader ? QString() : QString("IO 2.14"));
        QCOMPARE(QString::fromStdString(unit.serial),
                 inLoader ? QString() : QString("MQ418-000123"));
        QCOMPARE(QString::fromStdString(unit.silence),
                 inLoader ? QString("the MQ-418 did not answer the version request within 2 s")
                          : QString());
        // The probe leaves the mode as it found it. Exactly one command reaching the loader means
        // the version request was all that was sent.
        QCOMPARE(rig.instrument.loader.inUpdateMode(), inLoader);
        QVERIFY(rig.instrument.loader.flash == flash);
        QVERIFY(rig.instrument.loader.erasedPages.empty());
        QCOMPARE(rig.instrument.commandsInLoader, inLoader ? 1 : 0);
    }

#ifndef _WIN32
    // logind's record of this user: the active seat, a session on a seat that is not the
    // active one, sessions on no seat (SSH), no record at all.
    void seatOfTheUser_data() {
        QTest::addColumn<QString>("record");
        // onSeat travels as an int, and the rows cast Known to fill it.
        QTest::addColumn<int>("onSeat");
        QTest::addColumn<QString>("detail");
        // The record is KEY=VALUE lines. Only here does ACTIVE_SEATS name seat0, and only this row
        // is Yes.
        QTest::newRow("active on seat0")
            << "NAME=ann\nSESSIONS=2 c1\nSEATS=seat0\nACTIVE_SESSIONS=2\nACTIVE_SEATS=seat0\n"
            << int(Known::Yes) << "seat0, session 2";
        QTest::newRow("on seat0, another session active")
            << "NAME=ann\nSESSIONS=2\nSEATS=seat0\nACTIVE_SESSIONS=\nACTIVE_SEATS=\n"
            << int(Known::No) << "this user's session on seat0 is not the active one";
        // The session c1 has an empty SEATS, so its detail calls it a remote login.
        QTest::newRow("a remote login")
            << "NAME=ann\nSESSIONS=c1\nSEATS=\nACTIVE_SESSIONS=c1\nACTIVE_SEATS=\n"
            << int(Known::No) << "this user's sessions (c1) are on no seat: a remote";
        // An empty record is expected to give No with its own detail, not CannotTell.
        QTest::newRow("no record")
            << "" << int(Known::No) << "logind knows no session of this user";
    }
    void seatOfTheUser() {
        QFETCH(QString, record);
        QFETCH(int, onSeat);
        QFETCH(QString, detail);
        const SeatFacts seat = seatFromUserRecord(record.toStdString(), true);
        QCOMPARE(int(seat.onSeat), onSeat);
        // The detail is compared with startsWith, so the rows give only its beginning.
        QVERIFY2(QString::fromStdString(seat.detail).startsWith(detail),
                 qPrintable(QString::fromStdString(seat.detail)));
    }

    // The node's access list as the kernel keeps it: the owner, a named user with read and
    // write, one with read only, the group, the mask, others.
    void accessList() {
        // Each entry is 8 bytes: tag, permissions and id, written least significant byte first, 2
        // + 2 + 4.
        auto entry = [](uint16_t tag, uint16_t permissions, uint32_t id) {
            std::string bytes;
            for (int i = 0; i < 2; ++i)
                bytes += char((tag >> (8 * i)) & 0xFF);
            for (int i = 0; i < 2; ++i)
                bytes += char((permissions >> (8 * i)) & 0xFF);
            for (int i = 0; i < 4; ++i)
                bytes += char((id >> (8 * i)) & 0xFF);
            return bytes;
        };
        // The 4-byte header that goes in front of the entries.
        const std::string header("\x02\x00\x00\x00", 4);
        const std::string list = header + entry(0x01, 6, 0xFFFFFFFF) + entry(0x02, 6, 1000) +
                                 entry(0x02, 4, 1001) + entry(0x04, 0, 0xFFFFFFFF) +
                                 entry(0x10, 6, 0xFFFFFFFF) + entry(0x20, 0, 0xFFFFFFFF);
        QCOMPARE(aclGivesUser(list, 1000), Known::Yes);
        QCOMPARE(aclGivesUser(list, 1001), Known::No);
        // 1001 has permissions 4 and is No, and 1002 has no entry at all and is also No. Only
        // 1000, with 6, gets Yes.
        QCOMPARE(aclGivesUser(list, 1002), Known::No);
        // Dropping 3 bytes leaves the last entry 5 bytes long. A cut-off list is expected to give
        // CannotTell rather than a guess.
        QCOMPARE(aclGivesUser(list.substr(0, list.size() - 3), 1000), Known::CannotTell);
        // A header differing only in its first byte also gives CannotTell, even though its entry
        // alone would give 1000 a Yes.
        QCOMPARE(aclGivesUser(std::string("\x01\x00\x00\x00", 4) + entry(0x02, 6, 1000), 1000),
                 Known::CannotTell);
    }

    // The rules udev reads: a file in a folder it prefers hides one of the same name further
    // down (here an emptied copy switches the rule off), a mention in a comment names nothing.
    void rulesFolders() {
        // The temporary folder that all the rule files are written under.
        test::TempFiles temp;
        const std::string etc = temp.folder() + "/etc";
        const std::string lib = temp.folder() + "/lib";
        QVERIFY(QDir().mkpath(QString::fromStdString(etc)));
        QVERIFY(QDir().mkpath(QString::fromStdString(lib)));
        const std::string rule =
            "SUBSYSTEM==\"hidraw\", ATTRS{product}==\"MQ-418\", "
            "TAG+=\"uaccess\"\n";
        // A rule that names the unit's product, installed in the lower folder.
        temp.write("lib/70-mq418-updater.rules", rule);
        // The product appears only in a comment line, so this file must not count.
        temp.write("lib/71-other.rules", "# for the \"MQ-418\" see 70-mq418-updater.rules\n");
        temp.write("lib/99-bench.rules", rule);
        // An empty file of the same name in the preferred folder hides lib's 99-bench.rules, so
        // that rule counts for nothing.
        temp.write("etc/99-bench.rules", "");
        temp.write("etc/60-copy.rules", rule);
        // The folders are given preferred first. The "none" folder does not exist and is expected
        // to add nothing rather than fail.
        const std::vector<RuleFile> rules =
            rulesNamingTheAnalyser({etc, lib, temp.folder() + "/none"});
        // Only etc's 60-copy.rules and lib's 70-mq418-updater.rules remain, in that order.
        QCOMPARE(rules.size(), size_t(2));
        QCOMPARE(QString::fromStdString(rules[0].folder + "/" + rules[0].name),
                 QString::fromStdString(etc + "/60-copy.rules"));
        QCOMPARE(QString::fromStdString(rules[1].folder + "/" + rules[1].name),
                 QString::fromStdString(lib + "/70-mq418-updater.rules"));
    }
#endif
};

// A test main without a GUI, so the suite runs where no display is available.
QTEST_GUILESS_MAIN(TestDiagnosis)
#include "test_diagnosis.moc"
