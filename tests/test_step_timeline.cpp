// The whole step's bar and time left as both programs draw them, fed the reports a real run would
// give (waits reported in quarter seconds, a report per page, block or record), and the phases'
// lines and names. The bar must never be full while work remains, never move back, and weigh each
// phase by the time it takes; the time left must follow the rates measured.
#include <QtTest>
#include <cmath>
#include <vector>

#include "update/StepTimeline.h"
#include "update/UpdatePhases.h"

using namespace mq;

namespace {

// One phase of a scripted run: a wait that lasts `ms` of up to `limit`, a counted phase of
// `count` units reported every `unitsPerReport` at `msPerReport`, or a command of `ms`.
struct ScriptPhase {
    UpdatePhase phase;
    int64_t count;           // units counted (pages, bytes), or the wait's limit in ms
    int64_t unitsPerReport;  // 0 for a wait or a command
    double msPerReport;      // a wait's or a command's whole length when unitsPerReport is 0
};

std::vector<PhaseProgress> reportsOf(const std::vector<ScriptPhase>& script) {
    std::vector<PhaseProgress> out;
    double now = 0;
    for (const ScriptPhase& p : script) {
        const auto at = [&] { return static_cast<int64_t>(std::llround(now)); };
        if (isWait(p.phase)) {
            const int64_t start = at();
            out.push_back({p.phase, 0, p.count, start});
            for (double waited = 0; waited < p.msPerReport;) {
                const double slice = std::min(250.0, p.msPerReport - waited);
                waited += slice;
                now += slice;
                out.push_back({p.phase, at() - start, p.count, at()});
            }
        } else if (p.unitsPerReport == 0) {
            out.push_back({p.phase, 0, 1, at()});
            now += p.msPerReport;
            out.push_back({p.phase, 1, 1, at()});
        } else {
            out.push_back({p.phase, 0, p.count, at()});
            for (int64_t done = 0; done < p.count;) {
                done = std::min(p.count, done + p.unitsPerReport);
                now += p.msPerReport;
                out.push_back({p.phase, done, p.count, at()});
            }
        }
    }
    return out;
}

// Step 1 of a whole interface image on a unit whose loader takes a report every `reportMs`
// and that restarts in `restartMs`.
std::vector<ScriptPhase> interfaceRun(double reportMs, double restartMs) {
    return {{UpdatePhase::Switching, 1, 0, 5},
            {UpdatePhase::WaitingForLoader, 4000, 0, 4000},
            {UpdatePhase::Erasing, 123, 1, reportMs},
            {UpdatePhase::Writing, 126976, 64, reportMs},
            {UpdatePhase::Closing, 1, 0, 5},
            {UpdatePhase::WaitingForRestart, 10000, 0, restartMs},
            {UpdatePhase::Checking, 1, 0, 30}};
}

std::vector<ScriptPhase> analyserRun(double sectorMs, double recordMs) {
    return {
        {UpdatePhase::Switching, 1, 0, 20},     {UpdatePhase::WaitingForLoader, 2000, 0, 2000},
        {UpdatePhase::Erasing, 6, 1, sectorMs}, {UpdatePhase::Writing, 60000, 60, recordMs},
        {UpdatePhase::Closing, 1, 0, 20},       {UpdatePhase::WaitingForRestart, 12000, 0, 12500},
        {UpdatePhase::Checking, 2, 1, 20}};
}

// The runs the table names.
std::vector<ScriptPhase> scriptOf(int run) {
    switch (run) {
        case 0:
            return interfaceRun(2, 3000);
        case 1:
            return interfaceRun(8, 6000);
        default:
            return analyserRun(800, 6);
    }
}

}  // namespace

