// The analyser firmware file on its own: the name test, lines turned into analyser records,
// and the completeness test of a line.
#include <QtTest>

#include "SRecords.h"
#include "update/AnalyserFile.h"

using namespace mq;

namespace {
QByteArray Bytes(const std::vector<uint8_t>& bytes, size_t count) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(count));
}
}  // namespace

class TestAnalyserFile : public QObject {
    Q_OBJECT
  private slots:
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
        QCOMPARE(IsAnalyserFileName(path.toStdString()), accepted);
    }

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
        QTest::newRow("nothing after the count is read")
            << "S9030000FCFFFF" << QByteArray("*SXS9\x03\x00\x00\xFC", 9);
    }
    void lineToRecord() {
        QFETCH(QString, line);
        QFETCH(QByteArray, record);
        std::vector<uint8_t> built = RegistreAnalitzador();
        QCOMPARE(built.size(), kAnalyserRecordSize);
        QCOMPARE(LineToRecord(line.toStdString(), built), int(line.size()));
        QCOMPARE(Bytes(built, record.size()), record);
        QCOMPARE(int(built[5]) + 6, int(record.size()));
    }

    void recordsKeepTheirPrefixLineAfterLine() {
        std::vector<uint8_t> record = RegistreAnalitzador();
        LineToRecord(test::DataLine(0x1234, 40), record);
        LineToRecord("S9030000FC", record);
        QCOMPARE(Bytes(record, 9), QByteArray("*SXS9\x03\x00\x00\xFC", 9));
    }

    void completeness_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("complete");
        QTest::newRow("S9 record") << "S9030000FC" << true;
        QTest::newRow("longest record fits 98 characters")
            << QString::fromStdString(test::DataLine(0, 44)) << true;
        QTest::newRow("one digit missing") << "S9030000F" << false;
        QTest::newRow("count only") << "S900" << true;
        QTest::newRow("shorter than the header") << "S90" << false;
        QTest::newRow("count promising more than the line") << "S1FF0000" << false;
    }
    void completeness() {
        QFETCH(QString, line);
        QFETCH(bool, complete);
        QCOMPARE(LineIsComplete(line.toStdString()), complete);
    }
};

QTEST_GUILESS_MAIN(TestAnalyserFile)
#include "test_analyser_file.moc"
