// The hidapi transport and the device link on the real HID stack: hidapi's hidraw backend
// enumerates, opens, writes and reads an emulated /dev/hidrawN node (umockdev) whose device
// side is the simulated instrument. Covers the search, byte-exact exchanges both ways, a
// silent analyser, unplugging and re-plugging, and the USB port and serial string of each of
// two analysers.
#include <QtTest>
#include <chrono>

#include "HidrawRig.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/Exchanges.h"

using namespace mq;

namespace {
QByteArray bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<int>(text.size()));
}
}  // namespace

class TestHidapiTransport : public QObject {
    Q_OBJECT
  private slots:
    void searchSkipsTheDeviceListedFirst() {
        test::HidrawRig rig;
        MQ_START_HIDRAW(rig);
        const std::vector<HidDeviceInfo> devices = rig.transport.enumerate();
        QCOMPARE(int(devices.size()), 2);
        QCOMPARE(devices[0].product, std::string("USB Keyboard"));
        QCOMPARE(devices[0].path, std::string("/dev/hidraw0"));
        QCOMPARE(devices[1].product, std::string("MQ-418"));
        QCOMPARE(devices[1].path, rig.harness.node());
        QVERIFY(rig.link.reopen());
        QVERIFY(rig.link.hasHandle());
        QCOMPARE(rig.link.model(), std::string("MQ-418"));
        // The handle is the analyser's: a version read reaches the simulated instrument.
        QCOMPARE(readVersion(rig.link), rig.instrument.version);
    }

    void versionRead_data() {
        QTest::addColumn<QByteArray>("version");
        QTest::newRow("usual") << QByteArray("IO 2.14");
        QTest::newRow("fills the report") << QByteArray(62, 'V');
        // Bytes a terminal would act on (interrupt, flow control, literal next, line ends).
        QTest::newRow("control bytes") << QByteArray("\x03\x11\x13\x16\x1a\x1c\x0d\x0a\x7f\xff");
    }
    void versionRead() {
        QFETCH(QByteArray, version);
        test::HidrawRig rig;
        rig.instrument.version = version.toStdString();
        MQ_START_HIDRAW(rig);
        QVERIFY(rig.link.reopen());
        QCOMPARE(bytes(readVersion(rig.link)), version);
        rig.harness.with([](sim::SimInstrument& instrument) {
            QCOMPARE(int(instrument.written().size()), 1);
            QVERIFY(instrument.written()[0] == commandReport(op::kVersion));
        });
        QCOMPARE(rig.harness.foreignReportIds(), 0);
    }

    void serialReadCarriesEveryByteValue() {
        test::HidrawRig rig;
        auto& page = rig.instrument.pages[0];
        for (int i = 0; i < 256; ++i) {
            page[i] = static_cast<uint8_t>(i);
        }
        rig.instrument.setSerial("MQ418-004711");
        const std::array<uint8_t, 256> stored = page;
        MQ_START_HIDRAW(rig);
        QCOMPARE(readSerial(rig.link), std::string("MQ418-004711"));
        QVERIFY(readPage(rig.link, 0) == stored);
        rig.harness.with([](sim::SimInstrument& instrument) {
            const std::vector<HidReport> written = instrument.written();
            QCOMPARE(int(written.size()), 16);
            for (int b = 0; b < 8; ++b) {
                HidReport request = commandReport(op::kReadBlock);
                request[4] = static_cast<uint8_t>(b);
                QVERIFY(written[b] == request);
            }
        });
    }