class TestStepTimeline : public QObject {
    Q_OBJECT
  private slots:
    void wholeStep_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("run");
        QTest::newRow("interface, 2 ms a report, back in 3 s")
            << int(UpdateKind::Interface) << qint64(126976) << 0;
        QTest::newRow("interface, 8 ms a report, back in 6 s")
            << int(UpdateKind::Interface) << qint64(126976) << 1;
        QTest::newRow("analyser, 0.8 s a sector, 6 ms a record")
            << int(UpdateKind::Analyser) << qint64(60000) << 2;
    }
    void wholeStep() {
        QFETCH(int, kind);
        QFETCH(qint64, bytes);
        QFETCH(int, run);
        const std::vector<PhaseProgress> reports = reportsOf(scriptOf(run));
        const int64_t endMs = reports.back().atMs;
        StepTimeline timeline;
        timeline.start({UpdateKind(kind), bytes});
        int last = 0;
        for (const PhaseProgress& report : reports) {
            timeline.report(report);
            QVERIFY2(timeline.permille() >= last, "the bar moved back");
            QVERIFY2(timeline.permille() < 1000, "the bar was full while work remained");
            last = timeline.permille();
            // Once the loader's or the records' rate is measured, the time left follows the
            // run: never more than the restart's spread off the truth.
            const bool writing =
                report.phase == UpdatePhase::Writing && report.done > report.total / 10;
            if (writing) {
                QVERIFY(timeline.secondsLeft() >= 0);
                const double truth = (endMs - report.atMs) / 1000.0;
                QVERIFY2(std::abs(timeline.secondsLeft() - truth) <= 3.5,
                         qPrintable(QString("%1 s left said, %2 s true")
                                        .arg(timeline.secondsLeft())
                                        .arg(truth)));
                // The bar weighs the phases by time: it stands near the share of the run done.
                const double share = double(report.atMs) / double(endMs);
                QVERIFY2(std::abs(timeline.permille() / 1000.0 - share) <= 0.2,
                         qPrintable(QString("bar %1, run %2").arg(timeline.permille()).arg(share)));
            }
        }
        timeline.finish(true);
        QCOMPARE(timeline.permille(), 1000);
        QCOMPARE(timeline.secondsLeft(), int64_t(0));
    }

    // Before the loader's rate is known the time left is not claimed; a failed step is not full.
    void unknownUntilMeasured() {
        StepTimeline timeline;
        timeline.start({UpdateKind::Interface, 4096});
        timeline.report({UpdatePhase::WaitingForLoader, 1000, 4000, 1000});
        QCOMPARE(timeline.secondsLeft(), int64_t(-1));
        timeline.report({UpdatePhase::Erasing, 0, 123, 4000});
        timeline.report({UpdatePhase::Erasing, 10, 123, 4020});
        QVERIFY(timeline.secondsLeft() >= 0);
        timeline.finish(false);
        QVERIFY(timeline.permille() < 1000);
        QCOMPARE(timeline.secondsLeft(), int64_t(-1));
    }

    void phaseLines_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("phase");
        QTest::addColumn<qlonglong>("done");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("pastNoReturn");
        const int i = int(UpdateKind::Interface);
        const int a = int(UpdateKind::Analyser);
        using P = UpdatePhase;
        QTest::newRow("interface switching")
            << i << int(P::Switching) << 0LL << 1LL << "Switching the interface to its loader"
            << "switching-to-loader" << false;
        QTest::newRow("loader wait, a whole second left rounds up")
            << i << int(P::WaitingForLoader) << 3001LL << 4000LL
            << "Waiting for the interface's loader (1 s)"
            << "waiting-for-loader" << false;
        QTest::newRow("loader wait over") << i << int(P::WaitingForLoader) << 4500LL << 4000LL
                                          << "Waiting for the interface's loader (0 s)"
                                          << "waiting-for-loader" << false;
        QTest::newRow("pages") << i << int(P::Erasing) << 40LL << 123LL
                               << "Erasing: 40 of 123 pages"
                               << "erasing" << true;
        QTest::newRow("the last block's padding counts as complete")
            << i << int(P::Writing) << 4160LL << 4097LL << "Writing: 4097 of 4097 bytes"
            << "writing" << true;
        QTest::newRow("restart, up to its limit")
            << i << int(P::WaitingForRestart) << 750LL << 10000LL
            << "Waiting for the interface to restart (up to 10 s)"
            << "waiting-for-restart" << true;
        QTest::newRow("version") << i << int(P::Checking) << 0LL << 1LL
                                 << "Checking the interface's version"
                                 << "checking-version" << true;
        QTest::newRow("analyser switching")
            << a << int(P::Switching) << 0LL << 1LL << "Switching the analyser to its update mode"
            << "switching-to-update-mode" << false;
        QTest::newRow("update mode accepted: past the point of no return")
            << a << int(P::WaitingForLoader) << 0LL << 2000LL << "Waiting for the update mode (2 s)"
            << "waiting-for-update-mode" << true;
        QTest::newRow("sectors") << a << int(P::Erasing) << 2LL << 6LL << "Erasing: 2 of 6 sectors"
                                 << "erasing" << true;
        QTest::newRow("restarting")
            << a << int(P::Closing) << 0LL << 1LL << "Restarting the analyser"
            << "restarting" << true;
        QTest::newRow("correction")
            << a << int(P::Checking) << 1LL << 2LL << "Checking the analyser's correction"
            << "checking-correction" << true;
    }
    void phaseLines() {
        QFETCH(int, kind);
        QFETCH(int, phase);
        QFETCH(qlonglong, done);
        QFETCH(qlonglong, total);
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(bool, pastNoReturn);
        const PhaseProgress progress{UpdatePhase(phase), done, total, 0};
        QCOMPARE(QString::fromStdString(phaseLine(UpdateKind(kind), progress)), line);
        QCOMPARE(QString::fromStdString(phaseKey(UpdateKind(kind), UpdatePhase(phase))), key);
        QCOMPARE(pastPointOfNoReturn(UpdateKind(kind), UpdatePhase(phase)), pastNoReturn);
        // The title a log shows as the phase opens names the whole count, and no countdown.
        const std::string title = phaseTitle(UpdateKind(kind), progress);
        QVERIFY(title.find(" s)") == std::string::npos);
        if (!isWait(UpdatePhase(phase)) && UpdatePhase(phase) != UpdatePhase::Erasing &&
            UpdatePhase(phase) != UpdatePhase::Writing) {
            QCOMPARE(title, phaseLine(UpdateKind(kind), progress));
        } else if (!isWait(UpdatePhase(phase))) {
            QVERIFY(title.find(std::to_string(total)) != std::string::npos);
        }
    }
};

QTEST_MAIN(TestStepTimeline)
#include "test_step_timeline.moc"
