// The text-mode reading of firmware files: what reaches the readers for every
// kind of line end, Ctrl-Z, and lines longer than the 100-byte buffer.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "formats/TextFile.h"

using namespace mq;

namespace {
// Writes in binary mode so every CR, LF and Ctrl-Z in the test bytes reaches the file unchanged.
// The temporary stream is flushed and closed at the end of its statement, before the path is
// returned.
std::string writeFile(const QTemporaryDir& dir, const std::string& name, const QByteArray& bytes) {
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
}
}  // namespace

class TestTextFile : public QObject {
    Q_OBJECT
  private slots:
    void lines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("LF") << QByteArray("S1\nS9\n") << QStringList{"S1", "S9"}
                            << QList<int>{1, 2};
        QTest::newRow("CRLF") << QByteArray("S1\r\nS9\r\n") << QStringList{"S1", "S9"}
                              << QList<int>{1, 2};
        QTest::newRow("CR anywhere")
            << QByteArray("S\r1\r\r\nS9") << QStringList{"S1", "S9"} << QList<int>{1, 2};
        QTest::newRow("no final line feed")
            << QByteArray("S1") << QStringList{"S1"} << QList<int>{1};
        QTest::newRow("blank line kept")
            << QByteArray("S1\n\nS9\n") << QStringList{"S1", "", "S9"} << QList<int>{1, 2, 3};
        QTest::newRow("Ctrl-Z ends the text")
            << QByteArray("S1\r\n\x1AS9\r\n") << QStringList{"S1"} << QList<int>{1};
        QTest::newRow("empty") << QByteArray() << QStringList{} << QList<int>{};
        QTest::newRow("98 characters fit")
            << QByteArray(98, 'A') + "\nB" << QStringList{QString(98, 'A'), "B"}
            << QList<int>{1, 2};
        QTest::newRow("99 characters arrive in two pieces")
            << QByteArray(98, 'A') + "C\nB" << QStringList{QString(98, 'A'), "C", "B"}
            << QList<int>{1, 1, 2};
        QTest::newRow("196 characters")
            << QByteArray(196, 'A') + "\n"
            << QStringList{QString(98, 'A'), QString(98, 'A')} << QList<int>{1, 1};
    }
    // Reads everything twice with a rewind between the passes, so rewind must reset both the read
    // position and the line numbering. The size is the raw byte count, not the length of the text
    // delivered.
    void lines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, numbers);
        QTemporaryDir dir;
        TextFile file;
        QVERIFY(file.open(writeFile(dir, "f.txt", bytes)));
        QCOMPARE(file.size(), int64_t(bytes.size()));
        for (int pass = 0; pass < 2; ++pass) {
            QStringList got;
            QList<int> gotNumbers;
            std::string line;
            while (file.nextLine(line)) {
                got << QString::fromStdString(line);
                gotNumbers << file.lineNumber();
            }
            QCOMPARE(got, lines);
            QCOMPARE(gotNumbers, numbers);
            file.rewind();
        }
    }

    // A file past the size limit is refused before it is read (a sparse file: no disk used).
    void oversizedFileDoesNotOpen() {
        QTemporaryDir dir;
        const std::string path = writeFile(dir, "huge.hex", ":00000001FF\n");
        // Growing the file to one byte over the limit must make open fail with tooLarge set; the
        // same object then opens a file of exactly kMaxSize, so the limit itself is allowed.
        QVERIFY(QFile::resize(QString::fromStdString(path), TextFile::kMaxSize + 1));
        TextFile file;
        QVERIFY(!file.open(path));
        QVERIFY(file.tooLarge());
        QVERIFY(!file.isOpen());
        QVERIFY(QFile::resize(QString::fromStdString(path), TextFile::kMaxSize));
        QVERIFY(file.open(path));
        QVERIFY(!file.tooLarge());
        QCOMPARE(file.size(), int64_t(TextFile::kMaxSize));
    }

    // A failed open leaves the object closed, and nextLine on it returns false rather than
    // reading.
    void missingFileDoesNotOpen() {
        TextFile file;
        QVERIFY(!file.open("/nonexistent/firmware.mq418"));
        QVERIFY(!file.isOpen());
        std::string line;
        QVERIFY(!file.nextLine(line));
    }
};

// The text reader needs no windows, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
