// The two About windows: their controls, texts and sizes, what they tell (the maker, the
// program's version, licence, libraries and system; the connected unit), and their road from
// the Help menu: shown modally (the main window blocked), closed by OK or by the title bar,
// shown again.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QtTest>

#include "ControlNames.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/AboutInstrumentDialog.h"
#include "mainwindow/AboutUpdaterDialog.h"
#include "mainwindow/MainWindow.h"
#include "program/Version.h"

using namespace mq;
using namespace mq::names;

namespace {
// Searches every top-level widget for the given object name, so it finds an About window even
// while that window is hidden. It returns null when no widget has that name, or when the widget
// found is not a QDialog, because qobject_cast then yields null.
QDialog* aboutWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) {
            return qobject_cast<QDialog*>(w);
        }
    }
    return nullptr;
}
}  // namespace

// Qt Test calls init before each test function and each data row, and calls cleanup after it.
// Every row therefore works on windows built for that row alone.
class TestAbout : public QObject {
    Q_OBJECT
  private slots:
    // Builds the main window and both About windows afresh from the rig's context, so a dialog
    // shown, closed or resized in one row leaves no trace in the next.
    void init() { createWindows(rig_.context); }
    // Destroys the windows built by init, so the search in aboutWindow cannot find a window left
    // over from an earlier row.
    void cleanup() { destroyWindows(); }

