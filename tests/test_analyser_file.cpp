// The analyser firmware file on its own: the name test, lines turned into analyser records,
// and the completeness test of a line.
#include <QtTest>

#include "SRecords.h"
#include "formats/AnalyserFile.h"
#include "formats/SRecordCheck.h"
#include "formats/TextFile.h"

using namespace mq;

namespace {
// Copies the first count bytes of a record into a QByteArray, so they can be compared with an
// expected literal. The count must not exceed the vector's size and is cast to int.
QByteArray bytes(const std::vector<uint8_t>& bytes, size_t count) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(count));
}
}  // namespace

class TestAnalyserFile : public QObject {
    Q_OBJECT
  private slots:
    // The name test is case-sensitive and looks only at the end of the path. ".mq418" alone is
    // accepted. "mq418" without the dot fails, as does an extension one character longer.
    void fileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lower case") << "/fw/firmware.mq418" << true;
        QTest::newRow("upper case") << "/fw/FIRMWARE.MQ418" << false;
        QTest::newRow("longer extension") << "/fw/firmware.mq4180" << false;
        QTest::newRow("the extension alone") << ".mq418" << true;
        QTest::newRow("too short") << "mq418" << false;
        QTest::newRow("empty") << "" << false;
    }
    void fileName() {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(isAnalyserFileName(path.toStdString()), accepted);
    }

    // Each expected record starts with "*SX", then the line's 'S' and its kind character, then one
    // byte for each pair of hex digits, the count byte included. Example: in "S9030000FC" the
    // count is 0x03, so three bytes follow it: 00 00 FC. That makes 9 bytes in all. Lower-case hex
    // digits become 0, so "abcd" gives two 0x00 bytes.
    void lineToRecord_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("end record") << "S9030000FC" << QByteArray("*SXS9\x03\x00\x00\xFC", 9);
        QTest::newRow("header record")
            << "S00600004844521B" << QByteArray("*SXS0\x06\x00\x00\x48\x44\x52\x1B", 12);
        QTest::newRow("lower-case digits read as 0")
            << "S1050000abcdEF" << QByteArray("*SXS1\x05\x00\x00\x00\x00\xEF", 11);
        QTest::newRow("kind character copied unchanged")
            << "Sx0112" << QByteArray("*SXSx\x01\x12", 7);
        // Only as many digit pairs as the count announces are read, so the trailing "FFFF" leaves
        // no trace in the record.
        QTest::newRow("nothing after the count is read")
            << "S9030000FCFFFF" << QByteArray("*SXS9\x03\x00\x00\xFC", 9);
    }
    void lineToRecord() {
        QFETCH(QString, line);
        QFETCH(QByteArray, record);
        // A fresh record already has its full size of kAnalyserRecordSize bytes before any line is
        // put into it.
        std::vector<uint8_t> built = newAnalyserRecord();
        QCOMPARE(built.size(), kAnalyserRecordSize);
        // The return value is the line's length in characters, even when digits after the count
        // are never read.
        QCOMPARE(mq::lineToRecord(line.toStdString(), built), int(line.size()));
        QCOMPARE(bytes(built, record.size()), record);
        // Byte 5 is the count. The record is the count plus 6: three prefix bytes, 'S', the kind
        // character and the count byte itself. Example: 3 + 6 = 9 for the S9 line.
        QCOMPARE(int(built[5]) + 6, int(record.size()));
    }

    // A long data line and then a short S9 line go into the same buffer. The first 9 bytes must be
    // exactly the S9 record with its "*SX" prefix, so each line rewrites the start of the record.
    // Bytes past the ninth are not checked.
    void recordsKeepTheirPrefixLineAfterLine() {
        std::vector<uint8_t> record = newAnalyserRecord();
        mq::lineToRecord(test::dataLine(0x1234, 40), record);
        mq::lineToRecord("S9030000FC", record);
        QCOMPARE(bytes(record, 9), QByteArray("*SXS9\x03\x00\x00\xFC", 9));
    }

    // A line is complete when it holds 'S', the kind character, two count digits and then two
    // digits for each byte that the count announces. "S900" has count 0 and is complete. "S90"
    // stops before its count. "S9030000F" needs 6 digits after the count but has 5. "S1FF0000"
    // announces 255 bytes.
    void completeness_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("complete");
        QTest::newRow("S9 record") << "S9030000FC" << true;
        QTest::newRow("longest record fits 98 characters")
            << QString::fromStdString(test::dataLine(0, 44)) << true;
        QTest::newRow("one digit missing") << "S9030000F" << false;
        QTest::newRow("count only") << "S900" << true;
        QTest::newRow("shorter than the header") << "S90" << false;
        QTest::newRow("count promising more than the line") << "S1FF0000" << false;
    }
    void completeness() {
        QFETCH(QString, line);
        QFETCH(bool, complete);
        QCOMPARE(lineIsComplete(line.toStdString()), complete);
    }

    // Files written by srec_cat, an independent S-record writer, pass whole, with what they
    // hold counted: every address length, the count and header records it adds.
    void filesFromAnotherWriterPass_data() {
        QTest::addColumn<QString>("addressLength");
        QTest::addColumn<uint>("offset");
        QTest::newRow("S1, 16-bit addresses") << "2" << 0x0100u;
        QTest::newRow("S2, 24-bit addresses") << "3" << 0x020000u;
        QTest::newRow("S3, 32-bit addresses") << "4" << 0x08000000u;
    }
    void filesFromAnotherWriterPass() {
        QFETCH(QString, addressLength);
        QFETCH(uint, offset);
        // The test is skipped, and does not fail, on a machine without srec_cat on its PATH.
        const QString srecCat = QStandardPaths::findExecutable("srec_cat");
        if (srecCat.isEmpty()) {
            QSKIP("srec_cat (Debian srecord) is not installed");
        }
        QTemporaryDir dir;
        QFile binary(dir.filePath("in.bin"));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        QByteArray bytes(1000, '\0');
        // The byte values come from i * 7 + 3, cut to char, so they vary along the file. Any
        // values would serve, because only the counts and the address range are checked.
        for (int i = 0; i < bytes.size(); ++i) {
            bytes[i] = char(i * 7 + 3);
        }
        binary.write(bytes);
        binary.close();
        const QString out = dir.filePath("out.mq418");
        QProcess process;
        // The -offset option places the data at the given address. The -address-length option
        // picks S1, S2 or S3 records. The execution start address makes srec_cat write a
        // termination record.
        process.start(srecCat, {binary.fileName(), "-binary", "-offset", QString::number(offset),
                                "-execution-start-address=" + QString::number(offset), "-o", out,
                                "-motorola", "-address-length=" + addressLength});
        // The process gets at most 30 s. A hang fails the test instead of blocking it.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);

        TextFile file;
        QVERIFY(file.open(out.toStdString()));
        const SRecordCheck check = checkSRecordFile(file);
        QVERIFY2(check.ok, check.reason.c_str());
        QCOMPARE(check.summary.dataBytes, int64_t(1000));
        QCOMPARE(check.summary.lowest, uint32_t(offset));
        // 1000 bytes at offset cover offset to offset + 999. Example: for S2 that is 0x020000 to
        // 0x0203E7.
        QCOMPARE(check.summary.highest, uint32_t(offset + 999));
        QVERIFY(check.summary.dataRecords > 0);
        QVERIFY(check.summary.records > check.summary.dataRecords);  // header, count, termination
        std::string line;
        QVERIFY(file.nextLine(line));  // left rewound, ready to be sent
        QCOMPARE(file.lineNumber(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAnalyserFile)
#include "test_analyser_file.moc"
