// EEPROM image files (.e82) and the quick initialisation, through the service procedures and
// the simulated instrument: the file after a quick init line by line, value encodings, names,
// partial files, and bad input that must stop the load before anything is written.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "FakeLum82View.h"
#include "TestRig.h"
#include "service/E82Load.h"
#include "service/Lum82Service.h"

using namespace mq;

namespace {
// Reads the whole file in binary mode so CR LF line ends come back byte for byte; a file that
// cannot be opened yields an empty string rather than an error.
std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Binary mode keeps the "\r\n" of the test texts exactly as written, so the loader sees the same
// bytes on every platform; the temporary stream flushes and closes at the end of the statement.
void writeAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Byte i is (i * 13 + seed) mod 256; 13 is odd, so the 256 bytes of one page all differ and any
// byte a procedure wrongly touches shows up. Example: pattern(1)[9] is 9 * 13 + 1 = 118.
PageBytes pattern(int seed) {
    PageBytes page{};
    for (int i = 0; i < 256; ++i) {
        page[i] = static_cast<uint8_t>(i * 13 + seed);
    }
    return page;
}

// Counts the block writes the simulated instrument recorded; a whole page is 8 of them, so 8 means
// page 0 only and 16 means both pages.
int pageWrites(const sim::SimInstrument& instrument) {
    return static_cast<int>(instrument.lumetra.blockWrites.size());
}

// Each test gets a fresh instrument, fake window and service; the temporary folder and every file
// written in it go away with the Bench.
struct Bench {
    test::TestRig rig;
    test::FakeLum82View view;
    // Declared after rig and view because members are built in declaration order and the service
    // is built from both of them.
    Lum82Service service{rig.context, view};
    QTemporaryDir dir;

    std::string pathTo(const char* name) const { return dir.filePath(name).toStdString(); }
    // Loads `text` as a file; returns the messages shown.
    size_t loadImageFile(const std::string& text) {
        // Always the same file name, which partialFileChangesOnlyItsKeys checks through
        // view.loadedPath; the queued name is what the fake view answers to the open dialog. The
        // count covers every message shown, so 0 means the load raised none.
        const std::string path = pathTo("in.e82");
        writeAll(path, text);
        view.openNames.push_back(path);
        service.loadImageFile();
        return rig.sink.shown.size();
    }
};
}  // namespace

