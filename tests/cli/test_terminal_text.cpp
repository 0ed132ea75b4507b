// terminalText, the one escaping every line mq418 writes for a person passes through: control
// characters of both ranges, DEL and bytes that are not UTF-8 come out as escapes; printable
// UTF-8 stays as it is.
#include <QtTest>

#include "TerminalText.h"

// Data-driven test: QtTest runs escapes once for each row that escapes_data adds, and QFETCH reads
// the columns by name.
class TestTerminalText : public QObject {
    Q_OBJECT
  private slots:
    void escapes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain ASCII") << QByteArray("IO 2.14") << QByteArray("IO 2.14");
        // In the expected column "\\x1B" is the four characters backslash, x, 1, B, so the
        // terminal is shown the escape and never receives the ESC byte.
        QTest::newRow("ESC CSI") << QByteArray("\x1B[2J") << QByteArray("\\x1B[2J");
        QTest::newRow("title OSC with BEL")
            << QByteArray("\x1B]0;T\x07") << QByteArray("\\x1B]0;T\\x07");
        QTest::newRow("line feed and CR") << QByteArray("A\r\nB") << QByteArray("A\\x0D\\x0AB");
        // The length 3 is needed because the char* constructor stops at the NUL and would leave
        // only "A".
        QTest::newRow("NUL inside") << QByteArray("A\0B", 3) << QByteArray("A\\x00B");
        QTest::newRow("tab") << QByteArray("A\tB") << QByteArray("A\\x09B");
        QTest::newRow("DEL") << QByteArray("A\x7F") << QByteArray("A\\x7F");
        QTest::newRow("C1 CSI as UTF-8") << QByteArray(
                                                "\xC2\x9B"
                                                "2J")
                                         << QByteArray("\\u009B2J");
        QTest::newRow("C1 NEL") << QByteArray("\xC2\x85") << QByteArray("\\u0085");
        QTest::newRow("line separator") << QByteArray(
                                               "A\xE2\x80\xA8"
                                               "B")
                                        << QByteArray("A\\u2028B");
        QTest::newRow("right-to-left override and isolate") << QByteArray(
                                                                   "\xE2\x80\xAE"
                                                                   "41\xE2\x81\xA7")
                                                            << QByteArray("\\u202E41\\u2067");
        // Valid multibyte UTF-8 that is printable, the no-break space included, passes through
        // unchanged.
        QTest::newRow("Latin-1 letter as UTF-8")
            << QByteArray("\xC3\xA9") << QByteArray("\xC3\xA9");
        QTest::newRow("no-break space") << QByteArray("\xC2\xA0") << QByteArray("\xC2\xA0");
        QTest::newRow("CJK and emoji") << QByteArray("\xE6\x97\xA5\xF0\x9F\x98\x80")
                                       << QByteArray("\xE6\x97\xA5\xF0\x9F\x98\x80");
        QTest::newRow("lone byte 0x9B") << QByteArray(
                                               "\x9B"
                                               "2J")
                                        << QByteArray("\\x9B2J");
        // A sequence cut short escapes each byte it does have.
        QTest::newRow("lead byte cut short")
            << QByteArray("A\xE6\x97") << QByteArray("A\\xE6\\x97");
        // Overlong forms, surrogates and code points past U+10FFFF are escaped byte by byte, even
        // though their lead and continuation bytes have the right shape.
        QTest::newRow("overlong ESC") << QByteArray("\xC0\x9B") << QByteArray("\\xC0\\x9B");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("\\xED\\xA0\\x80");
        QTest::newRow("past U+10FFFF")
            << QByteArray("\xF4\x90\x80\x80") << QByteArray("\\xF4\\x90\\x80\\x80");
        // Only terminal-unsafe bytes change: markup and existing backslashes pass through as they
        // are.
        QTest::newRow("HTML stays") << QByteArray("<b>x</b>") << QByteArray("<b>x</b>");
        QTest::newRow("backslash stays")
            << QByteArray("C:\\fw\\io.hex") << QByteArray("C:\\fw\\io.hex");
    }
    void escapes() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        // toStdString and fromStdString carry the array's full length, so embedded NULs survive
        // the round trip.
        const std::string out = mq::cli::terminalText(text.toStdString());
        QCOMPARE(QByteArray::fromStdString(out), shown);
    }
};

// The moc include provides the meta-object code for Q_OBJECT, because the class is declared in
// this .cpp.
QTEST_GUILESS_MAIN(TestTerminalText)
#include "test_terminal_text.moc"
