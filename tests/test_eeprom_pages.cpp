// EEPROM page access of the service procedures against the simulated instrument: cell text to
// byte, the page read into all 256 cells, the page write from the grid, the tick and the
// connection refresh after a write.
#include <QtTest>

#include "FakeLum82View.h"
#include "TestRig.h"
#include "protocol/HexDigits.h"
#include "service/EepromGrid.h"
#include "service/Lum82Service.h"

using namespace mq;

namespace {
// Byte i is (i * 7 + seed) mod 256; 7 is odd, so the bytes of one page all differ. Example:
// pattern(3)[2] is 17.
PageBytes pattern(int seed) {
    PageBytes page{};
    for (int i = 0; i < 256; ++i) {
        page[i] = static_cast<uint8_t>(i * 7 + seed);
    }
    return page;
}

// Keeps the command reports the instrument received with the given opcode in byte 2; the tests
// read the page from byte 3 and the block from byte 4, using 0x21 for block reads and 0x22 for
// block writes.
std::vector<HidReport> withOpcode(const sim::SimInstrument& instrument, uint8_t opcode) {
    std::vector<HidReport> found;
    for (const HidReport& r : instrument.written()) {
        if (r[1] == kCommandReport && r[2] == opcode) {
            found.push_back(r);
        }
    }
    return found;
}
}  // namespace

