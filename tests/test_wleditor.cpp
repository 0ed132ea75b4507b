// The wavelength editor against the simulated instrument: the rows sent and the count rule,
// the row pictures, the list received, the read on opening (not on restoring the minimised
// window), and a missing cross picture.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ControlNames.h"
#include "ModalAnswerer.h"
#include "ServiceWindows.h"
#include "WindowAccess.h"
#include "service/EepromGrid.h"
#include "service/Wavelengths.h"
#include "servicewindows/ServiceWindow.h"
#include "servicewindows/WavelengthEditor.h"

using namespace mq;
using namespace mq::names;

namespace mq::test {
// Counts the spontaneous show events a window receives.
class ShowEvents : public QObject {
  public:
    // Installs itself as an event filter on the window without taking a parent, so the counter it
    // writes to must outlive it; Qt removes a filter from the window when the filter object is
    // destroyed.
    ShowEvents(QWidget* window, int& spontaneous) : spontaneous_(spontaneous) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // Counts only spontaneous Show events, which the window system delivers when a minimised
        // window is restored; a show() call from code is not spontaneous and is not counted.
        if (event->type() == QEvent::Show && event->spontaneous()) {
            ++spontaneous_;
        }
        // Returning false lets every event, counted or not, go on to the window unchanged.
        return false;
    }

  private:
    // Refers to the caller's counter, so the test reads the count from its own variable.
    int& spontaneous_;
};
}  // namespace mq::test