    // One row per About window. The size column holds the exact width and the least height. The
    // details column holds fragments that the details label must contain. The updater row builds
    // its fragments at run time from the program's version, qVersion() and the system's product
    // name, so it holds on any machine. The fragment "hidapi 0." only checks the start of that
    // library's version.
    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("details");
        QTest::newRow("FinestraAbout1")
            << aboutControls::kInstrumentWindow << "About MQ-418" << QSize(599, 333)
            << QStringList{"No MQ-418 is connected."};
        QTest::newRow("FinestraAbout2")
            << aboutControls::kUpdaterWindow << "About MQ-418 Updater" << QSize(623, 212)
            << QStringList{QString("Version ") + kProgramVersion, "Licence: Proprietary",
                           QString("Qt ") + qVersion(), "hidapi 0.",
                           "System: " + QSysInfo::prettyProductName()};
    }
    void windows() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QStringList, details);
        QDialog* about = aboutWindow(window);
        QVERIFY(about != nullptr);
        // The window exists before any menu item shows it: createWindows builds it, and it stays
        // hidden until it is shown.
        QVERIFY(about->isHidden());
        QCOMPARE(about->windowTitle(), caption);
        // As wide as ever; as tall as its contents need, never less.
        QCOMPARE(about->width(), size.width());
        // Only a lower bound is checked for the height: a details text longer than usual may make
        // the window taller.
        QVERIFY(about->height() >= size.height());
        // The maker's contact block and the details under it sit whole in the panel, and the
        // OK button below the panel.
        auto* panel = about->findChild<QWidget*>(aboutControls::kPanel);
        // Each of the four labels must exist, carry some text and lie inside the panel's
        // rectangle. The name is passed to QVERIFY2, so a failure names the label that broke the
        // rule.
        for (const char* name : {aboutControls::kMakerName, aboutControls::kMakerMail,
                                 aboutControls::kMakerWeb, aboutControls::kDetails}) {
            auto* line = panel->findChild<QLabel*>(name);
            QVERIFY2(line != nullptr && !line->text().isEmpty(), name);
            QVERIFY2(panel->rect().contains(line->geometry()), name);
            // Not cut off: as tall as its text needs at its width.
            const int needed =
                line->wordWrap() ? line->heightForWidth(line->width()) : line->sizeHint().height();
            QVERIFY2(line->height() >= needed, name);
            // A word-wrapped label may be narrower than its minimum size hint, because it can
            // break its text into lines. A label without word wrap must be wide enough for its
            // single line.
            QVERIFY2(line->width() >= line->minimumSizeHint().width() || line->wordWrap(), name);
        }
        QCOMPARE(panel->findChild<QLabel*>(aboutControls::kMakerName)->text(),
                 QString("MQ Instruments"));
        // QRect::bottom() is top + height - 1, so a y greater than it means the button starts
        // below the panel's last row of pixels, with no overlap.
        QVERIFY(about->findChild<QPushButton*>(aboutControls::kOk)->y() >
                panel->geometry().bottom());
        // The button's last row must lie above the window's height, so the button is not clipped
        // at the bottom edge.
        QVERIFY(about->findChild<QPushButton*>(aboutControls::kOk)->geometry().bottom() <
                about->height());
        const QString shown = panel->findChild<QLabel*>(aboutControls::kDetails)->text();
        // Each detail is a substring test. A failure prints the whole shown text and the missing
        // fragment.
        for (const QString& detail : details) {
            QVERIFY2(shown.contains(detail), qPrintable(shown + " lacks " + detail));
        }
        // Nothing stands in for the maker's own words.
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            // Every label in the panel is checked against each fragment in turn. A failure prints
            // the label's text.
            for (const char* placeholder : {"placeholder", "example.com", "+00", "Street"}) {
                QVERIFY2(!label->text().contains(placeholder), qPrintable(label->text()));
            }
        }
        auto* logo = panel->findChild<QLabel*>(aboutControls::kLogo);
        // The logo's pixmap must have the same 294 x 49 size that controls_data gives the logo
        // widget in both windows.
        QCOMPARE(logo->pixmap().size(), QSize(294, 49));
        // The panel's background colour must differ from the window's, so the panel shows as an
        // area of its own.
        QVERIFY(about->palette().color(QPalette::Window) !=
                panel->palette().color(QPalette::Window));
    }

    // Geometry uses two markers. A width of 0 skips the size check, and a y of -1 skips the y
    // check. The text and bold columns apply only to labels, and the text column also applies to
    // the button.
    void controls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");  // width 0: sized by its text
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        const QString a1 = aboutControls::kInstrumentWindow;
        QTest::newRow("1 Panel1") << a1 << aboutControls::kPanel << QRect(12, 8, 565, 241) << ""
                                  << false;
        QTest::newRow("1 Label2") << a1 << aboutControls::kProductCaption << QRect(256, 20, 0, 0)
                                  << "Product" << true;
        QTest::newRow("1 Label3") << a1 << aboutControls::kProductName << QRect(256, 40, 0, 0)
                                  << "MQ-418 RF Spectrum Analyser" << false;
        QTest::newRow("1 Foto") << a1 << aboutControls::kPhoto << QRect(16, 16, 161, 209) << ""
                                << false;
        QTest::newRow("1 Image1") << a1 << aboutControls::kLogo << QRect(255, 176, 294, 49) << ""
                                  << false;
        QTest::newRow("1 Button1")
            << a1 << aboutControls::kOk << QRect(232, 264, 129, 25) << "&OK" << false;
        const QString a2 = aboutControls::kUpdaterWindow;
        // Only the position of the updater's panel is fixed. Its size follows its contents, which
        // is why width and height are 0.
        QTest::newRow("2 Panel1") << a2 << aboutControls::kPanel << QRect(8, 8, 0, 0) << ""
                                  << false;
        QTest::newRow("2 Image1") << a2 << aboutControls::kLogo << QRect(15, 24, 294, 49) << ""
                                  << false;
        QTest::newRow("2 Label2") << a2 << aboutControls::kProductCaption << QRect(16, 84, 0, 0)
                                  << "Product" << true;
        QTest::newRow("2 Label3") << a2 << aboutControls::kProductName << QRect(16, 104, 0, 0)
                                  << QString(kProgramCaption) << false;
        // This y of -1 means the button's vertical position follows the panel's height. windows()
        // checks instead that the button lies below the panel.
        QTest::newRow("2 Button1")
            << a2 << aboutControls::kOk << QRect(240, -1, 129, 25) << "&OK" << false;
    }
    void controls() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        auto* widget = aboutWindow(window)->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        // y -1: below a panel grown to its contents, checked in windows().
        QCOMPARE(widget->x(), geometry.x());
        if (geometry.y() >= 0) {
            QCOMPARE(widget->y(), geometry.y());
        }
        // Example: "1 Label2" has QRect(256, 20, 0, 0). Only x = 256 and y = 20 are compared, and
        // the label keeps the size its text gives it.
        if (geometry.width() > 0) {
            QCOMPARE(widget->size(), geometry.size());
        }
        // A label is checked for its text and for whether its font is bold. A button is checked
        // for its text only. Any other widget is checked only for position and size.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->font().bold(), bold);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // The expected text "&OK" keeps the ampersand that marks the keyboard mnemonic,
            // because text() returns the raw string.
            QCOMPARE(button->text(), text);
        }
    }

    // Both windows, each closed in both ways: by its OK button, or by close() as the title bar's
    // close button does.
    void shownModallyFromTheHelpMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("byTitleBar");
        QTest::newRow("About MQ-418, OK")
            << mainControls::kAboutInstrument << aboutControls::kInstrumentWindow << false;
        QTest::newRow("About MQ-418, title bar")
            << mainControls::kAboutInstrument << aboutControls::kInstrumentWindow << true;
        QTest::newRow("About MQ-418 Updater, OK")
            << mainControls::kAboutUpdater << aboutControls::kUpdaterWindow << false;
        QTest::newRow("About MQ-418 Updater, title bar")
            << mainControls::kAboutUpdater << aboutControls::kUpdaterWindow << true;
    }
    void shownModallyFromTheHelpMenu() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(bool, byTitleBar);
        auto* action = mainWindow()->findChild<QAction*>(item);
        QVERIFY(action != nullptr);
        // The window is looked up once and reused in both rounds, so the second round shows the
        // same dialog object again.
        QDialog* about = aboutWindow(window);
        // Twice: a closed About window is shown again with the same contents.
        for (int round = 0; round < 2; ++round) {
            QWidget* modal = nullptr;
            bool visible = false;
            Qt::WindowModality modality = Qt::NonModal;
            // A zero-delay single shot runs only when an event loop handles events. Here that is
            // the loop running while the dialog is up, so the lambda sees the dialog while it is
            // shown. The lambda then closes the dialog; without the close, trigger would not
            // return.
            QTimer::singleShot(0, [&] {
                // The active modal widget must be the About window itself. This shows that the
                // window blocks the main window while it is shown.
                modal = QApplication::activeModalWidget();
                modality = about->windowModality();
                visible = about->isVisible();
                if (byTitleBar) {
                    about->close();
                } else {
                    about->findChild<QPushButton*>(aboutControls::kOk)->click();
                }
            });
            action->trigger();  // returns when the window has been closed
            // The values were captured inside the lambda while the window was shown. They are
            // compared here only after trigger has returned.
            QCOMPARE(modal, static_cast<QWidget*>(about));
            QVERIFY(visible);
            QVERIFY(about->isHidden());
            QCOMPARE(modality, Qt::ApplicationModal);
        }
        // After both rounds the main window must still be visible: closing an About window must
        // not close or hide it.
        QVERIFY(mainWindow()->isVisible());
    }

    // "About MQ-418" shows the unit the panel shows, as plain text whatever it holds.
    void aboutInstrumentNamesTheConnectedUnit() {
        // The serial number contains markup on purpose. The expected text keeps the tags as
        // characters.
        rig_.instrument.setSerial("<b>SN 4711</b>");
        // The unit has to be found before the About window reads the connection, hence the start
        // and the wait.
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QDialog* about = aboutWindow(aboutControls::kInstrumentWindow);
        auto* details = about->findChild<QLabel*>(aboutControls::kDetails);
        QString shown;
        QTimer::singleShot(0, [&] {
            shown = details->text();
            about->close();
        });
        mainWindow()->findChild<QAction*>(mainControls::kAboutInstrument)->trigger();
        QCOMPARE(shown, QString("Connected: MQ-418\nSerial number: <b>SN 4711</b>\n"
                                "Interface version: IO 2.14"));
        // With Qt::PlainText, the "<b>" in the serial number is shown as literal characters and is
        // not read as rich text.
        QCOMPARE(details->textFormat(), Qt::PlainText);
        // The same dialog object is shown a second time after the unit is unplugged. Its details
        // must then report that no unit is connected, so its text follows the connection each time
        // the window is shown.
        rig_.instrument.unplug();
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        QTimer::singleShot(0, [&] {
            shown = details->text();
            about->close();
        });
        mainWindow()->findChild<QAction*>(mainControls::kAboutInstrument)->trigger();
        QCOMPARE(shown, QString("No MQ-418 is connected."));
    }

  private:
    // The rig's context is passed to createWindows. The last test also drives the rig's simulated
    // instrument.
    test::TestRig rig_;
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
