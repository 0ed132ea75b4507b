// Hot-plug on the real stack: the device-change source the program picks (the udev monitor
// where a udev daemon runs, the poll of the HID list where none does) sees the emulated
// analyser leave and come back, each change arms Timer2, and the real main window's connection
// panel (offscreen) flips between not connected and connected with model, serial number and
// version read through hidapi.
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "ControlNames.h"
#include "EmulatedUdevDaemon.h"
#include "HidrawRig.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtDeviceWatch.h"

using namespace mq;
using namespace mq::names;

namespace {

// The program's windows on the hidapi transport, destroyed when the test ends.
struct Program {
    explicit Program(test::HidrawRig& hid) : rig(hid) {}
    ~Program() {
        if (created) {
            destroyWindows();
        }
    }
    void create() {
        createWindows(context);
        created = true;
    }
    void expectConnected(const QString& serial, const QString& version) {
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kModel)->text(), QString("MQ-418"));
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(), serial);
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(), version);
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kVersionCaption)->isEnabled());
    }
    void expectNotConnected() {
        QVERIFY(control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kNoUsbTile)->isHidden());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kModel)->text(), QString());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(), QString());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(), QString());
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kVersionCaption)->isEnabled());
    }

    test::HidrawRig& rig;
    test::RecordingMessages sink;
    AppState state;
    Messages messages{sink, state.texts};
    test::VirtualClock clock;
    AppContext context{rig.link, messages, clock, state};
    bool created = false;
};

}  // namespace

class TestHotplugPanel : public QObject {
    Q_OBJECT
  private slots:
    void panelFollowsUnplugAndReplug_data() {
        QTest::addColumn<bool>("daemon");
        QTest::addColumn<QString>("source");
        QTest::newRow("udev daemon running") << true << "udev monitor on subsystem hidraw";
        QTest::newRow("no udev daemon") << false << "polling the HID list every 1000 ms";
    }
    void panelFollowsUnplugAndReplug() {
        QFETCH(bool, daemon);
        QFETCH(QString, source);
        test::HidrawRig rig;
        MQ_START_HIDRAW(rig);
        Program p(rig);
        p.create();
        test::setUdevDaemonRunning(daemon);
        std::unique_ptr<DeviceWatch> watch = makeDeviceWatch(&rig.transport, nullptr);
        QCOMPARE(QString::fromStdString(watch->describe()), source);
        mainWindow()->setDeviceWatch(std::move(watch));
        mainWindow()->start();
        QVERIFY(waitForDevice());
        p.expectConnected("MQ418-000123", "IO 2.14");
        QVERIFY(!control<QTimer>(mainWindow(), mainControls::kRefreshDebounce)->isActive());

        // Only a device change arms Timer2; its timeout runs the refresh.
        QSignalSpy fired(control<QTimer>(mainWindow(), mainControls::kRefreshDebounce),
                         &QTimer::timeout);
        rig.harness.unplug();
        QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 1, 10000);
        QVERIFY(waitForDevice());
        p.expectNotConnected();

        rig.harness.with([](sim::SimInstrument& instrument) {
            instrument.version = "IO 2.15";
            instrument.setSerial("MQ418-000999");
        });
        rig.harness.plug();
        QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 2, 10000);
        QVERIFY(waitForDevice());
        p.expectConnected("MQ418-000999", "IO 2.15");
        QCOMPARE(p.sink.shown.size(), size_t(0));
    }
};

QTEST_MAIN(TestHotplugPanel)
#include "test_hotplug_panel.moc"
