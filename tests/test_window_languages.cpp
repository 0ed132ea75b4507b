// Every window of the program in every shipped language and in the pseudo-language, switched
// through the Language menu while the windows are open: each text fits its control, runs into no
// other control and stays inside its window, and under the pseudo-language (every text
// bracketed, accented and 40 % longer) every text the program owns shows its marks, so none is
// left untranslated. The main window of each shipped language is saved as a picture
// (MQ_SCREENSHOTS_TO, else the build folder). Run once at the normal scale and once at
// QT_SCALE_FACTOR=2.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QtTest>

#include "ControlNames.h"
#include "HexRecords.h"
#include "ScriptedUser.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "diagnosis/LoaderHint.h"
#include "language/CoreTexts.h"
#include "mainwindow/SupportTools.h"
#include "texts/Languages.h"
#include "update/ConfirmFacts.h"
#include "update/InterfaceUpdate.h"
#include "update/UpdatePhases.h"

using namespace mq;
using namespace mq::names;

namespace {

constexpr const char* kPseudo = "Pseudo";

// The shipped languages as the menu lists them, and the name of each one's picture.
struct Shipped {
    const char* name;
    const char* picture;
};
const Shipped kShipped[] = {{"English", "main-en"},
                            {"Català", "main-ca"},
                            {"Deutsch", "main-de"},
                            {"Español", "main-es"},
                            {"Français", "main-fr"}};

QString plainText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        return box->title();
    }
    return {};
}

// The text as the control shows it: a label with a buddy, a box and a button underline their
// Alt key's letter instead of showing the '&' before it.
QString shownText(QWidget* control) {
    const QString text = plainText(control);
    auto* label = qobject_cast<QLabel*>(control);
    if (label != nullptr && label->buddy() == nullptr) {
        return text;
    }
    return QString(text).remove('&');
}

// The room a text takes in its control's parent: a label's text where its alignment puts it, a
// button or a box the whole control.
QRect textArea(QWidget* control) {
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr || label->text().isEmpty()) {
        return control->geometry();
    }
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect used = label->fontMetrics().boundingRect(room, flags, shownText(label));
    return used.intersected(room).translated(label->pos());
}

// What of a text does not fit its control; empty when it fits.
QString clipping(QWidget* control) {
    const QString text = shownText(control);
    if (text.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(control->font());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(room, flags, text);
        if (needed.width() > room.width() || needed.height() > room.height()) {
            return QString("label needs %1 × %2, has %3 × %4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        }
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        // The style's margin on each side of a button's text.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const QString shown = QString(text).remove('&');
        int widest = 0;
        for (const QString& line : shown.split('\n')) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        const int lines = int(shown.count('\n')) + 1;
        // An icon is drawn left of the text and takes its width and the gap to the text from
        // the text's room: the gap is the 4 pixels Qt keeps (QPushButton::sizeHint and the
        // style's drawing of a button's label share it).
        constexpr int kIconGap = 4;
        const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + kIconGap;
        const int available = button->width() - 2 * margin - iconRoom;
        if (widest > available || lines * metrics.height() > button->height()) {
            return QString("button needs %1 wide, %2 lines; has %3 × %4")
                .arg(widest)
                .arg(lines)
                .arg(available)
                .arg(button->height());
        }
        return {};
    }
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        const int needed = metrics.horizontalAdvance(text) + 16;
        if (needed > box->width()) {
            return QString("title needs %1, box is %2").arg(needed).arg(box->width());
        }
    }
    return {};
}

// Texts that are not the program's words: what the unit, a file or the system says, numbers,
// names of products and of chips' pins.
bool isValue(QWidget* control) {
    static const QStringList kValueNames = {
        mainControls::kModel,       mainControls::kSerial,         mainControls::kVersion,
        mainControls::kCaption,     aboutControls::kProductName,   aboutControls::kMakerName,
        confirmControls::kFileLine, progressControls::kNewVersion, serviceControls::kSerial};
    if (kValueNames.contains(control->objectName())) {
        // The About window of the instrument names the product in words of the program.
        return !(control->objectName() == aboutControls::kProductName &&
                 control->window()->objectName() == aboutControls::kInstrumentWindow);
    }
    static const QRegularExpression kNumber("^[0-9 .%:,-]*$");
    return kNumber.match(shownText(control)).hasMatch();
}

// The program's own controls with a text, visible in `window`.
QList<QWidget*> textControls(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(window) || plainText(child).isEmpty()) {
            continue;
        }
        // Qt's own parts of a control (a spin box's line, a combo box's view) are not the
        // window's.
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) ||
            qobject_cast<QGroupBox*>(child)) {
            found << child;
        }
    }
    return found;
}

