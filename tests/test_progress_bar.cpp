// The progress bar's rules at their edges: ranges of no width or upside down, the int limits,
// steps that overshoot either end. The window and the scripted user both move their bar by
// these rules, so the procedure tests' bar checks rest on them.
#include <QtTest>
#include <climits>

#include "update/ProgressBar.h"

using mq::ProgressBar;

class TestProgressBar : public QObject {
    Q_OBJECT
  private slots:
    void edges_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("shownMinimum");
        QTest::addColumn<int>("shownMaximum");
        QTest::addColumn<int>("shownPosition");
        QTest::newRow("steps within the range") << 0 << 4096 << 4000 << 64 << 0 << 4096 << 4064;
        QTest::newRow("a step past the maximum stops there")
            << 0 << 4096 << 4060 << 64 << 0 << 4096 << 4096;
        QTest::newRow("a position below the range is its minimum")
            << 100 << 200 << 0 << 0 << 100 << 200 << 100;
        QTest::newRow("no width: one unit wide, empty") << 0 << 0 << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("no width: a step fills the unit") << 7 << 7 << 0 << 64 << 7 << 8 << 8;
        QTest::newRow("maximum below minimum: one unit from the minimum")
            << 10 << 3 << 50 << 0 << 10 << 11 << 11;
        QTest::newRow("minimum at INT_MAX has no room to widen")
            << INT_MAX << 0 << 0 << 1 << INT_MAX << INT_MAX << INT_MAX;
        QTest::newRow("a step past INT_MAX stops at the maximum")
            << 0 << INT_MAX << INT_MAX - 10 << 64 << 0 << INT_MAX << INT_MAX;
        QTest::newRow("a step below INT_MIN stops at the minimum")
            << INT_MIN << 0 << INT_MIN + 5 << -64 << INT_MIN << 0 << INT_MIN;
    }
    void edges() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, position);
        QFETCH(int, step);
        QFETCH(int, shownMinimum);
        QFETCH(int, shownMaximum);
        QFETCH(int, shownPosition);
        ProgressBar bar;
        bar.setRange(minimum, maximum);
        bar.setPosition(position);
        bar.step(step);
        QCOMPARE(bar.minimum(), shownMinimum);
        QCOMPARE(bar.maximum(), shownMaximum);
        QCOMPARE(bar.position(), shownPosition);
    }

    // A new range keeps the position, taken to the nearer end when it falls outside.
    void rangeKeepsPosition() {
        ProgressBar bar;
        QCOMPARE(bar.maximum(), 100);  // as the window starts
        bar.setRange(0, 4096);
        bar.setPosition(3000);
        bar.setRange(0, 5000);
        QCOMPARE(bar.position(), 3000);
        bar.setRange(0, 200);
        QCOMPARE(bar.position(), 200);
        bar.setRange(500, 600);
        QCOMPARE(bar.position(), 500);
    }
};

QTEST_MAIN(TestProgressBar)
#include "test_progress_bar.moc"
