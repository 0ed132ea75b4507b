// Whole runs of "Step 2: Update MQ-418" against the simulated instrument, with a scripted
// user and a virtual clock: the reports in their order, the retries, every way out, and what
// the progress window and the message boxes showed.

#include <QtTest>
#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

#include "Fifo.h"
#include "SRecords.h"
#include "ScriptedUser.h"
#include "TestRig.h"
#include "UpdateEnds.h"
#include "formats/TextFile.h"
#include "protocol/DeviceClock.h"
#include "update/AnalyserUpdate.h"
#include "update/FirmwareCheck.h"

using namespace mq;
using test::joined;
using test::shortFirmware;

namespace {

// Sent word for word after the analyser restarts. The expected report lists and the failure rows
// match against this exact text.
constexpr const char* kCorrection = "*I2A00F8004E900501B011B340100700188";
// The query sent after the correction. failures() sets the simulator's replies to it, keyed by
// this text.
constexpr const char* kQuery = "*?I2A00F8010";

// Builds the report expected for one record. It starts from the record command report and copies
// the record's bytes from kPayload on. A carriage return (13) goes right after the last byte. The
// record must end before the report does, leaving room for that byte.
HidReport recordReport(const std::vector<uint8_t>& record) {
    HidReport report = commandReport(op::kRecord);
    std::copy(record.begin(), record.end(), report.begin() + kPayload);
    report[kPayload + record.size()] = 13;
    return report;
}

// Turns each line into the record bytes the instrument should receive, in file order. The result
// is compared with the analyser's accepted records and with all records received.
std::vector<std::vector<uint8_t>> recordsOf(const std::vector<std::string>& lines) {
    std::vector<std::vector<uint8_t>> records;
    for (const std::string& line : lines) {
        records.push_back(test::recordOf(line));
    }
    return records;
}

// One run: the rig, the user, a folder for the file, and each sleep with the reports before it.
struct Run {
    // The clock hook logs each sleep as the time since the previous sleep, together with the
    // number of reports written so far. Because last starts at 0, the first entry is measured from
    // time 0.
    Run() {
        rig.clock.onSleep = [this](int64_t now) {
            sleeps.push_back({now - last, rig.instrument.written().size()});
            last = now;
        };
    }
    // How the run ended (test::endOf).
    int start(const QByteArray& content, const std::string& name = "firmware.mq418",
              bool answer = true) {
        path = test::writeFile(dir, name, content);
        user.files.push_back(path);
        user.answers.push_back(answer);
        return test::endOf(runAnalyserUpdate(rig.context, user, user));
    }
    // Each shown message becomes "caption|text", in the order shown. Example: "Warning!|MQ-418 not
    // connected.".
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const test::ShownMessage& m : rig.sink.shown) {
            texts.push_back(m.caption + "|" + m.text);
        }
        return texts;
    }
    // True when the simulator ever received exactly this command text.
    bool sent(const std::string& command) const {
        const auto& c = rig.instrument.commands;
        return std::find(c.begin(), c.end(), command) != c.end();
    }
    struct Sleep {
        int64_t ms;
        size_t reportsBefore;
    };
    test::TestRig rig;
    test::ScriptedUser user;
    QTemporaryDir dir;
    std::string path;
    std::vector<Sleep> sleeps;
    // The clock time of the previous sleep, from which the next sleep's length is measured.
    int64_t last = 0;
};

const std::string kNotConnected = "Warning!|MQ-418 not connected.";

}  // namespace

class TestAnalyserUpdate : public QObject {
    Q_OBJECT
  private slots:
    // The whole sequence, compared exactly: the clock, "*RS2", six erases of sectors 2 to 7, one
    // report per line, "*RS0", the correction and the query. An equal list means no retry and no
    // extra report was sent.
    void shortFileSendsEveryReportInOrder() {
        Run run;
        const std::vector<std::string> lines = shortFirmware();
        const QByteArray content = joined(lines, "\r\n");
        QCOMPARE(run.start(content), int(UpdateCause::Succeeded));

        std::vector<HidReport> expected = {clockReport(run.rig.clock.localNow),
                                           textReport(op::kCommand, "*RS2")};
        for (const char* sector : {"*FE2", "*FE3", "*FE4", "*FE5", "*FE6", "*FE7"}) {
            expected.push_back(textReport(op::kErase, sector));
        }
        for (const std::string& line : lines) {
            expected.push_back(recordReport(test::recordOf(line)));
        }
        expected.push_back(textReport(op::kCommand, "*RS0"));
        expected.push_back(textReport(op::kCommand, kCorrection));
        expected.push_back(textReport(op::kQuery, kQuery));
        QCOMPARE(run.rig.instrument.written(), expected);
        QCOMPARE(run.rig.instrument.analyser.accepted, recordsOf(lines));
        QCOMPARE(run.rig.instrument.analyser.restarts, 1);
        QVERIFY(run.rig.instrument.analyser.corrected);
        // A clean run shows no message box and releases the link.
        QVERIFY(run.rig.sink.shown.empty());
        QVERIFY(!run.rig.link.held());

        // The window as the run left it.
        const test::ScriptedUser& u = run.user;
        QCOMPARE(u.statusHistory,
                 (std::vector<std::string>{"Please wait", "Erasing memory...",
                                           "Updating. Please wait.", "Updated successfully"}));
        QCOMPARE(u.doNotDisconnect, std::string("You can disconnect MQ-418 now"));
        QVERIFY(u.progressShown && u.okEnabled && u.barVisible && !u.waiting);
        // The written counter is measured in file bytes, line ends included, so its maximum is the
        // file's size.
        QCOMPARE(u.written.maximum(), int(content.size()));
        QCOMPARE(u.written.position(), u.written.maximum());
        QCOMPARE(u.bar.position(), u.bar.maximum());  // the whole step: full once it succeeded
        QVERIFY(!u.fullBeforeTheEnd);
        // The user is asked to confirm once. The confirmation carries the analyser kind, the
        // file's path and an empty note.
        QCOMPARE(u.confirmations, 1);
        QVERIFY(u.confirmKind == UpdateKind::Analyser);
        QCOMPARE(u.confirmFile, run.path);
        QCOMPARE(u.confirmNote, std::string());
    }