// The controls a text may run into: those with a text, fields, lists, boxes and bars.
QList<QWidget*> layoutControls(QWidget* window) {
    QList<QWidget*> found = textControls(window);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isVisibleTo(window) &&
            (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
             qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QAbstractItemView*>(child) ||
             qobject_cast<QProgressBar*>(child)) &&
            !found.contains(child)) {
            found << child;
        }
    }
    return found;
}

QString describe(QWidget* control) {
    return control->window()->objectName() + "/" + control->objectName() + " \"" +
           plainText(control) + "\"";
}

}  // namespace

class TestWindowLanguages : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        rig_.state.programFile = std::string(MQ_PROGRAM_DIR) + "/mq418-updater";
        rig_.state.userDataFolder = MQ_PSEUDO_DATA_FOLDER;
        rig_.state.userConfigFolder = files_.folder();
        createWindows(rig_.context);
        mainWindow()->show();
        mainWindow()->start();
        QVERIFY(waitForDevice());
    }
    void cleanupTestCase() { destroyWindows(); }

    void menuListsTheLanguages() {
        QStringList listed;
        // Each caption carries its Alt key's '&', wherever the menu placed it.
        for (QAction* item : languageMenu()->actions()) {
            listed << QString::fromStdString(
                mq::languages::withoutFirstAmpersand(item->text().toStdString()));
        }
        QStringList expected;
        for (const Shipped& language : kShipped) {
            expected << QString::fromUtf8(language.name);
        }
        expected << kPseudo;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(listed, expected);
        QVERIFY(languageMenu()->menuAction()->isEnabled());
    }

    void everyWindowFitsEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("picture");
        for (const Shipped& language : kShipped) {
            QTest::newRow(language.picture)
                << QString::fromUtf8(language.name) << QString(language.picture);
        }
        QTest::newRow("pseudo") << QString(kPseudo) << QString();
    }
    void everyWindowFitsEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, picture);
        choose(language);
        // The choice is kept for the next start.
        QFile config(QString::fromStdString(files_.folder()) + "config.txt");
        QVERIFY(config.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(config.readAll()), language);

        const bool pseudo = language == kPseudo;
        QStringList faults;
        for (QWidget* window : showEveryWindow()) {
            faults << checkWindow(window, pseudo);
        }
        hideEveryWindow();
        QVERIFY2(faults.isEmpty(), qPrintable(language + ":\n" + faults.join('\n')));
        if (!picture.isEmpty() && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
            QVERIFY(mainWindow()->grab().save(screenshotFolder() + "/" + picture + ".png"));
        }
    }

    // The fit check itself, on a button just wide enough for its text: it fits without an icon
    // and no longer with one, which takes its width and the gap from the text's room.
    void fitCheckAllowsForAnIcon_data() {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("roomForIcon");  // the width holds the icon and its gap too
        QTest::addColumn<int>("extra");         // pixels more than that
        QTest::addColumn<bool>("fits");
        QTest::newRow("no icon") << false << false << 0 << true;
        QTest::newRow("icon, room for the text alone") << true << false << 0 << false;
        QTest::newRow("icon, one pixel short") << true << true << -1 << false;
        QTest::newRow("icon with its room") << true << true << 0 << true;
    }
    void fitCheckAllowsForAnIcon() {
        QFETCH(bool, icon);
        QFETCH(bool, roomForIcon);
        QFETCH(int, extra);
        QFETCH(bool, fits);
        QPushButton button("Set the &clock");
        if (icon) {
            button.setIcon(button.style()->standardIcon(QStyle::SP_BrowserReload));
        }
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        const int text = QFontMetrics(button.font()).horizontalAdvance("Set the clock");
        const int iconRoom = roomForIcon ? button.iconSize().width() + 4 : 0;
        button.resize(text + 2 * margin + iconRoom + extra, 40);
        const QString fault = clipping(&button);
        QVERIFY2(fault.isEmpty() == fits, qPrintable(fault));
    }

    // The windows speak the language at once, and English again when it is chosen back: no
    // text of another language stays behind.
    void englishComesBack() {
        choose(kPseudo);
        QVERIFY(step2Text().startsWith('['));
        choose("English");
        QCOMPARE(step2Text(), QString("Step &2: Update MQ-418"));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text().left(1),
                 QString("U"));
        choose("Deutsch");
        QCOMPARE(step2Text(), QString("Schritt &2: MQ-418 aktualisieren"));
        QCOMPARE(languageMenu()->title(), QString("&Sprache"));
    }

    // A reason the core composes from parts (the step, the page, the link's fault) is said in
    // the language part by part, its numbers kept; the core's own English is what mq418 prints.
    void failureReasonInTheLanguage() {
        test::TestRig rig;
        test::ScriptedUser user;
        test::TempFiles files;
        rig.instrument.setClock(&rig.clock);
        user.files = {
            files.write("io.hex", test::hexFile({test::dataRecord(0x1000, test::rampBytes(32))}))};
        user.answers = {true};
        // The unit leaves the bus among the erase reports.
        rig.instrument.vanishAfter(1 + 9);
        const UpdateOutcome outcome = runInterfaceUpdate(rig.context, user, user);
        QCOMPARE(QString::fromStdString(outcome.text),
                 QString("Erasing flash page 13 failed: the MQ-418 did not take the report: it has "
                         "left the USB bus. The interface holds no whole firmware: run Step 1 "
                         "again."));
        choose("Deutsch");
        QCOMPARE(coreText(outcome.text),
                 QString("Das Löschen der Flash-Seite 13 ist fehlgeschlagen: das MQ-418 hat den "
                         "Report nicht angenommen: es hat den USB-Bus verlassen. Die Schnittstelle "
                         "hat keine vollständige Firmware: Führen Sie Schritt 1 erneut aus."));
        choose(kPseudo);
        const QString pseudo = coreText(outcome.text);
        // The reason's pattern and the fault inside it are both the pseudo-language's.
        QCOMPARE(pseudo.count('['), 2);
        QVERIFY2(pseudo.contains(" 13 "), qPrintable(pseudo));
        choose("English");
        QCOMPARE(coreText(outcome.text), QString::fromStdString(outcome.text));
    }

    // The panel's words for a silent unit nest the core's texts four deep (the window's Step 1
    // inside the loader's answer inside the history's cause inside the unit's line); each is
    // said in the language, the node, the time and the program kept as they are.
    void loaderHintInTheLanguage() {
        UpdateRecord step1;
        step1.started = "2026-12-13T20:24:09.123Z";
        step1.program = "mq418";
        step1.step = "interface";
        step1.outcome = AttemptOutcome::Interrupted;
        const std::string english =
            silentUnitText("/dev/hidraw3", loaderHintText(LoaderHint{step1}, kWindowRecovery));
        choose("Deutsch");
        QCOMPARE(coreText(english),
                 QString("Das MQ-418 an /dev/hidraw3 antwortet nicht. Der letzte Versuch für "
                         "dieses Gerät im Verlauf der Aktualisierungen, ein von mq418 gestarteter "
                         "Schritt 1 (2026-12-13 20:24 UTC), wurde unterbrochen: Die Schnittstelle "
                         "ist sehr wahrscheinlich in ihrem Bootloader geblieben, und der "
                         "Bootloader beantwortet keine Befehle, nimmt Schritt 1 aber erneut an: "
                         "„Schritt 1: Ein-/Ausgabe-Schnittstelle aktualisieren“ mit der .hex-Datei "
                         "der Schnittstelle bringt das Gerät zurück."));
        choose(kPseudo);
        QCOMPARE(coreText(english).count('['), 5);
        choose("English");
        QCOMPARE(coreText(english), QString::fromStdString(english));
    }

    // Text from the unit or the history inside a sentence the core composed stays data in every
    // language: the sentence is said in the language, the serial number, the version and the
    // reason a history line gives keep their escapes, so no part breaks the line.
    void unitTextInATranslatedSentence_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("head");  // how the unit's line begins in the language
        QTest::newRow("English") << "English"
                                 << "Unit: serial number ";
        QTest::newRow("Deutsch") << "Deutsch" << QString::fromUtf8("Gerät: Seriennummer ");
        QTest::newRow("Français") << QString::fromUtf8("Français")
                                  << QString::fromUtf8("Appareil\u00A0: numéro de série ");
        QTest::newRow("pseudo") << QString(kPseudo) << "[";
    }
    void unitTextInATranslatedSentence() {
        QFETCH(QString, language);
        QFETCH(QString, head);
        choose(language);
        ConfirmRequest request;
        request.kind = UpdateKind::Analyser;
        request.facts.name = "fw\n.mq418";
        request.facts.size = 7;
        const std::vector<std::string> lines = confirmFactLines(request, {"A\nSerial: B",
                                                                          "IO\t2\xE2\x80\xA8"
                                                                          "9"});
        const QString unit = coreText(lines[0]);
        QVERIFY2(unit.startsWith(head), qPrintable(unit));
        QVERIFY2(unit.contains(R"(A\x0ASerial: B)"), qPrintable(unit));
        QVERIFY2(unit.contains(R"(IO\x092\u20289)"), qPrintable(unit));
        const QString file = coreText(lines[1]);
        QVERIFY2(file.contains(R"(fw\x0A.mq418)"), qPrintable(file));

        UpdateRecord step1;
        step1.started = "2026-12-13T20:24:09.123Z";
        step1.program = "mq418\r\nFAKE";
        step1.step = "interface";
        step1.outcome = AttemptOutcome::Failed;
        step1.reason = "the unit said \u202Eno";
        const QString hint = coreText(
            silentUnitText("/dev/hidraw3", loaderHintText(LoaderHint{step1}, kWindowRecovery)));
        QVERIFY2(hint.contains(R"(mq418\x0D\x0AFAKE)"), qPrintable(hint));
        QVERIFY2(hint.contains(R"(the unit said \u202Eno)"), qPrintable(hint));
        for (const QString& text : {unit, file, hint}) {
            for (const QChar c : text) {
                QVERIFY2(c.category() != QChar::Other_Control && c != QChar(0x2028) &&
                             c.direction() != QChar::DirRLO,
                         qPrintable(text));
            }
        }
        if (language != "English") {
            QVERIFY2(unit != QString::fromStdString(lines[0]), qPrintable(unit));
        }
        choose("English");
    }

  private:
    test::TestRig rig_;
    test::TempFiles files_;

    static QString screenshotFolder() {
        const QString chosen = qEnvironmentVariable("MQ_SCREENSHOTS_TO");
        const QString folder = chosen.isEmpty() ? QStringLiteral(MQ_SCREENSHOT_DIR) : chosen;
        QDir().mkpath(folder);
        return folder;
    }

    static QMenu* languageMenu() {
        return mainWindow()->findChild<QMenu*>(mainControls::kLanguageMenu);
    }

    static QString step2Text() {
        return control<QPushButton>(mainWindow(), mainControls::kStep2Button)->text();
    }

    static void choose(const QString& language) {
        for (QAction* item : languageMenu()->actions()) {
            if (QString::fromStdString(
                    mq::languages::withoutFirstAmpersand(item->text().toStdString())) == language) {
                item->trigger();
                // The windows hear of the new language through their event queues.
                QCoreApplication::processEvents();
                QVERIFY(item->isChecked());
                return;
            }
        }
        QFAIL(qPrintable("no menu item " + language));
    }

    // Each window as the user meets it: the confirmation and the progress window filled as an
    // update fills them, the About windows with the unit the panel shows.
    QList<QWidget*> showEveryWindow() {
        ConfirmRequest request;
        request.kind = UpdateKind::Interface;
        request.file = "/home/user/firmware/io-2.14.hex";
        request.facts.name = "io-2.14.hex";
        request.facts.size = 5231;
        request.facts.modified = "2024-03-05 14:07";
        request.facts.firstSent = 0x1000;
        request.facts.lastSent = 0x1FFFF;
        request.facts.crc32 = 0x1234ABCDu;
        QStringList facts;
        for (const std::string& line : confirmFactLines(request, {"MQ418-000123", "IO 2.13"})) {
            facts << QString::fromStdString(line);
        }
        confirmDialog()->prepare(true, "IO 2.13", QString::fromStdString(request.file), QString(),
                                 facts);
        progressDialog()->started({UpdateKind::Interface, 60000});
        PhaseProgress writing;
        writing.phase = UpdatePhase::Writing;
        writing.done = 30000;
        writing.total = 60000;
        progressDialog()->progress(writing);
        aboutInstrumentDialog()->showUnit(nullptr);
        QList<QWidget*> windows = {mainWindow(),         confirmDialog(),         progressDialog(),
                                   aboutUpdaterDialog(), aboutInstrumentDialog(), serviceWindow(),
                                   wavelengthEditor(),   hardwareTestWindow()};
        for (QWidget* window : windows) {
            window->show();
        }
        QCoreApplication::processEvents();
        return windows;
    }

    static void hideEveryWindow() {
        for (QWidget* window : QList<QWidget*>{
                 confirmDialog(), progressDialog(), aboutUpdaterDialog(), aboutInstrumentDialog(),
                 serviceWindow(), wavelengthEditor(), hardwareTestWindow()}) {
            window->hide();
        }
    }

    static QStringList checkWindow(QWidget* window, bool pseudo) {
        QStringList faults;
        if (pseudo && !window->windowTitle().contains('[')) {
            faults << window->objectName() + ": title not translated: " + window->windowTitle();
        }
        const QList<QWidget*> controls = textControls(window);
        for (QWidget* control : controls) {
            const QString clipped = clipping(control);
            if (!clipped.isEmpty()) {
                faults << describe(control) + ": " + clipped;
            }
            // Inside the window: a control that grew must not run out of it.
            const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
            if (!window->rect().contains(inWindow)) {
                faults << describe(control) + ": runs out of the window";
            }
            if (pseudo && !isValue(control)) {
                const QString text = plainText(control);
                // Every line of the program's own words carries the marks; a text composed of a
                // translated pattern and a value carries them around the pattern.
                if (!text.contains('[') || !text.contains(']')) {
                    faults << describe(control) + ": not translated";
                }
            }
        }
        const QList<QWidget*> placed = layoutControls(window);
        for (int i = 0; i < placed.size(); ++i) {
            for (int j = i + 1; j < placed.size(); ++j) {
                QWidget* a = placed[i];
                QWidget* b = placed[j];
                if (a->parentWidget() != b->parentWidget() || a->isAncestorOf(b) ||
                    b->isAncestorOf(a)) {
                    continue;
                }
                if (textArea(a).intersects(textArea(b))) {
                    faults << describe(a) + " overlaps " + describe(b);
                }
            }
        }
        return faults;
    }
};

QTEST_MAIN(TestWindowLanguages)
#include "test_window_languages.moc"