class TestE82Files : public QObject {
    Q_OBJECT
  private slots:
    void quickInitThenSaveGivesTheKnownFile() {
        Bench b;
        // Both pages start patterned, so any byte the quick init left unset would differ from the
        // zeros expected below.
        b.rig.instrument.pages[0] = pattern(1);
        b.rig.instrument.pages[1] = pattern(2);
        b.rig.link.reopen();  // the start-up connection refresh left the handle open
        b.service.quickInitAndSetClock();
        // One tick and one refresh for each page written, page 0 then page 1; the selected page
        // ends at 1.
        QCOMPARE(b.view.ticks, 2);
        QCOMPARE(b.view.refreshes, 2);
        QCOMPARE(b.service.page(), 1);

        // Page 0 whole, set out as the instrument's documentation lists it: three settings,
        // ten thresholds (limits, name, 0x00, 0xFF padding), row 13, and zeros elsewhere (the
        // serial number is gone).
        PageBytes page0{};
        // Bytes 7, 8 and 9 hold the three settings.
        page0[7] = 0x01;
        page0[8] = 0x01;
        page0[9] = 0x05;
        const struct {
            uint8_t limits[4];
            const char* name;
        } thresholds[10] = {
            {{0xFF, 0xCE, 0x00, 0x32}, "ONT UP"}, {{0xFF, 0x38, 0x00, 0x00}, "ONT DW"},
            {{0xFF, 0x06, 0xFF, 0x6A}, "HFD UP"}, {{0xFF, 0x6A, 0x00, 0x32}, "HFD DW"},
            {{0xFE, 0xD4, 0xFF, 0x38}, "OLT UP"}, {{0xFF, 0x9C, 0x00, 0x64}, "OLT DW"},
            {{0xFE, 0xD4, 0xFF, 0x9C}, "TH1"},    {{0xFF, 0x6A, 0x00, 0x00}, "TH2"},
            {{0xFF, 0xCE, 0x00, 0x32}, "TH3"},    {{0xFF, 0x9C, 0x00, 0x64}, "TH4"}};
        // Threshold t fills row 2 + t: four limit bytes, then a 12-byte name field of 0xFF with
        // the name and one zero over its start. Example: t = 0 starts at byte 32, "ONT UP" takes
        // 36 to 41, the zero sits at 42 and 43 to 47 stay 0xFF.
        for (int t = 0; t < 10; ++t) {
            uint8_t* row = page0.data() + 32 + 16 * t;
            std::copy_n(thresholds[t].limits, 4, row);
            std::fill(row + 4, row + 16, uint8_t(0xFF));
            const std::string name = thresholds[t].name;
            std::copy(name.begin(), name.end(), row + 4);
            row[4 + name.size()] = 0x00;
        }
        const uint8_t row13[16] = {0x00, 0x01, 0x00, 0x02, 0x02, 0xFF, 0xFF, 0xFF,
                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        std::copy_n(row13, 16, page0.data() + 192);
        QCOMPARE(b.rig.instrument.pages[0], page0);
        const PageBytes& page1 = b.rig.instrument.pages[1];
        // Byte 0 of page 1 is the wavelength count, 4, then four wavelengths low byte first: 0x1E,
        // 0x05 is 0x051E = 1310, and so on to 0x064A = 1610.
        const std::vector<int> head = {0x04, 0x1E, 0x05, 0xD2, 0x05, 0x0E, 0x06, 0x4A, 0x06};
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(int(page1[i]), i < 9 ? head[i] : 0);
        }
        // Then the clock, last.
        const HidReport last = b.rig.instrument.written().back();
        QCOMPARE(int(last[2]), 0x23);
        QCOMPARE(int(last[3]), 24);

        // A name with no extension; the save writes to exactly this path.
        const std::string saved = b.pathTo("EEPROM");
        b.view.saveNames.push_back(saved);
        b.service.saveImageFile();
        // Compared line by line first so a failure names the first differing line, then byte for
        // byte below to catch anything the split would hide.
        const QStringList got = QString::fromLatin1(readAll(saved)).split("\r\n");
        const QStringList want =
            QString::fromLatin1(readAll(MQ_FIXTURES "/quick_init.e82")).split("\r\n");
        // Splitting on CR LF leaves an empty piece after the final line end, hence 105 pieces for
        // 104 lines.
        QCOMPARE(got.size(), 105);  // 104 lines, each ended by CR LF
        for (int i = 0; i < want.size(); ++i) {
            QCOMPARE(got.value(i), want[i]);
        }
        QCOMPARE(readAll(saved), readAll(MQ_FIXTURES "/quick_init.e82"));
        // Saving reads the pages but leaves the selected page where the quick init put it.
        QCOMPARE(b.service.page(), 1);
    }

    void missingTickAfterPageZeroStopsQuickInit() {
        Bench b;
        // The fake view fails to load the tick picture, which stops the quick init after its first
        // page.
        b.view.tickLoads = false;
        b.rig.instrument.pages[1] = pattern(2);
        b.rig.link.reopen();  // the start-up connection refresh left the handle open
        b.service.quickInitAndSetClock();
        // Page 0's 8 blocks went out, page 1 kept its pattern, and the last report is still a 0x22
        // block write, so the clock was never set.
        QCOMPARE(pageWrites(b.rig.instrument), 8);  // page 0 only
        QCOMPARE(b.rig.instrument.pages[1], pattern(2));
        QCOMPARE(int(b.rig.instrument.written().back()[2]), 0x22);  // no clock report
    }

