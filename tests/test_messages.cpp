// Numbered messages: the whole number table of messageText (which numbers have a text, which
// table entry and whether the number follows), the box showMessage shows for each, with the
// table's text or its own, and the real message box: application-modal, no owner window, the
// icon asked for and an OK button.
#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>
#include <climits>

#include "TestRig.h"
#include "mainwindow/QtMessageSink.h"

using namespace mq;

// Checks the numbered-message layer against a table of numbers. For each number, a test rig's
// Messages is run twice: once with every text-table entry k set to "Tk", and once with the table
// left empty. The returned number, the output string and the boxes recorded by the rig's sink are
// compared each time. Further slots check that TextTable ignores indices outside its range, and
// that QtMessageSink's real QMessageBox is read while it is up and judged after show returns. The
// metatype declaration lets MessageIcon be a QTest data column.
Q_DECLARE_METATYPE(mq::MessageIcon)

class TestMessages : public QObject {
    Q_OBJECT
  private slots:
    // Rows map 200–211 (but not 206 or 208) to table entry number minus 100, with 202–205 and 211
    // adding ": number". Every negative number uses entry 108 plus ": number", and INT_MIN prints
    // in full. A result of 0 with "<unchanged>" means messageText returns 0 and leaves the string
    // untouched.
    void numberTable_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");   // with entry k of the table holding "Tk"
        QTest::addColumn<QString>("plain");  // with the table as the program has it: empty
        // Only -91 gives an error box; every other number with a text gives the same fixed
        // warning.
        QTest::addColumn<int>("box");        // 0 none, 1 "not connected" warning, 2 error box
        QTest::newRow("200") << 200 << 200 << "T100"
                             << "" << 1;
        QTest::newRow("201") << 201 << 201 << "T101"
                             << "" << 1;
        QTest::newRow("202") << 202 << 202 << "T102: 202"
                             << ": 202" << 1;
        QTest::newRow("203") << 203 << 203 << "T103: 203"
                             << ": 203" << 1;
        QTest::newRow("204") << 204 << 204 << "T104: 204"
                             << ": 204" << 1;
        QTest::newRow("205") << 205 << 205 << "T105: 205"
                             << ": 205" << 1;
        QTest::newRow("206") << 206 << 0 << "<unchanged>"
                             << "<unchanged>" << 0;
        QTest::newRow("207") << 207 << 207 << "T107"
                             << "" << 1;
        QTest::newRow("208") << 208 << 0 << "<unchanged>"
                             << "<unchanged>" << 0;
        QTest::newRow("209") << 209 << 209 << "T109"
                             << "" << 1;
        QTest::newRow("210") << 210 << 210 << "T110"
                             << "" << 1;
        QTest::newRow("211") << 211 << 211 << "T111: 211"
                             << ": 211" << 1;
        QTest::newRow("212") << 212 << 0 << "<unchanged>"
                             << "<unchanged>" << 0;
        QTest::newRow("199") << 199 << 0 << "<unchanged>"
                             << "<unchanged>" << 0;
        QTest::newRow("0") << 0 << 0 << "<unchanged>"
                           << "<unchanged>" << 0;
        QTest::newRow("300") << 300 << 0 << "<unchanged>"
                             << "<unchanged>" << 0;
        QTest::newRow("INT_MAX") << INT_MAX << 0 << "<unchanged>"
                                 << "<unchanged>" << 0;
        QTest::newRow("-1") << -1 << -1 << "T108: -1"
                            << ": -1" << 1;
        QTest::newRow("-5") << -5 << -5 << "T108: -5"
                            << ": -5" << 1;
        QTest::newRow("-90") << -90 << -90 << "T108: -90"
                             << ": -90" << 1;
        QTest::newRow("-91") << -91 << -91 << "T108: -91"
                             << ": -91" << 2;
        QTest::newRow("-92") << -92 << -92 << "T108: -92"
                             << ": -92" << 1;
        QTest::newRow("INT_MIN") << INT_MIN << INT_MIN << "T108: -2147483648"
                                 << ": -2147483648" << 1;
    }
    void numberTable() {
        QFETCH(int, number);
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(int, box);

        test::TestRig labelled;
        // Entry k becomes "T" followed by k, so the expected strings show which entry was used:
        // number 202 reads entry 102, giving "T102: 202".
        for (int k = 0; k < TextTable::kSize; ++k) {
            labelled.state.texts.set(k, "T" + std::to_string(k));
        }
        // The sentinel shows whether messageText writes the output string at all for numbers that
        // have no text.
        std::string got = "<unchanged>";
        QCOMPARE(labelled.messages.messageText(number, got), result);
        QCOMPARE(QString::fromStdString(got), text);

        // A fresh rig keeps its table empty, so only the ": number" suffix or an empty string
        // survives, as in the plain column.
        test::TestRig rig;
        got = "<unchanged>";
        QCOMPARE(rig.messages.messageText(number, got), result);
        QCOMPARE(QString::fromStdString(got), plain);

        rig.messages.showMessage(number);
        labelled.messages.showMessage(number);
        QCOMPARE(int(rig.sink.shown.size()), box == 0 ? 0 : 1);
        QCOMPARE(int(labelled.sink.shown.size()), box == 0 ? 0 : 1);
        // Box 1 ignores the table entirely: both rigs record the same Information box with a fixed
        // caption and text.
        if (box == 1) {
            for (const test::ShownMessage& shown : {rig.sink.shown[0], labelled.sink.shown[0]}) {
                QCOMPARE(shown.icon, MessageIcon::Information);
                QCOMPARE(shown.caption, std::string("Warning!"));
                QCOMPARE(shown.text, std::string("MQ-418 not connected."));
            }
        } else if (box == 2) {
            // For -91 the caption comes from entry 106, which is empty on the plain rig, and the
            // text is exactly what messageText produced.
            QCOMPARE(rig.sink.shown[0].icon, MessageIcon::Error);
            QCOMPARE(rig.sink.shown[0].caption, std::string());
            QCOMPARE(QString::fromStdString(rig.sink.shown[0].text), plain);
            QCOMPARE(labelled.sink.shown[0].caption, std::string("T106"));
            QCOMPARE(QString::fromStdString(labelled.sink.shown[0].text), text);
        }

        // A message with its own text shows it, for the same numbers and with the caption the
        // number gives; the box warns rather than informs.
        test::TestRig own;
        // Same numbers as above, but the given text replaces the table's text; only box 1's icon
        // changes, to Warning.
        own.messages.showMessage(number, "The file was refused.");
        QCOMPARE(int(own.sink.shown.size()), box == 0 ? 0 : 1);
        if (box != 0) {
            const test::ShownMessage& shown = own.sink.shown[0];
            QCOMPARE(shown.icon, box == 2 ? MessageIcon::Error : MessageIcon::Warning);
            QCOMPARE(shown.caption, std::string(box == 2 ? "" : "Warning!"));
            QCOMPARE(shown.text, std::string("The file was refused."));
        }
    }

    // Setting an index below zero or at kSize is ignored, and reading one gives an empty string,
    // while index 249 stores and reads back.
    void textTableBounds() {
        TextTable table;
        table.set(-1, "x");
        table.set(TextTable::kSize, "x");
        table.set(249, "last");
        QVERIFY(table[-1].empty());
        QVERIFY(table[TextTable::kSize].empty());
        QCOMPARE(table[249], std::string("last"));
    }

    void realBox_data() {
        QTest::addColumn<mq::MessageIcon>("icon");
        QTest::addColumn<int>("expected");
        // Icons are compared as ints, since QMessageBox::Icon is an enum.
        QTest::newRow("information") << MessageIcon::Information << int(QMessageBox::Information);
        QTest::newRow("warning") << MessageIcon::Warning << int(QMessageBox::Warning);
        QTest::newRow("error") << MessageIcon::Error << int(QMessageBox::Critical);
    }
    void realBox() {
        QFETCH(mq::MessageIcon, icon);
        QFETCH(int, expected);
        // A shown window exists so a box that picked up an owner would be caught: owner starts
        // pointing at it and passes only if the box's parent is null.
        QWidget someWindow;
        someWindow.show();
        QtMessageSink sink;
        // Read the box while it is up, close it, and judge it once Show has returned.
        bool seen = false;
        QWidget* owner = &someWindow;
        // Each variable starts at a value the expected one differs from, so a callback that never
        // ran cannot pass.
        Qt::WindowModality modality = Qt::NonModal;
        int shownIcon = -1;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        // A zero-delay timer fires only when an event loop runs; seen being true after show
        // returns means show ran a loop while the box was up.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no modal widget active, seen stays false and the QVERIFY below fails instead of
            // dereferencing null.
            if (box == nullptr) {
                return;
            }
            seen = true;
            owner = box->parentWidget();
            modality = box->windowModality();
            shownIcon = int(box->icon());
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            // Clicking OK closes the box, which lets show return.
            box->button(QMessageBox::Ok)->click();
        });
        sink.show(icon, "Warning!", "MQ-418 not connected.");
        QVERIFY(seen);
        QCOMPARE(owner, nullptr);
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(shownIcon, expected);
        QCOMPARE(title, QString("Warning!"));
        QCOMPARE(text, QString("MQ-418 not connected."));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

// QTEST_MAIN builds the application object, which QMessageBox and QWidget need.
QTEST_MAIN(TestMessages)
#include "test_messages.moc"
