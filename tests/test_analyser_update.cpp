// Whole runs of "Step 2: Update MQ-418" against the simulated instrument, with a scripted
// user and a virtual clock: the reports in their order, the retries, every way out, and what
// the progress window and the message boxes showed.
#include <QtTest>
#include <algorithm>
#include <numeric>

#include "SRecords.h"
#include "ScriptedUser.h"
#include "TestRig.h"
#include "update/AnalyserUpdate.h"
#include "update/DeviceClock.h"
#include "update/EsperaMs.h"
#include "update/TextFile.h"

using namespace mq;
using test::Joined;
using test::ShortFirmware;

namespace {

constexpr const char* kCorrection = "*I2A00F8004E900501B011B340100700188";
constexpr const char* kQuery = "*?I2A00F8010";

HidReport RecordReport(const std::vector<uint8_t>& record) {
    HidReport report = CommandReport(op::kRecord);
    std::copy(record.begin(), record.end(), report.begin() + kPayload);
    report[kPayload + record.size()] = 13;
    return report;
}

std::vector<std::vector<uint8_t>> RecordsOf(const std::vector<std::string>& lines) {
    std::vector<std::vector<uint8_t>> records;
    for (const std::string& line : lines) {
        records.push_back(test::RecordOf(line));
    }
    return records;
}

// One run: the rig, the user, a folder for the file, and each sleep with the pump count seen.
struct Run {
    Run() {
        rig.clock.onSleep = [this](int64_t now) {
            sleeps.push_back({now - last, rig.pump.count, rig.instrument.Written().size()});
            last = now;
        };
    }
    AnalyserOutcome Start(const QByteArray& content, const std::string& name = "firmware.mq418",
                          int answer = 1) {
        path = test::WriteFile(dir, name, content);
        user.files.push_back(path);
        user.answers.push_back(answer);
        return ActualitzarKx52Click(rig.context, user);
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const test::ShownMessage& m : rig.sink.shown) {
            texts.push_back(m.caption + "|" + m.text);
        }
        return texts;
    }
    bool Sent(const std::string& command) const {
        const auto& c = rig.instrument.commands;
        return std::find(c.begin(), c.end(), command) != c.end();
    }
    struct Sleep {
        int64_t ms;
        int pumpsBefore;
        size_t reportsBefore;
    };
    test::TestRig rig;
    test::ScriptedUser user;
    QTemporaryDir dir;
    std::string path;
    std::vector<Sleep> sleeps;
    int64_t last = 0;
};

const std::string kNotConnected = "Warning!|MQ-418 not connected.";

}  // namespace

class TestAnalyserUpdate : public QObject {
    Q_OBJECT
  private slots:
    void shortFileSendsEveryReportInOrder() {
        Run run;
        const std::vector<std::string> lines = ShortFirmware();
        const QByteArray content = Joined(lines, "\r\n");
        QCOMPARE(run.Start(content), AnalyserOutcome::Succeeded);

        std::vector<HidReport> expected = {ClockReport(run.rig.clock.localNow),
                                           TextReport(op::kCommand, "*RS2")};
        for (const char* sector : {"*FE2", "*FE3", "*FE4", "*FE5", "*FE6", "*FE7"}) {
            expected.push_back(TextReport(op::kErase, sector));
        }
        for (const std::string& line : lines) {
            expected.push_back(RecordReport(test::RecordOf(line)));
        }
        expected.push_back(TextReport(op::kCommand, "*RS0"));
        expected.push_back(TextReport(op::kCommand, kCorrection));
        expected.push_back(TextReport(op::kQuery, kQuery));
        QCOMPARE(run.rig.instrument.Written(), expected);
        QCOMPARE(run.rig.instrument.analyser.accepted, RecordsOf(lines));
        QCOMPARE(run.rig.instrument.analyser.restarts, 1);
        QVERIFY(run.rig.instrument.analyser.corrected);
        QVERIFY(run.rig.sink.shown.empty());
        QVERIFY(!run.rig.link.Held());

        // The window as the run left it.
        const test::ScriptedUser& u = run.user;
        QCOMPARE(u.statusHistory,
                 (std::vector<std::string>{"Please wait", "Erasing memory...",
                                           "Updating. Please wait.", "Updated successfully"}));
        QCOMPARE(u.doNotDisconnect, std::string("You can disconnect MQ-418 now"));
        QVERIFY(u.progressShown && u.okEnabled && u.barVisible && !u.busy);
        QCOMPARE(u.bar.Maximum(), int(content.size()));
        QCOMPARE(u.bar.Position(), u.bar.Maximum());
        QCOMPARE(u.confirmations, 1);
        QVERIFY(!run.rig.state.EsInterficie);
    }