    void saveReadsTheInstrumentNotTheGrid() {
        Bench b;
        b.rig.instrument.pages[0] = pattern(1);
        b.rig.instrument.pages[0][9] = 77;
        b.rig.instrument.pages[1] = PageBytes{};
        // The grid holds other bytes entirely, so only a save that reads the instrument can give
        // 77 for key 9.
        b.service.grid().fillText("11");
        const std::string saved = b.pathTo("x.e82");
        b.view.saveNames.push_back(saved);
        b.service.saveImageFile();
        const std::string text = readAll(saved);
        QVERIFY(text.find("9,Valor contrast LCD=77\r\n") != std::string::npos);
        // A count of 0: the file ends with the line of key 62.
        const std::string tail = "62,Nombre de lambdes calibrades=0\r\n";
        QCOMPARE(text.substr(text.size() - tail.size()), tail);
        // Key 13 loads into a byte (see values_data) but gets no line of its own in a saved file.
        QVERIFY(text.find("13,") == std::string::npos);
    }

    void cancelledOrUncreatableSaveDoesNothing() {
        Bench b;
        // An empty name stands for a cancelled dialog; the second path lies in a folder that does
        // not exist, so the file cannot be created. Neither case sends a report or shows a
        // message.
        b.view.saveNames = {"", b.pathTo("no/such/folder/x.e82")};
        b.service.saveImageFile();
        b.service.saveImageFile();
        QVERIFY(b.rig.instrument.written().empty());
        QVERIFY(b.rig.sink.shown.empty());
    }

    // A backup that did not reach the disk whole must not pass for one.
    void saveThatCannotBeWrittenSaysSo() {
        // On Linux /dev/full opens for writing but every write fails for lack of space, so the
        // save can only fail after the file is open.
        if (!QFileInfo::exists("/dev/full")) {
            QSKIP("no /dev/full to stand for a full disk");
        }
        Bench b;
        b.view.saveNames.push_back("/dev/full");
        b.service.saveImageFile();
        QCOMPARE(b.rig.sink.shown.size(), size_t(1));
        QCOMPARE(b.rig.sink.shown[0].text,
                 std::string("\"/dev/full\" could not be written whole (is the disk full?)."));
    }

    void limitRoundTrip() {
        Bench b;
        PageBytes page0{};
        // The stored limit -55, high byte first.
        page0[32] = 0xFF;  // -55
        page0[33] = 0xC9;
        b.rig.instrument.pages[0] = page0;
        const std::string saved = b.pathTo("lim.e82");
        b.view.saveNames.push_back(saved);
        b.service.saveImageFile();
        // The save divides by ten toward zero, -55 to -5, and the load multiplies back, so the
        // round trip ends at -50 (0xFFCE): the last digit is lost.
        QVERIFY(readAll(saved).find("32,Valor Low Threshold(0)=-5\r\n") != std::string::npos);
        b.view.openNames.push_back(saved);
        b.service.loadImageFile();
        QCOMPARE(int(b.rig.instrument.pages[0][32]), 0xFF);  // -50
        QCOMPARE(int(b.rig.instrument.pages[0][33]), 0xCE);
    }

