// Reading Intel HEX files: HexValue, the text-mode line reading with its 100-character buffer,
// which files are taken and why the others are refused, and the memory image with its end
// address.
#include <QtTest>

#include "HexRecords.h"
#include "TempFiles.h"
#include "formats/HexValue.h"
#include "formats/IntelHex.h"
#include "formats/TextFile.h"

using namespace mq;
using test::dataRecord;
using test::hexFile;
using test::hexRecord;
using test::rampBytes;

namespace {

// A valid record of 43 data bytes: 97 characters, the longest that fits with its LF.
std::string record43() {
    // The 97 is ':' plus 2 count, 4 address and 2 type digits, 86 data digits for 43 bytes and 2
    // checksum digits: 1 + 8 + 86 + 2 = 97. The LF makes 98.
    return dataRecord(0x1000, rampBytes(43));
}

// The image of a file taken; a refused file leaves E at -1 and the image empty.
struct Loaded {
    int64_t end = -1;
    HexImage image;
};

// Parses text held in memory, not a file on disk. The image and its end are copied only when
// image() is non-null, which is the case for a taken file. A refused file returns Loaded with its
// defaults.
Loaded loadImageFile(const std::string& bytes) {
    Loaded loaded;
    const HexParseResult parsed = parseIntelHex(bytes);
    if (const HexImage* image = parsed.image()) {
        loaded.image = *image;
        loaded.end = image->end;
    }
    return loaded;
}

// Reads a file from the MQ_HEX_FIXTURES folder whole. A file that cannot be opened yields an empty
// string, which filesFromACommonTool rejects with its non-empty check before parsing.
std::string fixture(const char* name) {
    QFile f(QString(MQ_HEX_FIXTURES) + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

}  // namespace

// Each foo_data slot adds rows under named columns. QTest then runs the slot foo once per row,
// which takes the values with QFETCH.
class TestIntelHex : public QObject {
    Q_OBJECT
  private slots:
    // hexValue reads exactly n characters as upper-case digits. Any other character, and any
    // position past the end of the text, counts as digit 0. So "Ab" gives 0xA0, "F" with n = 2
    // gives 0xF0, and "G:1 " gives 0x0010.
    void hexValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("value");
        QTest::newRow("two digits") << "FF" << 2 << 0xFF;
        QTest::newRow("four digits") << "1A2B" << 4 << 0x1A2B;
        QTest::newRow("only the first n") << "123456" << 2 << 0x12;
        QTest::newRow("lower case counts as 0") << "ab" << 2 << 0;
        QTest::newRow("mixed case") << "Ab" << 2 << 0xA0;
        QTest::newRow("other characters count as 0") << "G:1 " << 4 << 0x0010;
        QTest::newRow("n = 0") << "FF" << 0 << 0;
        QTest::newRow("short text: missing digits are 0") << "F" << 2 << 0xF0;
        QTest::newRow("empty text") << "" << 4 << 0;
        QTest::newRow("eight digits") << "7FFFFFFF" << 8 << 0x7FFFFFFF;
    }
    void hexValue() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(int, value);
        const std::string bytes = text.toStdString();
        QCOMPARE(mq::hexValue(bytes, n), value);
    }

