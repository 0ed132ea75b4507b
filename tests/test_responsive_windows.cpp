// The windows keep handling events while the device thread waits on a slow instrument: a refresh
// with a silent analyser, the pause of Step 2 and a service page read from a silent instrument.
// Every wait of the device thread ends only once a timer of the GUI thread has fired twice since
// it began, so a GUI thread held up by the device would leave the waits unticked. Also the
// queue's rule while an update runs: no second start, and no window's exchange queued behind it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>

#include "ControlNames.h"
#include "ModalAnswerer.h"
#include "SRecords.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "device/OnGuiThread.h"

using namespace mq;
using namespace mq::names;

namespace {

// Time moves on as the program sleeps, as on a virtual clock; a sleep of the device thread
// lasts until the GUI thread's heartbeat has come twice, or a safety limit has passed.
class HeartbeatClock : public Clock {
  public:
    struct Sleep {
        int ms;
        bool ticked;  // the GUI thread's timer fired while it lasted
    };

    void sleepMs(int ms) override {
        now_ += ms;
        std::unique_lock<std::mutex> lock(mutex_);
        if (onGuiThread()) {
            ++guiSleeps_;
            return;
        }
        const int from = beats_;
        const bool ticked =
            beat_.wait_for(lock, std::chrono::seconds(20), [&] { return beats_ >= from + 2; });
        sleeps_.push_back({ms, ticked});
    }
    LocalDateTime now() override { return {2026, 12, 13, 10, 0, 0}; }
    int64_t monotonicMs() override { return now_; }

    void heartbeat() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            ++beats_;
        }
        beat_.notify_all();
    }
    std::vector<Sleep> sleeps() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return sleeps_;
    }
    int guiSleeps() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return guiSleeps_;
    }
    void forget() {
        const std::lock_guard<std::mutex> lock(mutex_);
        sleeps_.clear();
    }

  private:
    std::atomic<int64_t> now_{0};
    std::mutex mutex_;
    std::condition_variable beat_;
    int beats_ = 0;
    int guiSleeps_ = 0;
    std::vector<Sleep> sleeps_;
};

// The program's windows over the simulated instrument, on the heartbeat clock.
struct Program {
    Program() {
        rig.state.programFolder = MQ_PROGRAM_DIR "/";  // the pictures the windows show
        rig.state.dataFolder = MQ_PROGRAM_DIR "/";
        rig.instrument.setClock(&clock);
        QObject::connect(&heartbeat, &QTimer::timeout, [this] { clock.heartbeat(); });
        heartbeat.start(1);
        createWindows(context);
    }
    ~Program() { destroyWindows(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The waits of the device thread since the last call, each in ms; fails the test for a wait
    // the GUI thread's timer did not fire in, or any wait on the GUI thread.
    QList<int> waits() {
        QList<int> ms;
        for (const HeartbeatClock::Sleep& sleep : clock.sleeps()) {
            ms << sleep.ms;
            if (!sleep.ticked) {
                qWarning("a wait of %d ms on the device thread saw no GUI event", sleep.ms);
                ms << -1;
            }
        }
        if (clock.guiSleeps() > 0) {
            ms << -2;
        }
        clock.forget();
        return ms;
    }

    test::TestRig rig;
    HeartbeatClock clock;
    AppContext context{rig.link, rig.messages, clock, rig.state};
    QTimer heartbeat;
};

}  // namespace

class TestResponsiveWindows : public QObject {
    Q_OBJECT
  private slots:
    void refreshWithASilentAnalyser() {
        Program p;
        p.rig.instrument.setSilent(true);
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QCOMPARE(p.waits(), (QList<int>{6000, 6000, 6000}));
        // Found on the bus, nothing read from it.
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(), QString());
    }

    void stepTwoWithItsPauses() {
        Program p;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        p.waits();
        QTemporaryDir dir;
        const std::string path =
            test::writeFile(dir, "firmware.mq418", test::joined(test::shortFirmware(), "\r\n"));
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes);
        mainWindow()->runAnalyserUpdate();
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updated successfully"));
        const QList<int> waits = p.waits();
        QVERIFY2(!waits.contains(-1) && !waits.contains(-2), qPrintable(QDebug::toString(waits)));
        // The restart pause and the one after entering the update mode, sat out in quarter
        // seconds while the window went on answering.
        QVERIFY(std::accumulate(waits.begin(), waits.end(), 0) >= 12000 + 2000 + 200);
    }

    void servicePageReadFromASilentInstrument() {
        Program p;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        p.waits();
        p.rig.instrument.setSilent(true);
        control<QComboBox>(serviceWindow(), serviceControls::kPage)->setCurrentIndex(3);
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kReadPage),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        const QList<int> waits = p.waits();
        QVERIFY(!waits.isEmpty());
        QCOMPARE(waits, QList<int>(waits.size(), 6000));
        QCOMPARE(p.rig.sink.shown.size(), size_t(1));
        QCOMPARE(p.rig.sink.shown[0].text,
                 std::string("The instrument did not answer the read of EEPROM page 3."));
        QCOMPARE(
            control<QTableWidget>(serviceWindow(), serviceControls::kPageGrid)->item(1, 1)->text(),
            QString("00"));
    }

    // While an update waits for its confirmation, a second start of either step asks nothing,
    // and the service, wavelength and test windows queue nothing behind it.
    void nothingStartsWhileAnUpdateRuns() {
        Program p;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QTemporaryDir dir;
        const std::string path =
            test::writeFile(dir, "firmware.mq418", test::joined(test::shortFirmware(), "\r\n"));
        p.rig.instrument.clearLog();
        int pendingDuringRun = -1;
        size_t sentDuringRun = 99;
        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kNo, [&](QWidget*) {
            mainWindow()->runInterfaceUpdate();
            mainWindow()->runAnalyserUpdate();
            control<QPushButton>(serviceWindow(), serviceControls::kReadPage)->click();
            control<QPushButton>(serviceWindow(), serviceControls::kReadValues)->click();
            control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart1)->setText("12");
            control<QPushButton>(serviceWindow(), serviceControls::kWriteSerial)->click();
            control<QPushButton>(wavelengthEditor(), wavelengthControls::kSend)->click();
            control<QListWidget>(hardwareTestWindow(), testControls::kIC21Signals)
                ->item(0)
                ->setCheckState(Qt::Checked);
            pendingDuringRun = openWindows()->device().pending();
            sentDuringRun = p.rig.instrument.written().size();
        });
        mainWindow()->runAnalyserUpdate();
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QVERIFY(answerer.unexpected.isEmpty());
        QCOMPARE(pendingDuringRun, 1);  // the update alone
        QCOMPARE(sentDuringRun, p.rig.instrument.written().size());
        QVERIFY(p.rig.instrument.commands.empty());  // declined: no test command, no "*RS2"
        QCOMPARE(control<QLineEdit>(serviceWindow(), serviceControls::kSerialPart1)->text(),
                 QString("12"));
    }
};

QTEST_MAIN(TestResponsiveWindows)
#include "test_responsive_windows.moc"