class TestEepromPages : public QObject {
    Q_OBJECT
  private slots:
    // The first character is the high nibble and the second the low one; only 0-9 and A-F count,
    // anything else is 0, and characters past the second are ignored. Example: "G1" gives 0 and 1,
    // so 0x01.
    void cellByte_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("byte");
        QTest::newRow("one digit is the high nibble") << "7" << 0x70;
        QTest::newRow("lower case counts as 0") << "a5" << 0x05;
        QTest::newRow("third character ignored") << "123" << 0x12;
        QTest::newRow("empty") << "" << 0x00;
        QTest::newRow("upper case") << "FF" << 0xFF;
        QTest::newRow("other characters count as 0") << "G1" << 0x01;
        QTest::newRow("blank then digit") << " 9" << 0x09;
    }
    void cellByte() {
        QFETCH(QString, text);
        QFETCH(int, byte);
        QCOMPARE(int(EepromGrid::cellByte(text.toStdString())), byte);
    }

    void headersAndCellText() {
        // Headers are 1-based: column c shows c - 1 and row r shows (r - 1) * 16, both as two hex
        // digits.
        QCOMPARE(EepromGrid::columnHeader(1), std::string("00"));
        QCOMPARE(EepromGrid::columnHeader(16), std::string("0F"));
        QCOMPARE(EepromGrid::rowHeader(1), std::string("00"));
        QCOMPARE(EepromGrid::rowHeader(2), std::string("10"));
        QCOMPARE(EepromGrid::rowHeader(16), std::string("F0"));
        QCOMPARE(hexByte(0x0A), std::string("0A"));
        EepromGrid grid;
        // Column 0 and column 17 lie outside the 16 by 16 cells, so these change no byte.
        grid.setCell(0, 3, "99");  // headers are not cells of the page
        grid.setCell(17, 3, "99");
        QCOMPARE(grid.bytes(), PageBytes{});
        // Column 16, row 16 is byte (16 - 1) * 16 + (16 - 1) = 255.
        grid.setCell(16, 16, "AB");
        QCOMPARE(int(grid.bytes()[255]), 0xAB);
        QCOMPARE(grid.byteCell(255), std::string("AB"));
    }

    void readFillsEveryCell() {
        test::TestRig rig;
        test::FakeLum82View view;
        Lum82Service service(rig.context, view);
        rig.instrument.pages[7] = pattern(3);
        service.selectPage(7);
        service.readPageIntoGrid();
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(service.grid().byteCell(i), hexByte(pattern(3)[i]));
        }
        // A page read is 8 block reads in order, with the page in byte 3 and the block index 0 to
        // 7 in byte 4.
        const std::vector<HidReport> reads = withOpcode(rig.instrument, 0x21);
        QCOMPARE(reads.size(), size_t(8));
        for (int block = 0; block < 8; ++block) {
            QCOMPARE(int(reads[block][3]), 7);
            QCOMPARE(int(reads[block][4]), block);
        }
        QVERIFY(view.gridShown > 0);
    }

    void writeSendsGridToSelectedPage() {
        test::TestRig rig;
        test::FakeLum82View view;
        Lum82Service service(rig.context, view);
        rig.link.reopen();
        service.grid().fill(pattern(1));
        // The first four cells of row 1 get unusual text; the expected bytes follow cellByte's
        // rules: "7" 0x70, "a5" 0x05, "123" 0x12, "" 0x00.
        service.grid().setCell(1, 1, "7");
        service.grid().setCell(2, 1, "a5");
        service.grid().setCell(3, 1, "123");
        service.grid().setCell(4, 1, "");
        service.selectPage(115);
        QVERIFY(service.writeGridPage());

        PageBytes expected = pattern(1);
        expected[0] = 0x70;
        expected[1] = 0x05;
        expected[2] = 0x12;
        expected[3] = 0x00;
        QCOMPARE(rig.instrument.pages[115], expected);
        const std::vector<HidReport> writes = withOpcode(rig.instrument, 0x22);
        QCOMPARE(writes.size(), size_t(8));
        for (int block = 0; block < 8; ++block) {
            QCOMPARE(int(writes[block][3]), 115);
            QCOMPARE(int(writes[block][4]), block);
        }
        QCOMPARE(view.ticks, 1);
        QCOMPARE(view.refreshes, 1);
        // Busy is switched on and off once each and is off at the end.
        QCOMPARE(view.busyCalls, 2);
        QVERIFY(!view.busy);
    }

    void writeWithoutReadCopiesPreviousPage() {
        test::TestRig rig;
        test::FakeLum82View view;
        Lum82Service service(rig.context, view);
        rig.instrument.pages[3] = pattern(9);
        rig.instrument.pages[4] = pattern(200);
        service.selectPage(3);
        service.readPageIntoGrid();
        // Selecting page 4 does not read it, so the grid still holds page 3 and the write copies
        // page 3 over page 4.
        service.selectPage(4);
        service.writeGridPage();
        QCOMPARE(rig.instrument.pages[4], pattern(9));
    }

    void shortLastWriteShowsNoTickButRefreshes() {
        test::TestRig rig;
        test::FakeLum82View view;
        Lum82Service service(rig.context, view);
        service.readPageIntoGrid();
        // The instrument leaves the bus after seven blocks: the last report does not go out.
        rig.instrument.vanishAfter(7);
        // The write still counts as done, but with its last report lost no tick is shown; the
        // connection refresh still follows.
        QVERIFY(service.writeGridPage());
        QCOMPARE(view.ticks, 0);
        QCOMPARE(view.refreshes, 1);
    }

    void missingTickPictureStopsBeforeRefresh() {
        test::TestRig rig;
        test::FakeLum82View view;
        // Without the tick picture the write fails and stops before the refresh, yet busy is
        // cleared.
        view.tickLoads = false;
        Lum82Service service(rig.context, view);
        service.readPageIntoGrid();
        QVERIFY(!service.writeGridPage());
        QCOMPARE(view.refreshes, 0);
        QVERIFY(!view.busy);
    }

    void nothingWhileAnUpdateHoldsTheLink() {
        test::TestRig rig;
        test::FakeLum82View view;
        Lum82Service service(rig.context, view);
        rig.link.reopen();
        const int opens = rig.bus.openCount();
        {
            // While the hold lasts, every page and serial operation is refused without sending a
            // report or opening the bus again.
            LinkHold hold(rig.link);
            service.readPageIntoGrid();
            QVERIFY(!service.writeGridPage());
            QVERIFY(!service.initQuickEEPROM());
            service.writeSerialNumber("123");
            service.setInstrumentClock();
            QVERIFY(rig.instrument.written().empty());
            QCOMPARE(rig.bus.openCount(), opens);  // the update's handle stays open
        }
        // After the hold ends, a read goes through as its 8 block reads.
        QVERIFY(service.readPageIntoGrid());
        QCOMPARE(rig.instrument.written().size(), size_t(8));
    }

    // Bytes outside space to tilde are refused, but only among the 15 characters stored, so a
    // fault in the 16th is not reported; an empty serial passes.
    void serialNumberFault_data() {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<bool>("refused");
        QTest::newRow("letters, digits, signs") << QByteArray("MQ418-0001") << false;
        QTest::newRow("space and tilde") << QByteArray(" ~") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("control character") << QByteArray("12\t4") << true;
        QTest::newRow("delete") << QByteArray("12\x7F") << true;
        // Both bytes of this UTF-8 letter lie above tilde.
        QTest::newRow("accented letter") << QByteArray("12\xC3\xA9") << true;
        QTest::newRow("fault in the 15th character") << QByteArray("12345678901234\x01") << true;
        QTest::newRow("fault after the 15 stored") << QByteArray("123456789012345\x01") << false;
    }
    void serialNumberFault() {
        QFETCH(QByteArray, serial);
        QFETCH(bool, refused);
        QCOMPARE(!mq::serialNumberFault(serial.toStdString()).empty(), refused);
    }

    // The front panel and the serial number are refused while an update holds the link, like
    // the page operations; a faulty serial number is still explained.
    void frontPanelAndSerialWhileAnUpdateHoldsTheLink() {
        test::TestRig rig;
        test::FakeLum82View view;
        Lum82Service service(rig.context, view);
        rig.link.reopen();
        {
            // Under the hold, keys, readings and a good serial are refused silently, while a
            // faulty serial is still explained with one message.
            LinkHold hold(rig.link);
            service.key(key::kMenu);
            service.keyHold(true);
            QVERIFY(!service.readValues());
            QVERIFY(!service.serialAccepted("123"));
            QVERIFY(rig.instrument.written().empty());
            QVERIFY(rig.sink.shown.empty());
            QVERIFY(!service.serialAccepted("12\t"));
            QCOMPARE(rig.sink.shown.size(), size_t(1));
        }
        service.key(key::kStoRcl);
        service.keyHold(false);
        const std::optional<Readings> readings = service.readValues();
        QVERIFY(readings);
        QCOMPARE(readings->temperature, rig.instrument.lumetra.temperature);
        QCOMPARE(readings->battery, rig.instrument.lumetra.battery);
        // Only the key pressed after the hold reached the instrument.
        QCOMPARE(rig.instrument.lumetra.keys, std::vector<uint8_t>{key::kStoRcl});
        // The hold pressed under the update's hold never went out; its release did.
        QCOMPARE(rig.instrument.lumetra.holds, std::vector<bool>{false});
        QCOMPARE(rig.instrument.lumetra.holds, std::vector<bool>{false});
        // Once the hold is gone a good serial is accepted and shows no further message.
        QVERIFY(service.serialAccepted("123"));
        QCOMPARE(rig.sink.shown.size(), size_t(1));
    }

    void unplugged() {
        test::TestRig rig;
        test::FakeLum82View view;
        Lum82Service service(rig.context, view);
        rig.instrument.unplug();
        service.grid().fill(pattern(5));
        // The failed read shows one message.
        QVERIFY(!service.readPageIntoGrid());
        QCOMPARE(service.grid().bytes(), PageBytes{});  // nothing read: the cells show 00
        QCOMPARE(rig.sink.shown.size(), size_t(1));
        // writeGridPage still returns true: the lost reports show only as no tick, and the refresh
        // still runs.
        QVERIFY(service.writeGridPage());
        QCOMPARE(view.ticks, 0);
        QCOMPARE(view.refreshes, 1);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no window system.
QTEST_GUILESS_MAIN(TestEepromPages)
#include "test_eeprom_pages.moc"