    void waits() {
        Run run;
        QCOMPARE(run.start(joined(shortFirmware(), "\n")), int(UpdateCause::Succeeded));
        // 2 s after "*RS2" (2 reports out), 200 ms before the first record (8 out), then the
        // restart pause before the correction, nothing sent meanwhile; each in slices of at most
        // a quarter second, so the user hears of each wait as it runs.
        const size_t pauseAt = run.rig.instrument.written().size() - 2;  // before the correction
        std::map<size_t, int64_t> waited;
        for (const Run::Sleep& s : run.sleeps) {
            // No single sleep may exceed 250 ms, so the wait is cut into slices.
            QVERIFY(s.ms <= 250);
            waited[s.reportsBefore] += s.ms;
        }
        // The keys count the reports sent before each wait. Key 2 follows the clock and "*RS2";
        // key 8 follows the six erases as well. Since 2000 + 200 + 12000 makes the total of 14200
        // checked next, no other wait occurs.
        QCOMPARE(waited, (std::map<size_t, int64_t>{{2, 2000}, {8, 200}, {pauseAt, 12000}}));
        QCOMPARE(run.rig.clock.slept, int64_t(14200));
    }

    // Only the CR LF file fills the bar exactly. Each step counts line length + 2, while an LF
    // file has one byte less per line on disk. The Ctrl-Z tail and the blank lines add bytes to
    // the file that no step counts.
    void lineEndsGiveTheSameRecords_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("barEndsExactly");
        QTest::newRow("CR LF") << joined(shortFirmware(), "\r\n") << true;
        QTest::newRow("LF") << joined(shortFirmware(), "\n") << false;
        // Everything after the 0x1A byte is ignored, so the extra S9 line after it never reaches
        // the instrument: the records sent match the plain lines.
        QTest::newRow("Ctrl-Z tail") << joined(shortFirmware(), "\r\n") + "\x1AS9030000FC\r\n"
                                     << false;
        QTest::newRow("blank lines skipped")
            << "\r\n" + joined(shortFirmware(), "\r\n\r\n") + "\r\n"
            << false;
    }
    void lineEndsGiveTheSameRecords() {
        QFETCH(QByteArray, content);
        QFETCH(bool, barEndsExactly);
        Run run;
        QCOMPARE(run.start(content), int(UpdateCause::Succeeded));
        const std::vector<std::string> lines = shortFirmware();
        QCOMPARE(run.rig.instrument.records, recordsOf(lines));
        std::vector<int> steps;
        for (const std::string& line : lines) {
            // Each step is the line's length plus 2, whatever line ends the file actually uses.
            steps.push_back(int(line.size()) + 2);
        }
        QCOMPARE(run.user.steps, steps);
        QCOMPARE(run.user.written.maximum(), int(content.size()));
        const int total = std::accumulate(steps.begin(), steps.end(), 0);
        QCOMPARE(total == run.user.written.maximum(), barEndsExactly);
    }

    // With no record to send, the run would erase the analyser and report success: such a file
    // is refused as one with an incomplete line is, before the confirmation.
    void fileWithoutRecordsIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank lines only") << QByteArray("\r\n\n\r\n");
        // A 0x1A byte at the very start ends the file before its first line, though records follow
        // it.
        QTest::newRow("Ctrl-Z before the first record") << "\x1A" + joined(shortFirmware(), "\r\n");
    }
    void fileWithoutRecordsIsRefused() {
        QFETCH(QByteArray, content);
        Run run;
        QCOMPARE(run.start(content), int(UpdateCause::BadContent));
        // Only the clock report went out: the clock is set before the file is read, and nothing
        // else follows the refusal.
        QCOMPARE(run.rig.instrument.written(),
                 std::vector<HidReport>{clockReport(run.rig.clock.localNow)});
        QCOMPARE(run.boxes(),
                 std::vector<std::string>{"Warning!|" + run.path +
                                          " holds no records. Nothing was sent to the MQ-418."});
        QCOMPARE(run.rig.sink.shown.front().icon, MessageIcon::Warning);
        QCOMPARE(run.user.confirmations, 0);
        QVERIFY(!run.user.progressShown && !run.user.waiting);
        QVERIFY(!run.rig.link.held());
    }

    // An analyser that stops answering at any point of the transfer: every exchange then gets
    // status 0 once its reply time is up, and the run ends as failed with OK to close it.
    void silentAnalyser_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("lastCommand");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("reason");
        const QString nc = QString::fromStdString(kNotConnected);
        const QString silent = "the MQ-418 did not answer within 6 s.";
        QTest::newRow("from *RS2") << "start"
                                   << "*RS2" << QStringList{} << 0
                                   << "Entering the update mode failed: " + silent +
                                          " Nothing was erased; the MQ-418 keeps its firmware: "
                                          "check the cable and run Step 2 again.";
        // Of these rows, only the silent erase shows the not-connected box.
        QTest::newRow("from the first erase")
            << "erase"
            << "*FE2" << QStringList{nc} << 0
            << "Erasing sector 2 failed: " + silent +
                   " The analyser may be left without firmware: run Step 2 again.";
        // Six records arrive although the file has five: the unanswered first record is sent six
        // times, as often as a refused one.
        QTest::newRow("from the first record")
            << "records"
            << "*FE7" << QStringList{} << 6
            << "Record 1 (line 1) failed: " + silent +
                   " The analyser holds no whole firmware: run Step 2 again.";
        // All five records arrive once, and only "*RS0" goes unanswered.
        QTest::newRow("from *RS0") << "rs0"
                                   << "*RS0" << QStringList{} << 5
                                   << "Restarting the analyser failed: " + silent +
                                          " The records were written: run Step 2 again.";
    }
    void silentAnalyser() {
        QFETCH(QString, from);
        QFETCH(QString, lastCommand);
        QFETCH(QStringList, boxes);
        QFETCH(int, records);
        QFETCH(QString, reason);
        Run run;
        sim::SimInstrument& sim = run.rig.instrument;
        const std::vector<std::string> lines = shortFirmware();
        // The instrument falls silent as the report after each of these points arrives: the
        // one after the clock, after "*RS2", after the sixth erase, after the last record.
        sim.onReceive = [&](int before) {
            const size_t commands = sim.commands.size();
            // The "start" row tests the count of reports received before. The others test the
            // commands received: 1 after "*RS2", and 7 once the six erases have followed it. The
            // "rs0" row tests the records received.
            if ((from == "start" && before >= 1) || (from == "erase" && commands == 1) ||
                (from == "records" && commands == 7) ||
                (from == "rs0" && sim.records.size() == lines.size())) {
                sim.setSilent(true);
            }
        };
        QCOMPARE(run.start(joined(lines, "\r\n")), test::kBrokeOff);
        QCOMPARE(QString::fromStdString(sim.commands.back()), lastCommand);
        QCOMPARE(int(sim.records.size()), records);
        QStringList shown;
        for (const std::string& box : run.boxes()) {
            // Replacing the temporary folder's path with "<folder>" keeps the expected texts
            // independent of where the folder was made.
            shown << QString::fromStdString(box).replace(run.dir.path(), "<folder>");
        }
        QCOMPARE(shown, boxes);
        QCOMPARE(run.user.status, std::string("Updating failed"));
        QCOMPARE(QString::fromStdString(run.user.doNotDisconnect), reason);
        // A failed run leaves OK enabled and the bar hidden, and nothing is still waiting.
        QVERIFY(run.user.okEnabled && !run.user.barVisible && !run.user.waiting);
        QVERIFY(!run.rig.link.held());
    }

    // The status column is the code the analyser sends with each refusal. Codes 2 and 0 are both
    // retried, and a sixth refusal ends the run.
    void recordRetries_data() {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("refused 5 times (2), accepted at the sixth") << 5 << 2 << true;
        QTest::newRow("refused 5 times (0), accepted at the sixth") << 5 << 0 << true;
        QTest::newRow("refused 6 times (3)") << 6 << 3 << false;
    }
    void recordRetries() {
        QFETCH(int, refusals);
        QFETCH(int, status);
        QFETCH(bool, succeeds);
        Run run;
        run.rig.instrument.analyser.refuseRecord(2, refusals, uint8_t(status));
        const std::vector<std::string> lines = shortFirmware();
        const int outcome = run.start(joined(lines, "\r\n"));
        const auto& sent = run.rig.instrument.records;
        // In every row the refused record is sent six times: five refusals and an acceptance, or
        // six refusals.
        QCOMPARE(int(std::count(sent.begin(), sent.end(), test::recordOf(lines[2]))), 6);
        // Five pauses of 50 slices between the six attempts.
        QCOMPARE(run.rig.clock.slept, int64_t(2200 + 5 * 500 + (succeeds ? 12000 : 0)));
        if (succeeds) {
            QCOMPARE(outcome, int(UpdateCause::Succeeded));
            QCOMPARE(run.rig.instrument.analyser.accepted, recordsOf(lines));
            QCOMPARE(int(run.user.steps.size()), int(lines.size()));
        } else {
            QCOMPARE(outcome, test::kBrokeOff);
            // The two records before it, then six attempts of the third.
            QCOMPARE(int(sent.size()), 2 + 6);  // nothing after the refused record
            QCOMPARE(run.user.status, std::string("Updating failed"));
            QVERIFY(!run.sent("*RS0"));
            QVERIFY(run.user.okEnabled && !run.user.barVisible && !run.user.waiting);
            QCOMPARE(run.user.doNotDisconnect,
                     std::string("Record 3 (line 3) failed: the MQ-418 refused it 6 times. The "
                                 "analyser holds no whole firmware: run Step 2 again."));
            // Progress advanced only for the two records that were accepted.
            QCOMPARE(int(run.user.steps.size()), 2);
        }
    }

    // Every way out once the progress window is up.
    void failures_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("lastCommand");
        QTest::addColumn<QString>("largeLine");
        const QString nc = QString::fromStdString(kNotConnected);
        const QString ok = "You can disconnect MQ-418 now";
        const QString again = " The records were written: run Step 2 again.";
        QTest::newRow("*RS2 refused")
            << "rs2"
            << "Updating failed" << QStringList{} << "*RS2"
            << "Entering the update mode failed: the MQ-418 refused it. Nothing was erased; the "
               "MQ-418 keeps its firmware: check the cable and run Step 2 again.";
        QTest::newRow("erase status 0")
            << "erase0"
            << "Updating failed" << QStringList{nc} << "*FE4"
            << "Erasing sector 4 failed: the MQ-418 refused it. The analyser may be left without "
               "firmware: run Step 2 again.";
        // A failed erase with status 9 shows no box, while status 0 also shows the not-connected
        // warning.
        QTest::newRow("erase status 9: no box")
            << "erase9"
            << "Updating failed" << QStringList{} << "*FE3"
            << "Erasing sector 3 failed: the MQ-418 refused it. The analyser may be left without "
               "firmware: run Step 2 again.";
        // Status 2 from an erase only shows a warning. The run goes on to the query and succeeds.
        QTest::newRow("erase status 2 goes on")
            << "erase2"
            << "Updated successfully"
            << QStringList{"Warning!|The analyser refused to erase sector 2 of its memory."}
            << kQuery << ok;
        // refuseRecord(1, 6, 2) refuses the file's second record six times with status 2.
        QTest::newRow("record refused 6 times")
            << "refused"
            << "Updating failed" << QStringList{} << "*FE7"
            << "Record 2 (line 2) failed: the MQ-418 refused it 6 times. The analyser holds no "
               "whole firmware: run Step 2 again.";
        QTest::newRow("instrument gone during the records")
            << "vanish"
            << "Updating failed" << QStringList{} << "*FE7"
            << "Record 2 (line 2) failed: the MQ-418 did not take the report: it has left the "
               "USB bus. The analyser holds no whole firmware: run Step 2 again.";
        QTest::newRow("*RS0 refused")
            << "rs0"
            << "Updating failed" << QStringList{} << "*RS0"
            << "Restarting the analyser failed: the MQ-418 refused it." + again;
        // After the restart: an analyser that answers with a refusal has its say in a box and
        // the run completes; one that does not answer at all never got the correction.
        QTest::newRow("correction command refused")
            << "correction"
            << "Updated successfully" << QStringList{"Warning!|error 2"} << kQuery << ok;
        // The unit leaves the bus during the pause after "*RS0", so "*RS0" is the last command it
        // received.
        QTest::newRow("analyser away after the restart")
            << "away"
            << "Updating failed" << QStringList{} << "*RS0"
            << "The MQ-418 did not come back after its restart: the MQ-418 was not found on the "
               "USB bus." +
                   again;
        QTest::newRow("correction command unanswered")
            << "correction silent"
            << "Updating failed" << QStringList{} << kCorrection
            << "The correction after the restart failed: the MQ-418 did not answer within 6 s." +
                   again;
        QTest::newRow("correction query unanswered")
            << "query silent"
            << "Updating failed" << QStringList{} << kCorrection  // the query found it hung
            << "The correction check after the restart failed: the MQ-418 did not answer within "
               "6 s." +
                   again;
        // A reply that does not start with "*I204" is shown in a box after "Correction error: ",
        // yet the run still counts as successful.
        QTest::newRow("correction reply not *I204")
            << "reply"
            << "Updated successfully" << QStringList{"Warning!|Correction error: *I205 OK"}
            << kQuery << ok;
        // The reply's bytes are characters of their own, not UTF-8.
        QTest::newRow("correction reply with 8-bit bytes")
            << "8-bit reply"
            << "Updated successfully"
            << QStringList{QString::fromUtf8("Warning!|Correction error: *I2\u00C3\u00A9\u00FF")}
            << kQuery << ok;
        QTest::newRow("empty correction reply")
            << "empty"
            << "Updated successfully" << QStringList{"Warning!|Correction error: "} << kQuery << ok;
        // Only the start of the reply is compared, so "*I204anything" passes.
        QTest::newRow("*I204 and anything after it passes")
            << "passes"
            << "Updated successfully" << QStringList{} << kQuery << ok;
    }
    void failures() {
        QFETCH(QString, fault);
        QFETCH(QString, status);
        QFETCH(QStringList, boxes);
        QFETCH(QString, lastCommand);
        QFETCH(QString, largeLine);
        Run run;
        sim::SimInstrument& sim = run.rig.instrument;
        std::vector<std::string> lines = shortFirmware();
        // Each fault name sets one piece of the simulator's behaviour. A name matched by no branch
        // leaves the simulator as it is.
        if (fault == "rs2") {
            sim.commandStatus["*RS2"] = 0;
        } else if (fault == "erase0") {
            // eraseStatus is keyed by sector number, so 4 answers "*FE4".
            sim.eraseStatus[4] = 0;
        } else if (fault == "erase9") {
            sim.eraseStatus[3] = 9;
        } else if (fault == "erase2") {
            sim.eraseStatus[2] = 2;
        } else if (fault == "refused") {
            sim.analyser.refuseRecord(1, 6, 2);
        } else if (fault == "away") {
            // Gone with the restart, for longer than the pause and the search after it.
            run.rig.clock.onSleep = [&](int64_t) {
                if (run.sent("*RS0") && sim.present()) {
                    sim.unplug();
                }
            };
        } else if (fault == "correction silent") {
            // The unit answers normally until "*RS0". From then on it is silent at each sleep, so
            // the correction is sent but not answered.
            run.rig.clock.onSleep = [&](int64_t) { sim.setSilent(run.sent("*RS0")); };
        } else if (fault == "query silent") {
            // The clock, "*RS2", six erases, five records, "*RS0" and the correction are
            // answered; the query is not.
            sim.hangAfter(15);
        } else if (fault == "vanish") {
            sim.vanishAfter(10);
        } else if (fault == "rs0") {
            sim.commandStatus["*RS0"] = 0;
        } else if (fault == "correction") {
            sim.commandStatus[kCorrection] = 0;
        } else if (fault == "reply") {
            sim.queryReply[kQuery] = "*I205 OK";
        } else if (fault == "8-bit reply") {
            sim.queryReply[kQuery] = "*I2\xC3\xA9\xFF";
        } else if (fault == "empty") {
            sim.queryReply[kQuery] = "";
        } else if (fault == "passes") {
            sim.queryReply[kQuery] = "*I204anything";
        }
        const int outcome = run.start(joined(lines, "\r\n"));
        const bool failed = status == "Updating failed";
        // Only the "Updating failed" rows end as broken off; every other row must succeed.
        QCOMPARE(outcome, failed ? test::kBrokeOff : int(UpdateCause::Succeeded));
        QCOMPARE(QString::fromStdString(run.user.status), status);
        QCOMPARE(QString::fromStdString(sim.commands.back()), lastCommand);
        QStringList shown;
        for (const std::string& box : run.boxes()) {
            shown << QString::fromStdString(box).replace(run.dir.path(), "<folder>");
        }
        QCOMPARE(shown, boxes);
        QVERIFY(run.user.okEnabled);
        QVERIFY(!run.user.waiting);
        // The bar stays visible only after a successful run.
        QCOMPARE(run.user.barVisible, !failed);
        QCOMPARE(QString::fromStdString(run.user.doNotDisconnect), largeLine);
        // The clock is set once in every row: neither retries nor the restart send it again.
        QCOMPARE(sim.analyser.clockSets, 1);
        QVERIFY(!run.rig.link.held());
    }

    // Ways out before the progress window: what was sent and what the user saw.
    void beforeTheTransfer_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("clockSets");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("confirmations");
        const QString notFound = QString::fromStdString(kNotConnected) +
                                 "\nNo MQ-418 found on the USB bus: connect it with its USB "
                                 "cable, switch it on and try again.";
        const QString format =
            "Warning!|Unrecognizable file format.\n<folder>/%1: Step 2 takes a .mq418 file, its "
            "name ending in \".mq418\" in lower case. Nothing was sent to the MQ-418.";
        // An absent unit ends the run with its cause and one box. That box adds a hint to connect
        // and switch on the unit.
        QTest::newRow("instrument absent")
            << "absent" << int(UpdateCause::NotFound) << 0 << QStringList{notFound} << 0;
        QTest::newRow("dialog cancelled")
            << "cancel" << int(UpdateCause::NoFile) << 1 << QStringList{} << 0;
        QTest::newRow("FIRMWARE.MQ418") << "upper" << int(UpdateCause::WrongName) << 1
                                        << QStringList{format.arg("FIRMWARE.MQ418")} << 0;
        QTest::newRow(".mq4180") << "longer" << int(UpdateCause::WrongName) << 1
                                 << QStringList{format.arg("firmware.mq4180")} << 0;
        const QString unreadable =
            "Warning!|<folder>/firmware.mq418 cannot be opened: %1. "
            "Nothing was sent to the MQ-418.";
        QTest::newRow("file missing") << "missing" << int(UpdateCause::Unreadable) << 1
                                      << QStringList{unreadable.arg("it does not exist")} << 0;
        QTest::newRow("a folder") << "folder" << int(UpdateCause::Unreadable) << 1
                                  << QStringList{unreadable.arg("it is a folder, not a file")} << 0;
        // Reading a FIFO would wait for a writer for ever.
        QTest::newRow("a FIFO") << "fifo" << int(UpdateCause::Unreadable) << 1
                                << QStringList{unreadable.arg("it is not a regular file")} << 0;
        // One byte more than TextFile::kMaxSize is enough to refuse the file.
        QTest::newRow("file too large")
            << "huge" << int(UpdateCause::Unreadable) << 1
            << QStringList{"Warning!|<folder>/firmware.mq418 is larger than 64 MB: it is not a "
                           "firmware file. Nothing was sent to the MQ-418."}
            << 0;
        QTest::newRow("confirmation declined")
            << "decline" << int(UpdateCause::Declined) << 1 << QStringList{} << 1;
        // Both rows end with the same cause. They differ in whether the other hold is still in
        // place after the run.
        QTest::newRow("link held by another update")
            << "held" << int(UpdateCause::AnotherUpdate) << 0 << QStringList{} << 0;
        QTest::newRow("Step 1 running")
            << "running" << int(UpdateCause::AnotherUpdate) << 0 << QStringList{} << 0;
    }
    void beforeTheTransfer() {
        QFETCH(QString, fault);
        QFETCH(int, outcome);
        QFETCH(int, clockSets);
        QFETCH(QStringList, boxes);
        QFETCH(int, confirmations);
        Run run;
        std::string name = "firmware.mq418";
        bool answer = true;
        if (fault == "absent") {
            run.rig.instrument.unplug();
        } else if (fault == "upper") {
            name = "FIRMWARE.MQ418";
        } else if (fault == "longer") {
            name = "firmware.mq4180";
        } else if (fault == "decline") {
            answer = false;
        }
        // Step 1's procedure, holding the link until the checks below.
        std::optional<LinkHold> stepOne;
        int got = 0;
        if (fault == "cancel") {
            // An empty path stands for a cancelled file dialog.
            run.user.files.push_back("");
            got = test::endOf(runAnalyserUpdate(run.rig.context, run.user, run.user));
        } else if (fault == "missing" || fault == "folder" || fault == "fifo") {
            // The path that start would write to. Here it holds nothing, a folder or a FIFO
            // instead of a file.
            const std::string unreadable = run.dir.filePath("firmware.mq418").toStdString();
            if (fault == "folder") {
                QVERIFY(QDir(run.dir.path()).mkdir("firmware.mq418"));
            } else if (fault == "fifo") {
                if (!test::systemHasFifos()) {
                    QSKIP("this system has no FIFOs in the file system");
                }
                QVERIFY(test::makeFifo(unreadable));
            }
            run.user.files.push_back(unreadable);
            got = test::endOf(runAnalyserUpdate(run.rig.context, run.user, run.user));
        } else if (fault == "huge") {
            const QString huge = run.dir.filePath("firmware.mq418");
            // The file is created empty and then given its size by resize, so the test never
            // writes its contents itself.
            QFile(huge).open(QIODevice::WriteOnly);
            QVERIFY(QFile::resize(huge, TextFile::kMaxSize + 1));
            run.user.files.push_back(huge.toStdString());
            got = test::endOf(runAnalyserUpdate(run.rig.context, run.user, run.user));
        } else if (fault == "running") {
            stepOne.emplace(run.rig.link);
            got = run.start(joined(shortFirmware(), "\n"), name, answer);
        } else if (fault == "held") {
            LinkHold hold(run.rig.link);
            got = run.start(joined(shortFirmware(), "\n"), name, answer);
        } else {
            got = run.start(joined(shortFirmware(), "\n"), name, answer);
        }
        QCOMPARE(got, outcome);
        const sim::SimInstrument& sim = run.rig.instrument;
        QCOMPARE(sim.analyser.clockSets, clockSets);
        // The clock report is the only report a run ending here can have sent, so the count of
        // reports equals the count of clock sets.
        QCOMPARE(int(sim.written().size()), clockSets);  // the clock report at most
        QStringList shown;
        for (const std::string& box : run.boxes()) {
            shown << QString::fromStdString(box).replace(run.dir.path(), "<folder>");
        }
        QCOMPARE(shown, boxes);
        QCOMPARE(run.user.confirmations, confirmations);
        QVERIFY(!run.user.progressShown);
        QVERIFY(!run.user.waiting);
        QCOMPARE(run.user.okEnabled, true);  // untouched, or enabled for an unreadable file
        // A refused start leaves the other update's mark in place; any other run clears its own.
        QCOMPARE(run.rig.link.held(), fault == "running");
    }

    // Files that cannot be firmware are refused before anything but the clock report is sent:
    // the box names the file, the line where it helps, and the reason.
    void refusedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("box");  // <file> stands for the file's path
        const std::vector<std::string> good = shortFirmware();
        // A copy of the good lines with one line replaced, joined with CR LF.
        auto with = [&](size_t index, const std::string& line) {
            std::vector<std::string> lines = good;
            lines[index] = line;
            return joined(lines, "\r\n");
        };
        const QString line =
            "Line %1 of <file> is not a valid S-record: %2. Nothing was sent to "
            "the MQ-418.";
        std::vector<std::string> truncated = good;
        truncated[2].resize(truncated[2].size() - 3);
        QTest::newRow("truncated download")
            << joined(truncated, "\r\n")
            << line.arg(3).arg("its count 0x13 announces 38 digits after it, the line holds 35");
        std::vector<std::string> tooLong = good;
        tooLong.insert(tooLong.begin() + 1, test::dataLine(0x4000, 45));  // 100 characters
        QTest::newRow("line longer than 98 characters")
            << joined(tooLong, "\n") << line.arg(2).arg("it is longer than 98 characters");
        QTest::newRow("three characters after a blank line")
            << QByteArray("\nS90\n") << line.arg(2).arg("it ends before its count");
        std::string lower = good[1];
        for (char& c : lower) {
            c = char(std::tolower(c));
        }
        // The whole line is lowered and then its 'S' restored, so the first refusal is a
        // lower-case hex digit, not the record's start.
        lower[0] = 'S';
        QTest::newRow("lower-case digits")
            << with(1, lower)
            << line.arg(2).arg("'d' at column 12 is not an upper-case hexadecimal digit");
        std::string nul = good[2];
        // Index 10 is reported as column 11: columns in the messages count from 1.
        nul[10] = '\0';
        QTest::newRow("NUL in a data digit")
            << with(2, nul)
            << line.arg(3).arg("byte 0x00 at column 11 is not an upper-case hexadecimal digit");
        std::string badSum = good[3];
        // The last character is flipped between '0' and another digit, so it always differs. The
        // message quotes both the found checksum and the one expected.
        badSum.back() = badSum.back() == '0' ? '1' : '0';
        QTest::newRow("wrong checksum")
            << with(3, badSum)
            << line.arg(4).arg(
                   QString("checksum 0x%1, expected 0x%2")
                       .arg(QString::fromStdString(badSum.substr(badSum.size() - 2)))
                       .arg(QString::fromStdString(good[3].substr(good[3].size() - 2))));
        QTest::newRow("Intel HEX renamed")
            << QByteArray(":10100000000102030405060708090A0B0C0D0E0F68\r\n:00000001FF\r\n")
            << line.arg(1).arg("it does not begin with 'S'");
        QTest::newRow("record type that is no digit")
            << with(0, "SX0300FC")
            << line.arg(1).arg("'X' after the 'S' is not a record type (0 to 9)");
        // An S3 record carries a 4-byte address and a checksum byte, so a count of 0x02 cannot
        // hold them.
        QTest::newRow("count too small for the address")
            << with(1, "S30200FD")
            << line.arg(2).arg(
                   "its count 0x02 is too small for the address and checksum of an S3 record");
        std::vector<std::string> afterEnd = good;
        afterEnd.push_back(test::dataLine(0x0040, 4));
        QTest::newRow("data after the termination record")
            << joined(afterEnd, "\r\n")
            << line.arg(6).arg("a record follows the termination record of line 5");
        // Dropping the last line removes the termination record while every remaining line stays
        // valid.
        std::vector<std::string> cut(good.begin(), good.end() - 1);
        QTest::newRow("cut short at a line boundary")
            << joined(cut, "\r\n")
            << QString(
                   "<file> has no termination record (S7, S8 or S9) after its data: it may "
                   "be cut short. Nothing was sent to the MQ-418.");
        QTest::newRow("header and termination only")
            << joined({good.front(), good.back()}, "\r\n")
            << QString(
                   "<file> holds no data record (S1, S2 or S3). Nothing was sent to the "
                   "MQ-418.");
        // 20 KB from a linear congruential generator with a fixed seed, keeping the top byte of
        // each state. The file holds the same bytes on every run.
        QByteArray random(20 * 1024, '\0');
        quint32 seed = 418;
        for (char& c : random) {
            seed = seed * 1664525u + 1013904223u;
            c = char(seed >> 24);
        }
        random[0] = 'Q';  // so the reason does not depend on the generator's first byte
        QTest::newRow("20 KB of random bytes")
            << random << line.arg(1).arg("it does not begin with 'S'");
    }
    void refusedFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, box);
        Run run;
        QCOMPARE(run.start(content), int(UpdateCause::BadContent));
        // Only the clock report was sent. The file is refused before any command reaches the
        // instrument.
        QCOMPARE(run.rig.instrument.written(),
                 std::vector<HidReport>{clockReport(run.rig.clock.localNow)});
        // Exactly one box, naming the file.
        QCOMPARE(run.rig.sink.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(run.boxes().front()),
                 "Warning!|" + box.replace("<file>", QString::fromStdString(run.path)));
        QCOMPARE(run.user.confirmations, 0);
        QVERIFY(!run.user.waiting);
        QVERIFY(!run.rig.link.held());
    }

    // A request that carries its file checked sends the records that were checked: the file
    // is not read again, even when it is gone from the disk by the time the run starts.
    void checkedRequestIsNotReadAgain() {
        Run run;
        const std::vector<std::string> lines = shortFirmware();
        run.path = test::writeFile(run.dir, "firmware.mq418", joined(lines, "\r\n"));
        FirmwareCheck check = checkFirmwareFile(run.path, UpdateKind::Analyser);
        QVERIFY(check.firmware() != nullptr);
        // The checked firmware moves into a shared pointer to const that the request carries
        // along.
        const UpdateRequest request{
            UpdateKind::Analyser, run.path,
            std::make_shared<const CheckedFirmware>(std::move(*check.firmware()))};
        // The file is removed from the disk, so any attempt to read it again would fail.
        QVERIFY(QFile::remove(QString::fromStdString(run.path)));
        run.user.answers.push_back(true);
        const UpdateOutcome outcome =
            runAnalyserUpdate(run.rig.context, run.user, run.user, request);
        QCOMPARE(outcome.cause, UpdateCause::Succeeded);
        // The request already names the file, so no file dialog is shown.
        QCOMPARE(run.user.dialogShown, 0);
        QVERIFY(run.rig.sink.shown.empty());
        QCOMPARE(run.rig.instrument.analyser.accepted, recordsOf(lines));
        // The outcome also carries the final line shown in the window.
        QCOMPARE(outcome.next, std::string("You can disconnect MQ-418 now"));
    }

    // A request carrying firmware checked for Step 1 does not make Step 2 send an interface
    // image: the named file is checked as Step 2 takes it, and its records are sent.
    void firmwareCheckedForTheOtherStepIsCheckedAgain() {
        Run run;
        const std::vector<std::string> lines = shortFirmware();
        run.path = test::writeFile(run.dir, "firmware.mq418", joined(lines, "\r\n"));
        // A small Intel HEX file is checked for the interface step. The request still says
        // Analyser and names the S-record file, whose records are what must reach the analyser.
        const std::string hex =
            test::writeFile(run.dir, "io.hex", ":0410000001020304E2\n:00000001FF\n");
        FirmwareCheck check = checkFirmwareFile(hex, UpdateKind::Interface);
        QVERIFY(check.firmware() != nullptr);
        const UpdateRequest request{
            UpdateKind::Analyser, run.path,
            std::make_shared<const CheckedFirmware>(std::move(*check.firmware()))};
        run.user.answers.push_back(true);
        const UpdateOutcome outcome =
            runAnalyserUpdate(run.rig.context, run.user, run.user, request);
        QCOMPARE(outcome.cause, UpdateCause::Succeeded);
        QCOMPARE(run.rig.instrument.analyser.accepted, recordsOf(lines));
    }

    void correctionReachesTheRestartedInstrument() {
        Run run;
        const std::string before = run.rig.instrument.path();
        QCOMPARE(run.start(joined(shortFirmware(), "\n")), int(UpdateCause::Succeeded));
        // The instrument's path changes across the restart. The correction must still reach it
        // under its new path.
        QVERIFY(run.rig.instrument.path() != before);
        QVERIFY(run.rig.instrument.analyser.corrected);
        QVERIFY(run.rig.sink.shown.empty());
    }

    void theRunSetsTheInstrumentClock() {
        Run run;
        // The clock is set before the file dialog is shown, so it is sent even when the user
        // cancels the dialog.
        run.rig.clock.localNow = {2031, 12, 24, 23, 59, 58};
        run.user.files.push_back("");
        QCOMPARE(runAnalyserUpdate(run.rig.context, run.user, run.user).cause, UpdateCause::NoFile);
        // The year is sent as its last two digits, 2031 giving 31, followed by month, day, hour,
        // minute and second.
        QCOMPARE(run.rig.instrument.analyser.clock,
                 (std::array<uint8_t, 6>{31, 12, 24, 23, 59, 58}));
    }
};

QTEST_GUILESS_MAIN(TestAnalyserUpdate)
#include "test_analyser_update.moc"