    void commandStatusAndQueryText_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("accepted") << "*RS2" << 1 << "*IDN?" << QByteArray("MQ-418 3.10");
        QTest::newRow("refused") << "*RS0" << 2 << "*CK?" << QByteArray("\x01\x02\x03\x0d\x0a\xfe");
        QTest::newRow("longest texts")
            << QString(60, 'C') << 255 << QString(60, 'Q') << QByteArray(60, '\x13');
    }
    void commandStatusAndQueryText() {
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QString, query);
        QFETCH(QByteArray, answer);
        test::HidrawRig rig;
        rig.instrument.commandStatus[command.toStdString()] = static_cast<uint8_t>(status);
        rig.instrument.queryReply[query.toStdString()] = answer.toStdString();
        MQ_START_HIDRAW(rig);
        QCOMPARE(int(sendCommand(rig.link, command.toStdString())), status);
        QCOMPARE(bytes(sendQuery(rig.link, query.toStdString())), answer);
        rig.harness.with([&](sim::SimInstrument& instrument) {
            const std::vector<HidReport> written = instrument.written();
            QCOMPARE(int(written.size()), 2);
            QVERIFY(written[0] == textReport(op::kCommand, command.toStdString()));
            QVERIFY(written[1] == textReport(op::kQuery, query.toStdString()));
        });
    }

    void silentAnalyserGivesStatusZero() {
        test::HidrawRig rig;
        rig.instrument.setSilent(true);
        MQ_START_HIDRAW(rig);
        const auto start = std::chrono::steady_clock::now();
        QCOMPARE(int(sendCommand(rig.link, "*RS2")), 0);
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        qInfo("silent analyser: status 0 after %lld ms (reply time limit %d ms)",
              static_cast<long long>(waited.count()), DeviceLink::kReplyTimeoutMs);
        // The request did reach the analyser; only the answer is missing.
        rig.harness.with(
            [](sim::SimInstrument& instrument) { QCOMPARE(int(instrument.written().size()), 1); });
        QVERIFY(rig.link.hasHandle());
    }

    void analyserLeavingMidReadEndsTheRead() {
        test::HidrawRig rig;
        auto& page = rig.instrument.pages[0];
        page.fill(0x5A);
        rig.instrument.vanishAfter(3);  // leaves the bus once it has answered block 2
        MQ_START_HIDRAW(rig);
        QVERIFY(rig.link.reopen());
        const std::array<uint8_t, 256> read = readPage(rig.link, 0);
        // Blocks 3 to 7 were never answered: their writes failed on the dead node.
        QVERIFY(std::all_of(read.begin() + 96, read.end(), [](uint8_t b) { return b == 0; }));
        rig.harness.with(
            [](sim::SimInstrument& instrument) { QCOMPARE(int(instrument.written().size()), 3); });
        QVERIFY(rig.harness.node().empty());
        QVERIFY(!rig.link.reopen());
    }

    // Each analyser is listed with its own USB port, read through libudev, and the serial
    // string of its USB device; a restart brings it back under a new node on the same port.
    void twoAnalysersOnTheirOwnPorts_data() {
        QTest::addColumn<QString>("firstSerial");
        QTest::addColumn<QString>("secondSerial");
        QTest::newRow("serial strings") << QString("MQ418-000123") << QString("MQ418-000456");
        QTest::newRow("no serial strings") << QString() << QString();
    }
    void twoAnalysersOnTheirOwnPorts() {
        QFETCH(QString, firstSerial);
        QFETCH(QString, secondSerial);
        sim::SimInstrument second;  // outlives the device thread, which serves it
        test::HidrawRig rig;
        rig.instrument.usbSerial = firstSerial.toStdString();
        second.usbSerial = secondSerial.toStdString();
        second.setNode(7);
        const int other = rig.harness.addInstrument(second);
        MQ_START_HIDRAW(rig);
        // The devpath of an analyser's USB device: its sysfs path without "/sys".
        auto port = [&](int unit) { return rig.harness.usbPath(unit).substr(4); };
        auto listed = [&](const std::string& node) {
            for (const HidDeviceInfo& device : rig.transport.enumerate()) {
                if (device.path == node) {
                    return device;
                }
            }
            return HidDeviceInfo{};
        };
        const std::vector<HidDeviceInfo> devices = rig.transport.enumerate();
        QCOMPARE(int(devices.size()), 3);
        QCOMPARE(devices[0].port, std::string("/devices/pci0000:00/0000:00:14.0/usb1/1-1"));
        QCOMPARE(devices[0].serial, std::string());
        const HidDeviceInfo first = listed(rig.harness.node(0));
        QCOMPARE(first.product, std::string("MQ-418"));
        QCOMPARE(first.port, port(0));
        QCOMPARE(QString::fromStdString(first.serial), firstSerial);
        const HidDeviceInfo otherOne = listed(rig.harness.node(other));
        QCOMPARE(otherOne.port, port(other));
        QCOMPARE(QString::fromStdString(otherOne.serial), secondSerial);
        QVERIFY(first.port != otherOne.port && first.port != devices[0].port);

        const std::string before = rig.harness.node(0);
        const std::string after = rig.harness.with([](sim::SimInstrument& instrument) {
            instrument.restart();  // without a clock it is back at once
            return instrument.path();
        });
        QTRY_COMPARE_WITH_TIMEOUT(rig.harness.node(0), after, 10000);
        QVERIFY(after != before);
        QCOMPARE(listed(before).path, std::string());
        const HidDeviceInfo back = listed(after);
        QCOMPARE(back.port, first.port);
        QCOMPARE(back.serial, first.serial);
    }

    void unplugLeavesNoHandleAndReplugIsFound() {
        test::HidrawRig rig;
        MQ_START_HIDRAW(rig);
        QVERIFY(rig.link.reopen());
        const std::string firstNode = rig.harness.node();
        rig.harness.unplug();
        // The handle of the search before is dead: the exchange fails at once.
        HidReport reply{};
        reply.fill(0xAA);
        QVERIFY(!rig.link.exchange(commandReport(op::kVersion), reply));
        QVERIFY(reply == HidReport{});
        QVERIFY(!rig.link.reopen());
        QVERIFY(!rig.link.hasHandle());
        QCOMPARE(rig.link.model(), std::string("MQ-418"));
        QCOMPARE(int(rig.transport.enumerate().size()), 1);

        rig.harness.plug();
        QVERIFY(rig.harness.node() != firstNode);
        QVERIFY(rig.link.reopen());
        QCOMPARE(readVersion(rig.link), rig.instrument.version);
    }
};

QTEST_GUILESS_MAIN(TestHidapiTransport)
#include "test_hidapi_transport.moc"
