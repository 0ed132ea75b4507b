// The Windows device-change source: which WM_DEVICECHANGE messages count as a HID device
// arriving or leaving, the fallback to polling where no native window can be had, and, under
// the windows platform, a notification sent to the registered window reaching the handler
// through Qt's window procedure and the native event filter.
#include <windows.h>
// After windows.h, which it needs.
#include <dbt.h>

#include <QApplication>
#include <QtTest>
#include <cstdio>

#include "SimInstrument.h"
#include "SimTransport.h"
#include "mainwindow/QtDeviceWatch.h"
#include "protocol/ReportTrace.h"
#include "windows/HidInterfaceClass.h"
#include "windows/HidNotification.h"
#include "windows/HidNotificationWatch.h"

using namespace mq;

namespace {

// A message-only window of a class of its own: enough to register for device notifications.
HWND makeMessageWindow() {
    // RegisterClassW's result is not checked. From the second data row on, the class already
    // exists, registration fails, and CreateWindowExW uses the class registered first.
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"MqDeviceNotificationTest";
    RegisterClassW(&windowClass);
    // HWND_MESSAGE as parent makes a message-only window that is never shown but still has a
    // handle that can be registered for device notifications.
    return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           nullptr, nullptr);
}

// Fills only the size, the type and the interface class and leaves the device name empty, so a
// decision can rest only on the type and the class.
DEV_BROADCAST_DEVICEINTERFACE_W interfaceBroadcast(const GUID& interfaceClass) {
    DEV_BROADCAST_DEVICEINTERFACE_W broadcast{};
    broadcast.dbcc_size = sizeof(broadcast);
    broadcast.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    broadcast.dbcc_classguid = interfaceClass;
    return broadcast;
}

// The volume interface class: a device arriving that is not a HID device.
const GUID kVolumeClass = {
    0x53F5630D, 0xB6BF, 0x11D0, {0x94, 0xF2, 0x00, 0xA0, 0xC9, 0x1E, 0xFB, 0x8B}};

}  // namespace

class TestDeviceNotification : public QObject {
    Q_OBJECT
  private slots:
    void tellsHidArrivalsAndRemovals_data();
    void tellsHidArrivalsAndRemovals();
    void pollsWithoutNativeWindows();
    void notificationReachesHandler();
};

// Only DBT_DEVICEARRIVAL and DBT_DEVICEREMOVECOMPLETE for the HID class, on the window the
// notification was opened for, count as a change. A removal query, another class, another window,
// or WM_TIMER with the same parameters do not.
void TestDeviceNotification::tellsHidArrivalsAndRemovals_data() {
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<uint>("message");
    QTest::addColumn<quintptr>("event");
    QTest::addColumn<bool>("hidClass");
    QTest::addColumn<bool>("isChange");
    QTest::newRow("HID device arrived")
        << true << uint(WM_DEVICECHANGE) << quintptr(DBT_DEVICEARRIVAL) << true << true;
    QTest::newRow("HID device removed")
        << true << uint(WM_DEVICECHANGE) << quintptr(DBT_DEVICEREMOVECOMPLETE) << true << true;
    QTest::newRow("removal only asked")
        << true << uint(WM_DEVICECHANGE) << quintptr(DBT_DEVICEQUERYREMOVE) << true << false;
    QTest::newRow("other class arrived")
        << true << uint(WM_DEVICECHANGE) << quintptr(DBT_DEVICEARRIVAL) << false << false;
    QTest::newRow("another window's")
        << false << uint(WM_DEVICECHANGE) << quintptr(DBT_DEVICEARRIVAL) << true << false;
    QTest::newRow("not a device change")
        << true << uint(WM_TIMER) << quintptr(DBT_DEVICEARRIVAL) << true << false;
}