class TestWLEditor : public QObject {
    Q_OBJECT
  private slots:
    // Checks the editor before any connection is refreshed: it is hidden and titled, and it has
    // ten rows whose edits WL0 to WL9 and captions w0 to w9 count from 0, while the pictures count
    // from v1 to v10.
    void layout() {
        test::ServiceWindows w;
        QVERIFY(!wavelengthEditor()->isVisible());
        QCOMPARE(wavelengthEditor()->windowTitle(), QString("Wavelength editor"));
        QCOMPARE(control<QLabel>(wavelengthEditor(), wavelengthControls::kTitle)->text(),
                 QString("Wavelength editor"));
        QCOMPARE(control<QLabel>(wavelengthEditor(), wavelengthControls::kSentState)->text(),
                 QString("Sent"));
        QCOMPARE(control<QPushButton>(wavelengthEditor(), wavelengthControls::kReceive)->text(),
                 QString("&Receive"));
        QCOMPARE(control<QPushButton>(wavelengthEditor(), wavelengthControls::kSend)->text(),
                 QString("&Send"));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(i))->objectName(),
                     QString("WL%1").arg(i));
            QCOMPARE(control<QLabel>(wavelengthEditor(), QString("v%1").arg(i + 1))->objectName(),
                     QString("v%1").arg(i + 1));
            // Each caption puts an ampersand before its digit, so row 3's caption reads "&3".
            QCOMPARE(control<QLabel>(wavelengthEditor(), QString("w%1").arg(i))->text(),
                     "&" + QString::number(i));
        }
    }

    // Each row goes out as a 16-bit value, low byte first, two bytes per row from byte 4. For
    // example, 1310 is 0x051E and goes out as 0x1E then 0x05. The count runs up to the last row
    // that is not empty, counting gaps and unreadable rows, and a row without a valid value shows
    // bad.bmp.
    void send_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("bytes");  // from byte 4
        QTest::addColumn<QString>("images");    // row by row: o = ok.bmp, x = bad.bmp
        QTest::newRow("four wavelengths")
            << QStringList{"1310", "1490", "1550", "1610"} << 4
            << QList<int>{0x1E, 0x05, 0xD2, 0x05, 0x0E, 0x06, 0x4A, 0x06, 0, 0} << "ooooxxxxxx";
        // The empty second row goes out as two zero bytes but still counts, because the third row
        // is filled, so the count is 3.
        QTest::newRow("a gap still counts")
            << QStringList{"1310", "", "1550"} << 3 << QList<int>{0x1E, 0x05, 0, 0, 0x0E, 0x06}
            << "oxoxxxxxxx";
        QTest::newRow("none") << QStringList{} << 0 << QList<int>{0, 0} << "xxxxxxxxxx";
        // Only "65535", the largest 16-bit value, and " 0 ", whose spaces are ignored, are
        // accepted. The decimal, the letters, the negative and 65536 each go out as zeros and show
        // bad.bmp, yet all six rows count.
        QTest::newRow("not whole numbers or out of range")
            << QStringList{"12.5", "abc", "-3", "65536", "65535", " 0 "} << 6
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0} << "xxxxooxxxx";
        // A lone value in the tenth row makes the count 10, and the empty first row still sends
        // zeros.
        QTest::newRow("last row") << QStringList{"", "", "", "", "", "", "", "", "", "7"} << 10
                                  << QList<int>{0, 0} << "xxxxxxxxxo";
    }
    // Connects to the simulated instrument before filling the rows. rows.value(i) gives an empty
    // string past the end of the list, so all ten edits are set on every run.
    void send() {
        QFETCH(QStringList, rows);
        QFETCH(int, count);
        QFETCH(QList<int>, bytes);
        QFETCH(QString, images);
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        for (int i = 0; i < 10; ++i) {
            control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(i))->setText(rows.value(i));
        }
        QTest::mouseClick(control<QPushButton>(wavelengthEditor(), wavelengthControls::kSend),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        // Exactly one wavelength report must reach the instrument for the one click.
        QCOMPARE(w.rig.instrument.lumetra.wavelengthSends.size(), size_t(1));
        const HidReport& sent = w.rig.instrument.lumetra.wavelengthSends[0];
        // Byte 2 must hold 0x19 and byte 3 the row count; the row values start at byte 4.
        QCOMPARE(int(sent[2]), 0x19);
        QCOMPARE(int(sent[3]), count);
        for (int i = 0; i < bytes.size(); ++i) {
            QCOMPARE(int(sent[4 + i]), bytes[i]);
        }
        for (int i = 0; i < 10; ++i) {
            // Takes the expected picture from the data string. For "oxoxxxxxxx", rows 0 and 2 must
            // show ok.bmp and every other row bad.bmp.
            const char* picture = images[i] == 'o' ? "ok.bmp" : "bad.bmp";
            QVERIFY2(test::ServiceWindows::shows(
                         control<QLabel>(wavelengthEditor(), QString("v%1").arg(i + 1)), picture),
                     qPrintable(QString("row %1").arg(i)));
        }
    }

    // Page 1 holds the count in byte 0, then two bytes per row, low byte first. A count above ten
    // fills all ten rows, and rows past the four stored values read zero bytes and show "0". A
    // silent instrument leaves the edits as they were.
    void receive_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("four") << 4 << false << QStringList{"1310", "1490", "1550", "1610", "",
                                                           "",     "",     "",     "",     ""};
        QTest::newRow("none") << 0 << false << QStringList{"", "", "", "", "", "", "", "", "", ""};
        QTest::newRow("above ten shows ten")
            << 12 << false
            << QStringList{"1310", "1490", "1550", "1610", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("no answer keeps the edits")
            << 4 << true
            << QStringList{"999", "999", "999", "999", "999", "999", "999", "999", "999", "999"};
    }
    void receive() {
        QFETCH(int, count);
        QFETCH(bool, silent);
        QFETCH(QStringList, shown);
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        w.rig.instrument.setSilent(silent);
        // Starts from a zeroed page, so the rows after the four stored values hold zeros.
        PageBytes page1{};
        const uint8_t list[] = {0, 0x1E, 0x05, 0xD2, 0x05, 0x0E, 0x06, 0x4A, 0x06};
        std::copy(std::begin(list), std::end(list), page1.begin());
        // Replaces the zero copied from the list with the data row's count and leaves the four
        // values in place.
        page1[0] = static_cast<uint8_t>(count);
        w.rig.instrument.pages[1] = page1;
        // Fills every edit with "999" first, so an empty row or a read value proves that Receive
        // replaced it.
        for (int i = 0; i < mq::kWavelengthRows; ++i) {
            control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(i))->setText("999");
        }
        QTest::mouseClick(control<QPushButton>(wavelengthEditor(), wavelengthControls::kReceive),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(i))->text(),
                     shown[i]);
        }
    }

    // A row typed into while the instrument is still answering the read keeps what was typed
    // and stays an edit not sent (Escape asks before it is lost); the other rows show the list.
    void rowTypedDuringTheReadIsKept() {
        // Page 1 holds two rows, 1310 and 1490; showing the editor reads them once before the test
        // starts a second read.
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        const uint8_t list[] = {2, 0x1E, 0x05, 0xD2, 0x05};
        std::copy(std::begin(list), std::end(list), w.rig.instrument.pages[1].begin());
        wavelengthEditor()->show();
        QVERIFY(waitForDevice());
        auto* first = control<QLineEdit>(wavelengthEditor(), QString("WL0"));
        auto* second = control<QLineEdit>(wavelengthEditor(), QString("WL1"));
        QCOMPARE(second->text(), QString("1490"));
        {
            // The instrument takes the request only once the test lets go of it.
            const std::lock_guard<std::recursive_mutex> holding(w.rig.instrument.mutex());
            // Receive is clicked and the second row is retyped inside the lock, so the typing
            // falls between the request and its answer.
            QTest::mouseClick(
                control<QPushButton>(wavelengthEditor(), wavelengthControls::kReceive),
                Qt::LeftButton);
            second->selectAll();
            QTest::keyClicks(second, "1625");
        }
        QVERIFY(waitForDevice());
        // Two reads in all: the one made on showing the editor and the one from Receive.
        QTRY_COMPARE(w.rig.instrument.lumetra.wavelengthReads, 2);
        // Delivers any events still pending after the second read before the edits are compared.
        QCoreApplication::processEvents();
        QCOMPARE(first->text(), QString("1310"));
        QCOMPARE(second->text(), QString("1625"));
        test::ModalAnswerer answerer;
        // The close question is rejected, and the editor must stay open, which shows that the
        // retyped row still counts as an edit not sent.
        answerer.expect(kCloseQuestion, [](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
        QTest::keyClick(wavelengthEditor(), Qt::Key_Escape);
        QCOMPARE(answerer.pending(), 0);
        QVERIFY(wavelengthEditor()->isVisible());
        QVERIFY(answerer.unexpected.isEmpty());
        wavelengthEditor()->hide();
    }

    void openingReadsOnlyOnceConnected() {
        test::ServiceWindows w;
        // Page 1 holds one row whose low byte is 7, so a read shows "7" in WL0.
        w.rig.instrument.pages[1][0] = 1;
        w.rig.instrument.pages[1][1] = 7;
        wavelengthEditor()->show();  // before the first connection refresh: the label differs
        // Showing the editor before the connection is refreshed asks nothing of the instrument.
        QCOMPARE(w.rig.instrument.lumetra.wavelengthReads, 0);
        QVERIFY(waitForDevice());
        // WL0 is still empty once the device settles, so no read arrived later either.
        QVERIFY(control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(0))->text().isEmpty());
        wavelengthEditor()->hide();
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        wavelengthEditor()->show();
        QVERIFY(waitForDevice());
        // After the refresh, opening the editor again reads the list exactly once.
        QCOMPARE(w.rig.instrument.lumetra.wavelengthReads, 1);
        QCOMPARE(control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(0))->text(),
                 QString("7"));
        wavelengthEditor()->hide();
    }

    // Minimising the editor and restoring it (a spontaneous show event) keeps edits not sent
    // yet; each opening through "EDIT" reads the list again.
    void restoringKeepsUnsentEdits() {
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        w.rig.instrument.pages[1][0] = 1;
        w.rig.instrument.pages[1][1] = 7;
        int spontaneousShows = 0;
        // Counts the spontaneous shows, so the test can prove that the minimise and restore went
        // through the window system.
        test::ShowEvents shows(wavelengthEditor(), spontaneousShows);
        test::ModalAnswerer answerer;
        // Starts at -1, so a callback that never ran fails the comparison with 1.
        int readsOnOpening = -1;
        QString afterRestore;
        // The answerer is handed the editor when the service window's button opens it, so the
        // typing, the minimise, the restore and the close all run inside this callback.
        answerer.expect(wavelengthControls::kWindow, [&](QWidget* editor) {
            QVERIFY(waitForDevice());  // the list read on opening has reached the edits
            readsOnOpening = w.rig.instrument.lumetra.wavelengthReads;
            control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(0))->setText("1625");
            // showMinimized then showNormal produces a restore; the typed "1625" must survive it
            // without a second read.
            editor->showMinimized();
            editor->showNormal();
            afterRestore = control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(0))->text();
            editor->close();
        });
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kEditWavelengths),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QVERIFY(spontaneousShows > 0);  // the restore really went through Qt's own path
        QCOMPARE(readsOnOpening, 1);
        QCOMPARE(afterRestore, QString("1625"));
        // Still one read after the restore, so restoring the window does not read the list again.
        QCOMPARE(w.rig.instrument.lumetra.wavelengthReads, 1);

        // The second opening only closes the editor, so WL0 can change only through the read made
        // on opening.
        answerer.expect(wavelengthControls::kWindow, [](QWidget* editor) { editor->close(); });
        QTest::mouseClick(control<QPushButton>(serviceWindow(), serviceControls::kEditWavelengths),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(w.rig.instrument.lumetra.wavelengthReads, 2);
        // The unsent "1625" is gone: the second opening read the list again, and WL0 shows 7.
        QCOMPARE(control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(0))->text(),
                 QString("7"));
        QVERIFY(answerer.unexpected.isEmpty());
    }

    void missingCrossSendsNothing() {
        test::ServiceWindows w;
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        // Hides the pictures, so the cross picture bad.bmp cannot be shown.
        w.hidePictures();
        control<QLineEdit>(wavelengthEditor(), QString("WL%1").arg(0))->setText("1310");
        // Calls onSend directly instead of clicking Send.
        wavelengthEditor()->onSend();
        QVERIFY(waitForDevice());
        // Exactly one message reaches the sink and it names bad.bmp; no wavelength report is sent.
        QCOMPARE(w.rig.sink.shown.size(), size_t(1));
        QVERIFY(w.rig.sink.shown[0].text.find("bad.bmp") != std::string::npos);
        QVERIFY(w.rig.instrument.lumetra.wavelengthSends.empty());
    }
};

QTEST_MAIN(TestWLEditor)
#include "test_wleditor.moc"