    // The pieces one file yields, joined by "|" (each piece with its LF shown as "\n").
    void lineReading_data() {
        // With a limit of 100, a piece holds at most 99 characters, its LF included, counted after
        // the CRs are dropped. 98 x and an LF make one piece of 99. 99 x fill a piece, so the LF
        // comes next on its own. 100 x leave "x\n" for the second piece. A CR is removed wherever
        // it stands, so it never ends a line, and 0x1A ends the text even in mid-line.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("LF lines") << QByteArray("ab\ncd\n") << QStringList{"ab\n", "cd\n"};
        QTest::newRow("CRLF lines") << QByteArray("ab\r\ncd\r\n") << QStringList{"ab\n", "cd\n"};
        QTest::newRow("CR anywhere dropped")
            << QByteArray("a\rb\r\r\ncd") << QStringList{"ab\n", "cd"};
        QTest::newRow("CR-only ends no line") << QByteArray("ab\rcd\r") << QStringList{"abcd"};
        QTest::newRow("last line without LF") << QByteArray("ab\ncd") << QStringList{"ab\n", "cd"};
        QTest::newRow("blank line")
            << QByteArray("ab\n\ncd\n") << QStringList{"ab\n", "\n", "cd\n"};
        QTest::newRow("0x1A ends the text") << QByteArray(
                                                   "ab\ncd\x1A"
                                                   "ef\n")
                                            << QStringList{"ab\n", "cd"};
        QTest::newRow("0x1A at a line start") << QByteArray("ab\n\x1A\n") << QStringList{"ab\n"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("98 characters and LF: one piece") << QByteArray(98, 'x') + "\n"
                                                         << QStringList{QString(98, 'x') + "\n"};
        QTest::newRow("99 characters and LF: LF comes alone")
            << QByteArray(99, 'x') + "\n"
            << QStringList{QString(99, 'x'), "\n"};
        QTest::newRow("100 characters and LF") << QByteArray(100, 'x') + "\n"
                                               << QStringList{QString(99, 'x'), "x\n"};
        QTest::newRow("CRs do not count") << QByteArray(98, 'x') + "\r\n"
                                          << QStringList{QString(98, 'x') + "\n"};
    }
    void lineReading() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pieces);
        test::TempFiles files;
        TextFile file;
        QVERIFY(file.open(files.write("f.hex", bytes.toStdString())));
        for (int pass = 0; pass < 2; ++pass) {  // a rewound file reads the same again
            QStringList seen;
            std::string line;
            while (file.nextPiece(line, 100)) {
                seen << QString::fromStdString(line);
            }
            QCOMPARE(seen, pieces);
            QVERIFY(!file.nextPiece(line, 100));  // the end stays the end
            file.rewind();
        }
    }

    // Each file's verdict: taken (no reason), or the line refused (0: the whole file) and why.
    void checksum_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const std::string data = dataRecord(0x1000, rampBytes(16));
        const QByteArray record = QByteArray::fromStdString(data);
        const QByteArray end(":00000001FF");
        const QString noEnd = "has no end-of-file record: it may be cut short";
        const QString longer = "it is longer than 98 characters";
        // A taken file has an empty reason. The rows below show that a missing final LF is
        // accepted, while an empty line, even after the end record, is refused.
        QTest::newRow("LF lines") << record + "\n" + end + "\n" << 0 << "";
        QTest::newRow("CRLF lines") << record + "\r\n" + end + "\r\n" << 0 << "";
        QTest::newRow("last line without LF") << record + "\n" + end << 0 << "";
        QTest::newRow("blank line between") << record + "\n\n" + end + "\n" << 2 << "it is empty";
        QTest::newRow("second LF at the end") << record + "\n" + end + "\n\n" << 3 << "it is empty";
        QTest::newRow("CRLF blank line at the end") << record + "\r\n" + end + "\r\n\r\n"
                                                    << 3 << "it is empty";
        QTest::newRow("empty file") << QByteArray() << 0 << noEnd;
        QTest::newRow("no end-of-file record") << record + "\n" << 0 << noEnd;
        QTest::newRow("Ctrl-Z hides the end-of-file record") << record + "\n\x1A" + end + "\n"
                                                             << 0 << noEnd;
        QTest::newRow(":00000001FF")
            << QByteArray(":00000001FF\n") << 0 << "holds no data for the interface";
        // The bytes 00, 00 00 and 01 sum to 0x01, so the checksum that brings the sum to zero is
        // 0x100 - 0x01 = 0xFF.
        QTest::newRow(":00000001FE")
            << QByteArray(":00000001FE\n") << 1 << "checksum 0xFE, expected 0xFF";
        QTest::newRow("no start mark") << record.mid(1) + "\n" << 1 << "it does not begin with ':'";
        QTest::newRow("start mark elsewhere") << " " + record + "\n"
                                              << 1 << "it does not begin with ':'";
        // The record's right checksum 0x58 has its last digit replaced by '0', so the line carries
        // 0x50.
        QTest::newRow("wrong checksum") << record.left(record.size() - 1) + "0\n"
                                        << 1 << "checksum 0x50, expected 0x58";
        // The third line sums 04 + 00 + 00 + 00 + 01 + 02 + 03 + 04 = 0x0E, so the right checksum
        // is 0x100 - 0x0E = 0xF2.
        QTest::newRow("wrong checksum on line 3, CRLF")
            << record + "\r\n" + record + "\r\n:0400000001020304F0\r\n" + end << 3
            << "checksum 0xF0, expected 0xF2";
        // Columns count from 1, with ':' in column 1. The count 03 takes columns 2 and 3, and the
        // address 1abc begins in column 4, so its 'a' stands in column 5.
        QTest::newRow("lower case digits")
            << QByteArray::fromStdString(dataRecord(0x1ABC, {0xAB, 0xCD, 0xEF})).toLower() + "\n"
            << 1 << "'a' at column 5 is not an upper-case hexadecimal digit";
        // Digits are read as the interface loader's file reader reads them: anything else
        // counts as 0, and a line whose sum still comes right passes.
        QTest::newRow("stray character that adds nothing") << ":011000000GEF\n" + end + "\n"
                                                           << 0 << "";
        // 'G' reads as 0, so the data byte is 0x10. The sum 01 + 10 + 00 + 00 + 10 = 0x21 then
        // needs 0xDF, not 0xEF, and only then is the stray character named. In the row above, "0G"
        // reads as 0x00, the sum 0x11 needs 0xEF, and the line passes.
        QTest::newRow("stray character that breaks the sum")
            << ":011000001GEF\n" + end + "\n"
            << 1 << "'G' at column 11 is not an upper-case hexadecimal digit";
        // Columns 10 and 11 hold the data byte 01, so the tab stands in column 12. A control
        // character is reported by its byte value.
        QTest::newRow("control character")
            << ":0110000001\tEF\n" + end + "\n"
            << 1 << "byte 0x09 at column 12 is not an upper-case hexadecimal digit";
        for (int type : {2, 3, 5, 6}) {
            QTest::addRow("type %02d with a right checksum", type)
                << QByteArray::fromStdString(hexRecord(type, 0, {0x12, 0x34})) + "\n"
                << 1 << QString("record type %1 is not supported").arg(type, 2, 10, QChar('0'));
        }
        QTest::newRow("type 04") << QByteArray(":020000040001F9\n") << 0 << noEnd;
        // A line after the end-of-file record is still checked and can refuse the file, though its
        // data never reaches the image.
        QTest::newRow("line after the end record is checked too")
            << record + "\n" + end + "\n" + record.mid(1) + "\n"
            << 3 << "it does not begin with ':'";
        // 43 data bytes give 97 characters; a lone last digit 0 adds nothing to the sum. The
        // line buffer holds 98 characters with the line feed; the rest of a longer line comes
        // as a piece of its own, judged as a record of its own.
        const QByteArray r43 = QByteArray::fromStdString(record43());
        QTest::newRow("97 characters and LF") << r43 + "\n" << 0 << noEnd;
        QTest::newRow("98 characters and LF") << r43 + "0\n" << 0 << noEnd;
        QTest::newRow("99 characters and LF: the LF arrives alone") << r43 + "00\n" << 1 << longer;
        QTest::newRow("99 characters, last line without LF") << r43 + "00" << 0 << noEnd;
        QTest::newRow("44 data bytes (99 characters) and LF")
            << QByteArray::fromStdString(dataRecord(0x1000, rampBytes(44))) + "\n"
            << 1 << longer;
        QTest::newRow("120 characters") << r43 + QByteArray(23, '0') + "\n" << 1 << longer;
        // The 120 x split into 99 and 21 plus an LF. The first piece already fails the ':' check,
        // and that reason is reported instead of the length.
        QTest::newRow("120 characters on line 2, no record")
            << record + "\n" + QByteArray(120, 'x') + "\n"
            << 2 << "it does not begin with ':'";
        // r43 plus "00" is 99 characters and fills a piece. The end record on the same line
        // becomes the next piece and is taken as a record, so all 110 characters pass.
        QTest::newRow("110 characters whose two pieces are records") << r43 + "00" + end + "\n"
                                                                     << 0 << "";
        QTest::newRow("odd digit count: lone digit is a high digit")
            << QByteArray(":0000000110\n") << 1  // 00+00+00+01+10 = 0x11
            << "checksum 0x10, expected 0xFF";
        QTest::newRow("lone last digit 0 adds nothing") << record + "\n" + end + "0\n" << 0 << "";
        QTest::newRow("lone last digit that breaks the sum")
            << record + "\n" + end + "1\n"
            << 2 << "it has an odd number of digits after ':'";
        // ":00000001" holds 8 digits after ':'. That is two short of the 10 that a count, an
        // address, a type and a checksum need.
        QTest::newRow("short line")
            << QByteArray(":00000001\n") << 1 << "it is shorter than a record";
        QTest::newRow("just a start mark")
            << QByteArray(":\n") << 1 << "it is shorter than a record";
        QTest::newRow("byte count promising more than the line holds")
            << QByteArray(":10100000E0\n") << 0 << noEnd;  // 10+10+00+00+E0 = 0x100
        QTest::newRow("data only after the end record") << end + "\n" + record + "\n"
                                                        << 0 << "holds no data for the interface";
    }
    // A file is taken exactly when the row's reason is empty. Line and reason are compared only
    // when there is a refusal.
    void checksum() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const HexParseResult parsed = parseIntelHex(bytes.toStdString());
        QCOMPARE(parsed.accepted(), reason.isEmpty());
        if (const HexRefusal* refusal = parsed.refusal()) {
            QCOMPARE(refusal->line, line);
            QCOMPARE(QString::fromStdString(refusal->reason), reason);
        }
    }

    // E after each of the first k records: 16-byte records at 0x1000, 0x1010, 0x1020, 0x1030.
    void endAddressSequence_data() {
        // A record at A with N bytes raises E to A + N unless it begins at E. 0x1000 + 16 gives
        // 0x1010. The record at 0x1010 begins there and leaves E unchanged, and the one at 0x1020
        // gives 0x1030.
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("end");
        QTest::newRow("0x1000") << 1 << 0x1010;
        QTest::newRow("0x1010 begins at E") << 2 << 0x1010;
        QTest::newRow("0x1020") << 3 << 0x1030;
        QTest::newRow("0x1030 begins at E") << 4 << 0x1030;
    }
    void endAddressSequence() {
        QFETCH(int, records);
        QFETCH(int, end);
        std::vector<std::string> lines;
        for (int i = 0; i < records; ++i) {
            lines.push_back(dataRecord(static_cast<uint16_t>(0x1000 + 16 * i), rampBytes(16)));
        }
        QCOMPARE(loadImageFile(hexFile(lines)).end, int64_t(end));
    }

    // Each file ends with its end-of-file record and stores data: E and the last stored byte.
    void endAddressCases_data() {
        // lastStored is the address of the highest byte stored. outside counts data bytes dropped
        // because they fall outside the stored area, which these rows place at 0x1000 to 0x1FFFF.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<qlonglong>("end");
        QTest::addColumn<qlonglong>("lastStored");
        QTest::addColumn<qlonglong>("outside");
        auto rec = [](uint16_t a, size_t n) {
            return QString::fromStdString(dataRecord(a, rampBytes(n)));
        };
        const QString end = ":00000001FF";
        QTest::newRow("below the area: not stored, raises E")
            << QStringList{rec(0x0FF0, 16), rec(0x1000, 4), end} << 0x1000LL << 0x1003LL << 16LL;
        // The 04 record sets the upper address to 0x0001, so 0xFFF1 means 0x1FFF1. Sixteen bytes
        // from there end at 0x20001, past the area. The record is dropped whole, all 16 bytes
        // count as outside, and E still rises.
        QTest::newRow("A + N = 0x20001: not stored, raises E")
            << QStringList{rec(0x1000, 4), ":020000040001F9", rec(0xFFF1, 16), end} << 0x20001LL
            << 0x1003LL << 16LL;
        // Here 0x1FFF0 + 16 = 0x20000 exactly, so the last byte lands at 0x1FFFF and the record is
        // stored.
        QTest::newRow("A + N = 0x20000: stored")
            << QStringList{":020000040001F9", rec(0xFFF0, 16), end} << 0x20000LL << 0x1FFFFLL
            << 0LL;
        QTest::newRow("04 record itself has A = 0")
            << QStringList{":020000040001F9", rec(0x0000, 4), end} << 0x10004LL << 0x10003LL << 0LL;
        QTest::newRow("lines after the end record are not read")
            << QStringList{rec(0x1000, 4), end, rec(0x3000, 4)} << 0x1004LL << 0x1003LL << 0LL;
        // ":00200001DF" is an end record at address 0x2000 with no data, so A + N = 0x2000 becomes
        // E.
        QTest::newRow("end record raises E too")
            << QStringList{rec(0x1000, 4), ":00200001DF"} << 0x2000LL << 0x1003LL << 0LL;
        // Sixteen bytes are promised and only E0 is present. The missing bytes read as 0 and are
        // still stored, so stored bytes reach 0x100F and E becomes 0x1010.
        QTest::newRow("short count promise: missing digits read as 0")
            << QStringList{":10100000E0", end} << 0x1010LL << 0x100FLL << 0LL;
        QTest::newRow("empty record stores nothing")
            << QStringList{rec(0x1000, 4), ":00200000E0", end} << 0x2000LL << 0x1003LL << 0LL;
    }
    void endAddressCases() {
        QFETCH(QStringList, lines);
        QFETCH(qlonglong, end);
        QFETCH(qlonglong, lastStored);
        QFETCH(qlonglong, outside);
        std::string text;
        for (const QString& l : lines) {
            text += l.toStdString() + "\n";
        }
        const Loaded loaded = loadImageFile(text);
        QCOMPARE(loaded.end, int64_t(end));
        QCOMPARE(loaded.image.lastStored, int64_t(lastStored));
        QCOMPARE(loaded.image.bytesOutside, int64_t(outside));
        QVERIFY(loaded.image.endRecord);
    }

    // The first 04 record moves 0xAA 0xBB to 0x10000. The second sets the base back to 0, so the
    // next record lands at 0x1004. The record at 0x0FFE starts below 0x1000, so none of its four
    // bytes are stored, not even those at 0x1000 and 0x1001.
    void imageHoldsTheRecords() {
        const Loaded loaded = loadImageFile(hexFile(
            {":020000040001F9", dataRecord(0x0000, {0xAA, 0xBB}), ":020000040000FA",
             dataRecord(0x1004, {0x11, 0x22}), dataRecord(0x0FFE, {0x33, 0x44, 0x55, 0x66})}));
        std::vector<uint8_t> expected(kImageSize, 0);
        expected[0x10000] = 0xAA;
        expected[0x10001] = 0xBB;
        expected[0x1004] = 0x11;
        expected[0x1005] = 0x22;
        QVERIFY(loaded.image.bytes == expected);  // nothing below 0x1000, unfilled bytes 0
    }

    void shortDataLineIsBounded() {
        // Eight bytes promised, three present, the last of them read as the checksum too: the
        // rest read as 0 (the LF included).
        const Loaded loaded = loadImageFile(hexFile({":08100000ABCD70"}));
        QCOMPARE(loaded.image.bytes[0x1000], uint8_t(0xAB));
        QCOMPARE(loaded.image.bytes[0x1001], uint8_t(0xCD));
        QCOMPARE(loaded.image.bytes[0x1002], uint8_t(0x70));
        // Bytes 3 to 7 of the eight promised lie past the line's text and are stored as 0.
        for (int i = 3; i < 8; ++i) {
            QCOMPARE(loaded.image.bytes[0x1000 + i], uint8_t(0));
        }
    }

    void imageIsClearedOnEachReading() {
        // The first image is discarded. The second reading must start from a zeroed image, so
        // 0x1000 reads 0 again, while 0x2000 holds the first ramp byte, 1.
        loadImageFile(hexFile({dataRecord(0x1000, rampBytes(8))}));
        const Loaded second = loadImageFile(hexFile({dataRecord(0x2000, rampBytes(8))}));
        QCOMPARE(second.image.bytes[0x1000], uint8_t(0));
        QCOMPARE(second.image.bytes[0x2000], uint8_t(1));
    }

    // Files written by srec_cat: the image holds the generated text at every address.
    void filesFromACommonTool_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("past");
        QTest::addColumn<int>("end");
        // The last 43-byte record begins at E, 0x10D7, and leaves E there. Its bytes run on to
        // 0x10D7 + 0x2B - 1 = 0x1101, so past is 0x1102.
        QTest::newRow("43-byte records") << "records43.hex" << 0x1000 << 0x1102 << 0x10D7;
        QTest::newRow("across 64 KiB") << "across64k.hex" << 0xFFE0 << 0x10024 << 0x10024;
    }
    void filesFromACommonTool() {
        QFETCH(QString, name);
        QFETCH(int, first);
        QFETCH(int, past);
        QFETCH(int, end);
        const std::string text = fixture(qPrintable(name));
        QVERIFY(!text.empty());
        QVERIFY(parseIntelHex(text).accepted());
        const Loaded loaded = loadImageFile(text);
        QCOMPARE(loaded.end, int64_t(end));
        QCOMPARE(loaded.image.lastStored, int64_t(past - 1));
        // The stored data is this text repeated from first. Every address of the image is
        // compared, so each byte outside first to past - 1 must be 0.
        const std::string pattern = "MQ-418 interface firmware ";
        for (int a = 0; a < kImageSize; ++a) {
            const uint8_t expected =
                a >= first && a < past ? uint8_t(pattern[(a - first) % pattern.size()]) : 0;
            QCOMPARE(loaded.image.bytes[a], expected);
        }
    }

    // open fails for a path that does not exist, for a folder and for an empty path. After these
    // failures the file reports that it is not open.
    void openRefusesWhatIsNotAFile() {
        test::TempFiles files;
        TextFile file;
        QVERIFY(!file.open(files.folder() + "/missing.hex"));
        QVERIFY(!file.open(files.folder()));
        QVERIFY(!file.open(""));
        QVERIFY(!file.isOpen());
    }
};

QTEST_MAIN(TestIntelHex)
#include "test_intel_hex.moc"