    void waitsAndPumping() {
        Run run;
        QCOMPARE(run.Start(Joined(ShortFirmware(), "\n")), AnalyserOutcome::Succeeded);
        // 200 slices after "*RS2" (2 reports out), 20 before the first record (8 out), then the
        // restart pause in one piece with no pumping around it.
        std::vector<int64_t> afterUpdateMode, beforeRecords, other;
        for (const Run::Sleep& s : run.sleeps) {
            (s.reportsBefore == 2   ? afterUpdateMode
             : s.reportsBefore == 8 ? beforeRecords
                                    : other)
                .push_back(s.ms);
        }
        QCOMPARE(afterUpdateMode, std::vector<int64_t>(200, 10));
        QCOMPARE(beforeRecords, std::vector<int64_t>(20, 10));
        QCOMPARE(other, std::vector<int64_t>{12000});
        const size_t pauseAt = run.rig.instrument.Written().size() - 2;  // before the correction
        QCOMPARE(run.sleeps.back().reportsBefore, pauseAt);
        QCOMPARE(run.sleeps.back().pumpsBefore, run.rig.pump.count);
        QCOMPARE(run.rig.clock.slept, int64_t(14200));
    }

    void lineEndsGiveTheSameRecords_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("barEndsExactly");
        QTest::newRow("CR LF") << Joined(ShortFirmware(), "\r\n") << true;
        QTest::newRow("LF") << Joined(ShortFirmware(), "\n") << false;
        QTest::newRow("Ctrl-Z tail") << Joined(ShortFirmware(), "\r\n") + "\x1AS9030000FC\r\n"
                                     << false;
        QTest::newRow("blank lines skipped")
            << "\r\n" + Joined(ShortFirmware(), "\r\n\r\n") + "\r\n"
            << false;
    }
    void lineEndsGiveTheSameRecords() {
        QFETCH(QByteArray, content);
        QFETCH(bool, barEndsExactly);
        Run run;
        QCOMPARE(run.Start(content), AnalyserOutcome::Succeeded);
        const std::vector<std::string> lines = ShortFirmware();
        QCOMPARE(run.rig.instrument.records, RecordsOf(lines));
        std::vector<int> steps;
        for (const std::string& line : lines) {
            steps.push_back(int(line.size()) + 2);
        }
        QCOMPARE(run.user.steps, steps);
        QCOMPARE(run.user.bar.Maximum(), int(content.size()));
        const int total = std::accumulate(steps.begin(), steps.end(), 0);
        QCOMPARE(total == run.user.bar.Maximum(), barEndsExactly);
    }

    // With no record to send, the run would erase the analyser and report success: such a file
    // is refused as one with an incomplete line is, before the confirmation.
    void fileWithoutRecordsIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank lines only") << QByteArray("\r\n\n\r\n");
        QTest::newRow("Ctrl-Z before the first record") << "\x1A" + Joined(ShortFirmware(), "\r\n");
    }
    void fileWithoutRecordsIsRefused() {
        QFETCH(QByteArray, content);
        Run run;
        QCOMPARE(run.Start(content), AnalyserOutcome::Incomplete);
        QCOMPARE(run.rig.instrument.Written(),
                 std::vector<HidReport>{ClockReport(run.rig.clock.localNow)});
        QCOMPARE(run.Boxes(),
                 std::vector<std::string>{"Warning!|" + run.path +
                                          " holds no records. Nothing was sent to the MQ-418."});
        QCOMPARE(run.rig.sink.shown.front().icon, MessageIcon::Warning);
        QCOMPARE(run.user.confirmations, 0);
        QVERIFY(!run.user.progressShown && !run.user.busy);
        QVERIFY(!run.rig.link.Held());
    }

    // An analyser that stops answering at any point of the transfer: every exchange then gets
    // status 0 once its reply time is up, and the run ends as failed with OK to close it.
    void silentAnalyser_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("lastCommand");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("records");
        const QString nc = QString::fromStdString(kNotConnected);
        QTest::newRow("from *RS2") << "start"
                                   << "*RS2" << QStringList{} << 0;
        QTest::newRow("from the first erase") << "erase"
                                              << "*FE2" << QStringList{nc} << 0;
        QTest::newRow("from the first record") << "records"
                                               << "*FE7" << QStringList{} << 6;
        QTest::newRow("from *RS0") << "rs0"
                                   << "*RS0" << QStringList{} << 5;
    }
    void silentAnalyser() {
        QFETCH(QString, from);
        QFETCH(QString, lastCommand);
        QFETCH(QStringList, boxes);
        QFETCH(int, records);
        Run run;
        sim::SimInstrument& sim = run.rig.instrument;
        const std::vector<std::string> lines = ShortFirmware();
        // The run pumps before each of these points and exchanges nothing in between.
        run.rig.pump.onPump = [&] {
            const size_t commands = sim.commands.size();
            if ((from == "start") || (from == "erase" && commands == 1) ||
                (from == "records" && commands == 7) ||
                (from == "rs0" && sim.records.size() == lines.size())) {
                sim.SetSilent(true);
            }
        };
        QCOMPARE(run.Start(Joined(lines, "\r\n")), AnalyserOutcome::Failed);
        QCOMPARE(QString::fromStdString(sim.commands.back()), lastCommand);
        QCOMPARE(int(sim.records.size()), records);
        QStringList shown;
        for (const std::string& box : run.Boxes()) {
            shown << QString::fromStdString(box).replace(run.dir.path(), "<folder>");
        }
        QCOMPARE(shown, boxes);
        QCOMPARE(run.user.status, std::string("Updating failed"));
        QCOMPARE(run.user.doNotDisconnect, std::string("Do not disconnect"));
        QVERIFY(run.user.okEnabled && !run.user.barVisible && !run.user.busy);
        QVERIFY(!run.rig.link.Held());
        QVERIFY(!run.rig.state.UpdateRunning);
    }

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
        run.rig.instrument.analyser.RefuseRecord(2, refusals, uint8_t(status));
        const std::vector<std::string> lines = ShortFirmware();
        const AnalyserOutcome outcome = run.Start(Joined(lines, "\r\n"));
        const auto& sent = run.rig.instrument.records;
        QCOMPARE(int(std::count(sent.begin(), sent.end(), test::RecordOf(lines[2]))), 6);
        // Five pauses of 50 slices between the six attempts.
        QCOMPARE(run.rig.clock.slept, int64_t(2200 + 5 * 500 + (succeeds ? 12000 : 0)));
        if (succeeds) {
            QCOMPARE(outcome, AnalyserOutcome::Succeeded);
            QCOMPARE(run.rig.instrument.analyser.accepted, RecordsOf(lines));
            QCOMPARE(int(run.user.steps.size()), int(lines.size()));
        } else {
            QCOMPARE(outcome, AnalyserOutcome::Failed);
            QCOMPARE(int(sent.size()), 2 + 6);  // nothing after the refused record
            QCOMPARE(run.user.status, std::string("Updating failed"));
            QVERIFY(!run.Sent("*RS0"));
            QVERIFY(run.user.okEnabled && !run.user.barVisible && !run.user.busy);
            QCOMPARE(run.user.doNotDisconnect, std::string("Do not disconnect"));
            QCOMPARE(int(run.user.steps.size()), 2);
        }
    }

    // Every way out once the progress window is up.
    void failures_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("lastCommand");
        const QString nc = QString::fromStdString(kNotConnected);
        QTest::newRow("*RS2 refused") << "rs2"
                                      << "Updating failed" << QStringList{} << "*RS2";
        QTest::newRow("erase status 0") << "erase0"
                                        << "Updating failed" << QStringList{nc} << "*FE4";
        QTest::newRow("erase status 2 goes on")
            << "erase2"
            << "Updated successfully" << QStringList{nc} << kQuery;
        QTest::newRow("bad checksum refused 6 times")
            << "checksum"
            << "Updating failed" << QStringList{} << "*FE7";
        QTest::newRow("instrument gone during the records")
            << "vanish"
            << "Updating failed" << QStringList{} << "*FE7";
        QTest::newRow("*RS0 refused") << "rs0"
                                      << "Updating failed" << QStringList{} << "*RS0";
        QTest::newRow("correction command refused")
            << "correction"
            << "Updated successfully" << QStringList{"Warning!|error 2"} << kQuery;
        QTest::newRow("correction reply not *I204")
            << "reply"
            << "Updated successfully" << QStringList{"Warning!|Correction error: *I205 OK"}
            << kQuery;
        // The reply's bytes are characters of their own, not UTF-8.
        QTest::newRow("correction reply with 8-bit bytes")
            << "8-bit reply"
            << "Updated successfully"
            << QStringList{QString::fromUtf8("Warning!|Correction error: *I2\u00C3\u00A9\u00FF")}
            << kQuery;
        QTest::newRow("empty correction reply")
            << "empty"
            << "Updated successfully" << QStringList{"Warning!|Correction error: "} << kQuery;
        QTest::newRow("*I204 and anything after it passes")
            << "passes"
            << "Updated successfully" << QStringList{} << kQuery;
    }
    void failures() {
        QFETCH(QString, fault);
        QFETCH(QString, status);
        QFETCH(QStringList, boxes);
        QFETCH(QString, lastCommand);
        Run run;
        sim::SimInstrument& sim = run.rig.instrument;
        std::vector<std::string> lines = ShortFirmware();
        if (fault == "rs2") {
            sim.commandStatus["*RS2"] = 0;
        } else if (fault == "erase0") {
            sim.eraseStatus[4] = 0;
        } else if (fault == "erase2") {
            sim.eraseStatus[2] = 2;
        } else if (fault == "checksum") {
            lines[1].back() = lines[1].back() == '0' ? '1' : '0';
        } else if (fault == "vanish") {
            sim.VanishAfter(10);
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
        const AnalyserOutcome outcome = run.Start(Joined(lines, "\r\n"));
        const bool failed = status == "Updating failed";
        QCOMPARE(outcome, failed ? AnalyserOutcome::Failed : AnalyserOutcome::Succeeded);
        QCOMPARE(QString::fromStdString(run.user.status), status);
        QCOMPARE(QString::fromStdString(sim.commands.back()), lastCommand);
        QStringList shown;
        for (const std::string& box : run.Boxes()) {
            shown << QString::fromStdString(box).replace(run.dir.path(), "<folder>");
        }
        QCOMPARE(shown, boxes);
        QVERIFY(run.user.okEnabled);
        QVERIFY(!run.user.busy);
        QCOMPARE(run.user.barVisible, !failed);
        QCOMPARE(QString::fromStdString(run.user.doNotDisconnect),
                 failed ? "Do not disconnect" : "You can disconnect MQ-418 now");
        QCOMPARE(sim.analyser.clockSets, 1);
        QVERIFY(!run.rig.link.Held());
    }

    // Ways out before the progress window: what was sent and what the user saw.
    void beforeTheTransfer_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("clockSets");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("confirmations");
        const QString nc = QString::fromStdString(kNotConnected);
        const QString format = "Warning!|Unrecognizable file format.";
        QTest::newRow("instrument absent")
            << "absent" << int(AnalyserOutcome::NotFound) << 0 << QStringList{nc} << 0;
        QTest::newRow("dialog cancelled")
            << "cancel" << int(AnalyserOutcome::Cancelled) << 1 << QStringList{} << 0;
        QTest::newRow("FIRMWARE.MQ418")
            << "upper" << int(AnalyserOutcome::WrongExtension) << 1 << QStringList{format} << 0;
        QTest::newRow(".mq4180") << "longer" << int(AnalyserOutcome::WrongExtension) << 1
                                 << QStringList{format} << 0;
        QTest::newRow("file missing")
            << "missing" << int(AnalyserOutcome::CannotOpen) << 1 << QStringList{} << 0;
        QTest::newRow("file too large")
            << "huge" << int(AnalyserOutcome::CannotOpen) << 1
            << QStringList{"Warning!|<folder>/firmware.mq418 is larger than 64 MB: it is not a "
                           "firmware file. Nothing was sent to the MQ-418."}
            << 0;
        QTest::newRow("confirmation declined")
            << "decline" << int(AnalyserOutcome::Declined) << 1 << QStringList{} << 1;
        QTest::newRow("link held by another update")
            << "held" << int(AnalyserOutcome::Busy) << 0 << QStringList{} << 0;
        QTest::newRow("Step 1 running")
            << "running" << int(AnalyserOutcome::Busy) << 0 << QStringList{} << 0;
    }
    void beforeTheTransfer() {
        QFETCH(QString, fault);
        QFETCH(int, outcome);
        QFETCH(int, clockSets);
        QFETCH(QStringList, boxes);
        QFETCH(int, confirmations);
        Run run;
        run.rig.state.EsInterficie = true;
        std::string name = "firmware.mq418";
        int answer = 1;
        if (fault == "absent") {
            run.rig.instrument.Unplug();
        } else if (fault == "upper") {
            name = "FIRMWARE.MQ418";
        } else if (fault == "longer") {
            name = "firmware.mq4180";
        } else if (fault == "decline") {
            answer = 2;
        }
        AnalyserOutcome got;
        if (fault == "cancel") {
            run.user.files.push_back("");
            got = ActualitzarKx52Click(run.rig.context, run.user);
        } else if (fault == "missing") {
            run.user.files.push_back(run.dir.filePath("absent.mq418").toStdString());
            got = ActualitzarKx52Click(run.rig.context, run.user);
        } else if (fault == "huge") {
            const QString huge = run.dir.filePath("firmware.mq418");
            QFile(huge).open(QIODevice::WriteOnly);
            QVERIFY(QFile::resize(huge, TextFile::kMaxSize + 1));
            run.user.files.push_back(huge.toStdString());
            got = ActualitzarKx52Click(run.rig.context, run.user);
        } else if (fault == "running") {
            run.rig.state.UpdateRunning = true;
            got = run.Start(Joined(ShortFirmware(), "\n"), name, answer);
        } else if (fault == "held") {
            LinkHold hold(run.rig.link);
            got = run.Start(Joined(ShortFirmware(), "\n"), name, answer);
        } else {
            got = run.Start(Joined(ShortFirmware(), "\n"), name, answer);
        }
        QCOMPARE(int(got), outcome);
        const sim::SimInstrument& sim = run.rig.instrument;
        QCOMPARE(sim.analyser.clockSets, clockSets);
        QCOMPARE(int(sim.Written().size()), clockSets);  // the clock report at most
        QStringList shown;
        for (const std::string& box : run.Boxes()) {
            shown << QString::fromStdString(box).replace(run.dir.path(), "<folder>");
        }
        QCOMPARE(shown, boxes);
        QCOMPARE(run.user.confirmations, confirmations);
        QVERIFY(!run.user.progressShown);
        QVERIFY(!run.user.busy);
        QCOMPARE(run.user.okEnabled, true);  // untouched, or enabled for an unreadable file
        // Cleared by every run that found the instrument, left alone otherwise.
        QCOMPARE(run.rig.state.EsInterficie,
                 fault == "absent" || fault == "held" || fault == "running");
        // A refused start leaves the other update's mark in place; any other run clears its own.
        QCOMPARE(run.rig.state.UpdateRunning, fault == "running");
    }

    void incompleteLineRefusesTheFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        std::vector<std::string> truncated = ShortFirmware();
        truncated[2].resize(truncated[2].size() - 3);
        QTest::newRow("truncated download") << Joined(truncated, "\r\n") << 3;
        std::vector<std::string> tooLong = ShortFirmware();
        tooLong.insert(tooLong.begin() + 1, test::DataLine(0x4000, 45));  // 100 characters
        QTest::newRow("line longer than 98 characters") << Joined(tooLong, "\n") << 2;
        QTest::newRow("three characters after a blank line") << QByteArray("\nS90\n") << 2;
    }
    void incompleteLineRefusesTheFile() {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        Run run;
        QCOMPARE(run.Start(content), AnalyserOutcome::Incomplete);
        QCOMPARE(run.rig.instrument.Written(),
                 std::vector<HidReport>{ClockReport(run.rig.clock.localNow)});
        QCOMPARE(run.Boxes(), std::vector<std::string>{"Warning!|Line " + std::to_string(line) +
                                                       " of " + run.path +
                                                       " is incomplete. Nothing was sent to "
                                                       "the MQ-418."});
        QCOMPARE(run.user.confirmations, 0);
        QVERIFY(!run.user.busy);
    }

    void correctionReachesTheRestartedInstrument() {
        Run run;
        const std::string before = run.rig.instrument.Path();
        QCOMPARE(run.Start(Joined(ShortFirmware(), "\n")), AnalyserOutcome::Succeeded);
        QVERIFY(run.rig.instrument.Path() != before);
        QVERIFY(run.rig.instrument.analyser.corrected);
        QVERIFY(run.rig.sink.shown.empty());
    }

    void theRunSetsTheInstrumentClock() {
        Run run;
        run.rig.clock.localNow = {2031, 12, 24, 23, 59, 58};
        run.user.files.push_back("");
        QCOMPARE(ActualitzarKx52Click(run.rig.context, run.user), AnalyserOutcome::Cancelled);
        QCOMPARE(run.rig.instrument.analyser.clock,
                 (std::array<uint8_t, 6>{31, 12, 24, 23, 59, 58}));
    }

    void esperaMsSlices_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("slices");
        QTest::newRow("2000") << 2000 << 200;
        QTest::newRow("200") << 200 << 20;
        QTest::newRow("15 rounds up") << 15 << 2;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("negative") << -40 << 0;
    }
    void esperaMsSlices() {
        QFETCH(int, ms);
        QFETCH(int, slices);
        test::TestRig rig;
        EsperaMs(rig.clock, rig.pump, ms);
        QCOMPARE(rig.clock.slept, int64_t(slices) * 10);
        QCOMPARE(rig.pump.count, slices);
    }
};

QTEST_GUILESS_MAIN(TestAnalyserUpdate)
#include "test_analyser_update.moc"