    // The offset counts through both pages as one 512-byte range, so offsets from 256 fall in page
    // 1; the bytes are the values expected there, in order.
    void values_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("offset");  // page 0 byte, or 256 + page 1 byte
        QTest::addColumn<QList<int>>("bytes");
        QTest::newRow("setting") << "9,Valor contrast LCD=7" << 9 << QList<int>{7};
        // 257 keeps only its low 8 bits, 1.
        QTest::newRow("setting low 8 bits") << "9,x=257" << 9 << QList<int>{1};
        // A decimal point scales by 100 (see valor_data), so 1.5 becomes 150.
        QTest::newRow("setting with decimal point") << "9,x=1.5" << 9 << QList<int>{150};
        QTest::newRow("key 13 has no label but a byte") << "13,x=3" << 13 << QList<int>{3};
        // A limit is stored as the value times ten, high byte first: -5 gives -50, 0xFFCE. Key 32
        // + 3t is the low limit of threshold t, 33 + 3t its high limit two bytes on, 34 + 3t its
        // name.
        QTest::newRow("low limit -5") << "32,x=-5" << 32 << QList<int>{0xFF, 0xCE};
        // Key 60 is 33 + 3 * 9, the high limit of threshold 9, at byte 32 + 16 * 9 + 2 = 178; 10
        // times ten is 100.
        QTest::newRow("high limit of threshold 9") << "60,x=10" << 178 << QList<int>{0, 100};
        // 1.5 reads as 150, and times ten gives 1500, 0x05DC.
        QTest::newRow("limit with decimal point") << "33,x=1.5" << 34 << QList<int>{0x05, 0xDC};
        QTest::newRow("count") << "62,x=3" << 256 << QList<int>{3};
        // Keys 63 to 72 are wavelengths 0 to 9 at page 1 bytes 1 + 2k, low byte first: 1310 is
        // 0x051E.
        QTest::newRow("wavelength low byte first") << "63,x=1310" << 257 << QList<int>{0x1E, 0x05};
        QTest::newRow("wavelength 9") << "72,x=1610" << 275 << QList<int>{0x4A, 0x06};
        // -5 gives remainder -5, byte 0xFB, and quotient 0.
        QTest::newRow("negative wavelength: remainder and quotient toward zero")
            << "63,x=-5" << 257 << QList<int>{0xFB, 0x00};
        // -300 % 256 is -44, byte 0xD4 (212), and -300 / 256 is -1, byte 0xFF.
        QTest::newRow("negative wavelength past -256")
            << "63,x=-300" << 257 << QList<int>{0xD4, 0xFF};
        QTest::newRow("blanks around the value") << "9,x= 12 " << 9 << QList<int>{12};
        // The key ends at the first comma, so a comma later in the label does not matter.
        QTest::newRow("label with its own comma")
            << "1,Network (xPON,RFoG)=2" << 1 << QList<int>{2};
        QTest::newRow("last line without a line end") << "9,x=123" << 9 << QList<int>{123};
    }
    void values() {
        QFETCH(QString, line);
        QFETCH(int, offset);
        QFETCH(QList<int>, bytes);
        Bench b;
        // Patterned pages show that only the listed bytes change.
        b.rig.instrument.pages[0] = pattern(1);
        b.rig.instrument.pages[1] = pattern(2);
        // The header line is taken without a message and changes nothing, as the byte checks below
        // confirm.
        QCOMPARE(b.loadImageFile("// header\r\n" + line.toStdString()), size_t(0));
        PageBytes want0 = pattern(1);
        PageBytes want1 = pattern(2);
        for (int i = 0; i < bytes.size(); ++i) {
            // Bytes from offset 256 on land in page 1.
            PageBytes& page = offset + i < 256 ? want0 : want1;
            page[(offset + i) % 256] = static_cast<uint8_t>(bytes[i]);
        }
        QCOMPARE(b.rig.instrument.pages[0], want0);
        QCOMPARE(b.rig.instrument.pages[1], want1);
        // Both pages go out whole, 8 blocks each, even when a single byte changed.
        QCOMPARE(pageWrites(b.rig.instrument), 16);
    }

    // Without a point the number is taken as is; with one it is scaled by 100 and cut toward zero
    // after two decimals, so -1.559 gives -155.
    void valor_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("whole") << "9,x=42" << true << 42;
        QTest::newRow("sign") << "9,x=-42" << true << -42;
        QTest::newRow("plus") << "9,x=+4" << true << 4;
        QTest::newRow("decimal") << "9,x=1.5" << true << 150;
        QTest::newRow("decimal truncated") << "9,x=1.567" << true << 156;
        QTest::newRow("negative decimal truncated") << "9,x=-1.559" << true << -155;
        QTest::newRow("point first") << "9,x=.5" << true << 50;
        QTest::newRow("empty") << "9,x=" << false << 0;
        QTest::newRow("letters") << "9,x=abc" << false << 0;
        QTest::newRow("trailing letters") << "9,x=12a" << false << 0;
        QTest::newRow("two points") << "9,x=1.2.3" << false << 0;
        QTest::newRow("comma separator") << "9,x=1,5" << false << 0;
        // Does not fit an int and is refused.
        QTest::newRow("too large") << "9,x=99999999999" << false << 0;
        QTest::newRow("no equals") << "9,x" << false << 0;
    }
    void valor() {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // parseE82Value takes the whole line and reads only what follows the "=".
        const std::optional<int> got = parseE82Value(line.toStdString());
        QCOMPARE(got.has_value(), ok);
        if (ok) {
            QCOMPARE(*got, value);
        }
    }

    // The name field of threshold 0 is bytes 36 to 47; a zero follows the name only when it is
    // shorter than 12, and bytes past that zero keep what the page held.
    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("field");  // 12 bytes from byte 36, before: all 0xFF
        const int F = 0xFF;
        QTest::newRow("11 characters get their zero")
            << "ABCDEFGHIJK"
            << QList<int>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 0};
        QTest::newRow("12 characters, no zero")
            << "ABCDEFGHIJKL"
            << QList<int>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
        QTest::newRow("longer names keep 12")
            << "ABCDEFGHIJKLMNOP"
            << QList<int>{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
        QTest::newRow("short name keeps the bytes after its zero")
            << "TH1" << QList<int>{'T', 'H', '1', 0, F, F, F, F, F, F, F, F};
        QTest::newRow("empty name") << "" << QList<int>{0, F, F, F, F, F, F, F, F, F, F, F};
        QTest::newRow("\"=\" inside a name")
            << "A=B" << QList<int>{'A', '=', 'B', 0, F, F, F, F, F, F, F, F};
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(QList<int>, field);
        Bench b;
        // All 0xFF first, so untouched bytes inside and around the field are visible.
        b.rig.instrument.pages[0].fill(0xFF);
        QCOMPARE(b.loadImageFile("34,Nom Threshold(0)=" + name.toStdString() + "\r\n"), size_t(0));
        const PageBytes& page0 = b.rig.instrument.pages[0];
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(int(page0[36 + i]), field[i]);
        }
        // The neighbours on both sides, 35 and 48, stay 0xFF: the name never spills out of its 12
        // bytes.
        QCOMPARE(int(page0[35]), 0xFF);
        QCOMPARE(int(page0[48]), 0xFF);
    }

    void partialFileChangesOnlyItsKeys() {
        Bench b;
        b.rig.instrument.pages[0] = pattern(1);
        b.rig.instrument.pages[1] = pattern(2);
        // Keys 0, 27, 73 and 125 and the line opening with a blank change no byte; the empty line
        // is skipped and the second key-7 line overrides the first, so byte 7 ends as 3.
        const std::string text =
            "7,Estat del beep[0:1]=0\r\n"
            "\r\n"
            " 8,a line that starts with a blank=9\r\n"
            "0,No usat=5\r\n"
            "27,x=5\r\n"
            "73,x=5\r\n"
            "125,three digits=5\r\n"
            "62,Nombre de lambdes calibrades=2\r\n"
            "7,later line wins=3\r\n";
        QCOMPARE(b.loadImageFile(text), size_t(0));
        PageBytes want0 = pattern(1);
        want0[7] = 3;
        PageBytes want1 = pattern(2);
        want1[0] = 2;  // key 62 without key 63: wavelength 0 stays
        QCOMPARE(b.rig.instrument.pages[0], want0);
        QCOMPARE(b.rig.instrument.pages[1], want1);
        // Both pages are still written, each with its tick and refresh, and the view is told which
        // file was loaded.
        QCOMPARE(b.view.ticks, 2);
        QCOMPARE(b.view.refreshes, 2);
        QCOMPARE(b.service.page(), 1);
        QCOMPARE(b.view.loadedPath, b.pathTo("in.e82"));
    }

    void badInputWritesNothing_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("says");
        QTest::newRow("value not a number") << "9,x=abc"
                                            << "'abc' is not a valid number";
        QTest::newRow("empty value") << "9,x="
                                     << "value is empty";
        // Key 0 is ignored, yet its value is still checked.
        QTest::newRow("ignored key, bad value") << "0,No usat=x"
                                                << "'x' is not a valid number";
        QTest::newRow("key not a number") << "9a,x=5"
                                          << "'9a' is not a valid key";
        QTest::newRow("no comma") << "9 x=5"
                                  << "needs a \",\"";
        QTest::newRow("no equals") << "9,x 5"
                                   << "needs a \",\" and then a \"=\"";
        QTest::newRow("name without equals") << "34,x"
                                             << "needs a \",\"";
        QTest::newRow("count above 10") << "62,x=11"
                                        << "at most 10 wavelengths";
        // "9,x=" plus 96 digits makes 100 characters, one over the limit; lineOf99IsRead checks
        // that 99 passes.
        QTest::newRow("line longer than 99") << "9,x=" + QString(96, '1') << "longer than 99";
    }
    void badInputWritesNothing() {
        QFETCH(QString, line);
        QFETCH(QString, says);
        Bench b;
        b.rig.instrument.pages[0] = pattern(1);
        b.rig.instrument.pages[1] = pattern(2);
        const std::string text = "7,Estat del beep[0:1]=0\r\n" + line.toStdString() + "\r\n";
        QCOMPARE(b.loadImageFile(text), size_t(1));
        const test::ShownMessage& shown = b.rig.sink.shown[0];
        QCOMPARE(shown.icon, MessageIcon::Error);
        QVERIFY2(QString::fromStdString(shown.text).contains("Line 2"), shown.text.c_str());
        QVERIFY2(QString::fromStdString(shown.text).contains(says), shown.text.c_str());
        QCOMPARE(pageWrites(b.rig.instrument), 0);
        QCOMPARE(b.rig.instrument.pages[0], pattern(1));
        QCOMPARE(b.view.refreshes, 0);
    }

    // A page that was not read whole is never written back or saved: its unanswered blocks
    // read as zeros and would go out over the instrument's own bytes.
    void unansweredReadChangesNothing_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("says");
        // An empty expectation: the plain read only needs the opening sentence checked below.
        QTest::newRow("read") << "read" << 0 << "";
        QTest::newRow("save") << "save" << 0 << "Nothing was saved in";
        QTest::newRow("save over an earlier image") << "save over" << 0 << "Nothing was saved in";
        QTest::newRow("load") << "load" << 0 << "Nothing was written to the instrument.";
        QTest::newRow("serial number") << "serial" << 0 << "Nothing was written to the instrument.";
        QTest::newRow("calibration mark after the serial number")
            << "mark" << 1 << "The calibration mark was not written.";
    }
    void unansweredReadChangesNothing() {
        QFETCH(QString, operation);
        QFETCH(int, page);
        QFETCH(QString, says);
        Bench b;
        b.rig.instrument.pages[0] = pattern(1);
        b.rig.instrument.pages[1] = pattern(2);
        PageBytes want0 = pattern(1);
        int writes = 0;
        // Page 0 is written with the serial number, then the refresh after it silences the
        // instrument, so the read of page 1 for the mark fails.
        if (operation == "mark") {
            // Page 0 goes out whole; then the instrument stops answering.
            b.view.onRefresh = [&] { b.rig.instrument.setSilent(true); };
            // The serial "7" lands at byte 240 with a zero after it.
            want0[240] = '7';
            want0[241] = 0;
            // One page of 8 block writes, hence one tick.
            writes = 8;
        } else {
            b.rig.instrument.setSilent(true);
        }
        const std::string saved = b.pathTo("x.e82");
        if (operation == "read") {
            QVERIFY(!b.service.readPageIntoGrid());
        } else if (operation == "save") {
            b.view.saveNames.push_back(saved);
            b.service.saveImageFile();
            // The save gives up before creating the file; the next row shows an earlier file is
            // left as it was.
            QVERIFY(!QFileInfo::exists(QString::fromStdString(saved)));
        } else if (operation == "save over") {
            writeAll(saved, "an earlier image\r\n");
            b.view.saveNames.push_back(saved);
            b.service.saveImageFile();
            QCOMPARE(readAll(saved), std::string("an earlier image\r\n"));
        } else if (operation == "load") {
            writeAll(b.pathTo("in.e82"), "7,Estat del beep[0:1]=0\r\n");
            b.view.openNames.push_back(b.pathTo("in.e82"));
            b.service.loadImageFile();
        } else {
            b.service.writeSerialNumber("7");
        }
        QCOMPARE(pageWrites(b.rig.instrument), writes);
        QCOMPARE(b.rig.instrument.pages[0], want0);
        QCOMPARE(b.rig.instrument.pages[1], pattern(2));
        QCOMPARE(b.rig.sink.shown.size(), size_t(1));
        const test::ShownMessage& shown = b.rig.sink.shown[0];
        QCOMPARE(shown.icon, MessageIcon::Error);
        const QString text = QString::fromStdString(shown.text);
        QVERIFY2(
            text.startsWith(
                QString("The instrument did not answer the read of EEPROM page %1.").arg(page)),
            shown.text.c_str());
        QVERIFY2(text.contains(says), shown.text.c_str());
        // writes / 8 is 1 for the mark row and 0 for the others.
        QCOMPARE(b.view.ticks, writes / 8);
    }

    void lineOf99IsRead() {
        Bench b;
        // "9,x=" plus 94 blanks and "4" is exactly 99 characters, the longest line allowed; the
        // blanks around the value are dropped.
        QCOMPARE(b.loadImageFile("9,x=" + std::string(94, ' ') + "4\r\n"), size_t(0));
        QCOMPARE(int(b.rig.instrument.pages[0][9]), 4);
    }

    void cancelledOrMissingFileDoesNothing() {
        Bench b;
        b.view.openNames = {"", b.pathTo("missing.e82")};
        b.service.loadImageFile();
        QVERIFY(b.view.loadedPath.empty());
        b.service.loadImageFile();
        // The missing file's name reaches the view, but no message and no instrument traffic
        // follow.
        QCOMPARE(b.view.loadedPath, b.pathTo("missing.e82"));  // shown, then nothing
        QVERIFY(b.rig.instrument.written().empty());
        QVERIFY(b.rig.sink.shown.empty());
    }

    void oversizedFileIsRefused() {
        Bench b;
        // One byte over the size limit is refused with one message and nothing sent.
        QCOMPARE(b.loadImageFile(std::string(Lum82Service::kMaxFileSize + 1, '/')), size_t(1));
        QVERIFY(b.rig.instrument.written().empty());
    }

    void storedCountAboveTenSavesTenLines() {
        Bench b;
        PageBytes page1{};
        // Every byte 0x01, so each wavelength reads 0x0101 = 257.
        page1.fill(0x01);
        page1[0] = 200;
        b.rig.instrument.pages[1] = page1;
        const std::string saved = b.pathTo("many.e82");
        b.view.saveNames.push_back(saved);
        b.service.saveImageFile();
        const std::string text = readAll(saved);
        // The count is saved as stored, but only wavelengths 0 to 9, keys 63 to 72, get lines.
        QVERIFY(text.find("62,Nombre de lambdes calibrades=200\r\n") != std::string::npos);
        QVERIFY(text.find("72,Valor de Wavelenght(9)=257\r\n") != std::string::npos);
        QVERIFY(text.find("73,") == std::string::npos);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no window system.
QTEST_GUILESS_MAIN(TestE82Files)
#include "test_e82_files.moc"
