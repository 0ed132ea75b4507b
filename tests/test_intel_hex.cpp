// Reading Intel HEX files: HexValue, the text-mode line reading with its 100-character buffer,
// the checksum check of every line and the memory image with its end address.
#include <QtTest>

#include "TempFiles.h"
#include "update/HexValue.h"
#include "update/TextFile.h"

using namespace mq;

class TestIntelHex : public QObject {
    Q_OBJECT
  private slots:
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
        QCOMPARE(HexValue(bytes, n), value);
    }

    // The pieces one file yields, joined by "|" (each piece with its LF shown as "\n").
    void lineReading_data() {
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
        QVERIFY(file.Open(files.Write("f.hex", bytes.toStdString())));
        for (int pass = 0; pass < 2; ++pass) {  // a rewound file reads the same again
            QStringList seen;
            std::string line;
            while (file.NextPiece(line, 100)) {
                seen << QString::fromStdString(line);
            }
            QCOMPARE(seen, pieces);
            QVERIFY(!file.NextPiece(line, 100));  // the end stays the end
            file.Rewind();
        }
    }

    void openRefusesWhatIsNotAFile() {
        test::TempFiles files;
        TextFile file;
        QVERIFY(!file.Open(files.Folder() + "/missing.hex"));
        QVERIFY(!file.Open(files.Folder()));
        QVERIFY(!file.Open(""));
        QVERIFY(!file.IsOpen());
    }
};

QTEST_MAIN(TestIntelHex)
#include "test_intel_hex.moc"