void TestDeviceNotification::tellsHidArrivalsAndRemovals() {
    QFETCH(bool, ownWindow);
    QFETCH(uint, message);
    QFETCH(quintptr, event);
    QFETCH(bool, hidClass);
    QFETCH(bool, isChange);
    // Each data row makes its own window and notification and releases both at the end.
    HWND window = makeMessageWindow();
    QVERIFY(window != nullptr);
    std::string why;
    std::unique_ptr<HidNotification> notification = HidNotification::open(window, why);
    QVERIFY2(notification != nullptr, why.c_str());
    DEV_BROADCAST_DEVICEINTERFACE_W broadcast =
        interfaceBroadcast(hidClass ? kHidInterfaceClass : kVolumeClass);
    MSG msg{};
    // The desktop window stands for a window the notification was not opened on.
    msg.hwnd = ownWindow ? window : GetDesktopWindow();
    msg.message = message;
    msg.wParam = event;
    // lParam points at the broadcast on the stack, which isChange reads during the call.
    msg.lParam = reinterpret_cast<LPARAM>(&broadcast);
    QCOMPARE(notification->isChange(&msg), isChange);
    // Releases the notification while the window it was opened on still exists.
    notification.reset();
    DestroyWindow(window);
}

void TestDeviceNotification::pollsWithoutNativeWindows() {
    // Skipped on the windows platform, where native windows exist; on other platforms the watch
    // must fall back to polling.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        QSKIP("the windows platform has native windows");
    }
    sim::SimInstrument instrument;
    sim::SimTransport bus = sim::SimTransport::withInstrument(instrument);
    const QString path = QDir::temp().filePath("mq-device-notification.trace");
    // Removes any earlier trace, so only this run's text can satisfy the check.
    QFile::remove(path);
    {
        ReportTrace trace;
        QVERIFY(trace.open(path.toStdString()));
        // The watch writes into the trace why it polls. The trace goes out of scope at the end of
        // the block, before the file is opened.
        std::unique_ptr<DeviceWatch> watch = makeDeviceWatch(&bus, &trace, true);
        QCOMPARE(watch->describe(), std::string("polling the HID list every 1000 ms"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("(no WM_DEVICECHANGE: the " +
                                     QGuiApplication::platformName().toUtf8() +
                                     " platform has no native windows)"),
             "the trace does not say why the program polls");
}

void TestDeviceNotification::notificationReachesHandler() {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        QSKIP("native windows need the windows platform (-platform windows)");
    }
    // On the windows platform, with no bus or trace, the watch must be the native one; otherwise
    // describe() names what was made instead.
    std::unique_ptr<DeviceWatch> watch = makeDeviceWatch(nullptr, nullptr, true);
    auto* native = dynamic_cast<HidNotificationWatch*>(watch.get());
    QVERIFY2(native != nullptr, watch->describe().c_str());
    QCOMPARE(watch->describe(), std::string("WM_DEVICECHANGE for the HID interface class"));
    int changes = 0;
    watch->setHandler([&changes] { ++changes; });
    // The watch's own native window, which receives WM_DEVICECHANGE through Qt's window procedure.
    auto window = static_cast<HWND>(native->nativeWindow());
    DEV_BROADCAST_DEVICEINTERFACE_W hid = interfaceBroadcast(kHidInterfaceClass);
    DEV_BROADCAST_DEVICEINTERFACE_W volume = interfaceBroadcast(kVolumeClass);
    // Sent, as the system sends it: straight into the window procedure.
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&hid));
    // SendMessageW returns only after the window procedure has run, so the count can be checked at
    // once: 1 after the HID arrival.
    QCOMPARE(changes, 1);
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&volume));
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    // Neither a volume arrival nor DBT_DEVNODES_CHANGED, sent with no broadcast, adds a change.
    QCOMPARE(changes, 1);
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&hid));
    // The HID removal is the second change.
    QCOMPARE(changes, 2);
    watch.reset();
}

QTEST_MAIN(TestDeviceNotification)
#include "test_device_notification.moc"
