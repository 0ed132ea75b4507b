// The hardware test window: command encoding, the two check lists and the attenuator driving
// the simulated instrument's I/O expanders and attenuator, message 210 on every refusal, and a
// refused preparatory command holding back the signal command; a refusal box taking the focus
// from the attenuator field is not the user leaving it.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QtTest>

#include "ControlNames.h"
#include "InlineJobRunner.h"
#include "ModalAnswerer.h"
#include "SimTestPoints.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/QtMessageSink.h"
#include "protocol/Exchanges.h"
#include "testmode/TestCommands.h"
#include "testwindow/AttenuatorBox.h"
#include "testwindow/HardwareTestWindow.h"

using namespace mq;
using namespace mq::names;
using testmode::Chip;

Q_DECLARE_METATYPE(mq::testmode::Chip)

namespace {
// Returns the commands the simulated instrument received from index `from` on. `from` is clamped
// to the list's size, so a start past the end gives an empty list. For example, `size() - 2` on a
// list of one command wraps around as a size_t, is clamped, and gives an empty list.
std::vector<std::string> since(const test::TestRig& rig, size_t from) {
    const auto& all = rig.instrument.commands;
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}
// Converts the recorded std::string commands to a QStringList so that QCOMPARE against the data
// rows prints both sides readably on a mismatch.
QStringList texts(const std::vector<std::string>& commands) {
    QStringList list;
    for (const std::string& c : commands) {
        list << QString::fromStdString(c);
    }
    return list;
}

// The program's real application-modal boxes, counted; `deepest` tells whether a box was
// opened while another was still up.
class CountedBoxes : public MessageSink {
  public:
    // `open` goes up before the real box is shown and down after it closes. A second box raised
    // while the first is still modal therefore reaches 2, and `deepest` keeps that peak.
    void show(MessageIcon icon, const std::string& caption, const std::string& text) override {
        ++shown;
        deepest = std::max(deepest, ++open);
        real_.show(icon, caption, text);
        --open;
    }
    // Total number of boxes shown, nested or not.
    int shown = 0;
    // Boxes currently up; back to 0 once every show has returned.
    int open = 0;
    int deepest = 0;

  private:
    // Each message is passed on to the program's own Qt sink, so the tests meet the real
    // QMessageBox the program would show.
    QtMessageSink real_;
};
}  // namespace

class TestHardwareTestWindow : public QObject {
    Q_OBJECT
  private slots:
    // The data is two bytes in hex after the chip's prefix: list items 0 to 7 are the first byte
    // (item 0 its lowest bit) and items 8 to 15 the second. Each command literal is split into two
    // adjacent strings, which concatenate, to set the two data bytes apart.
    void signalCommand_data() {
        QTest::addColumn<Chip>("chip");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QString>("command");
        QTest::newRow("IC21 none") << Chip::IC21 << QList<int>{}
                                   << "*I2400200"
                                      "00";
        QTest::newRow("ON_MDM") << Chip::IC21 << QList<int>{0}
                                << "*I2400201"
                                   "00";
        QTest::newRow("V2A") << Chip::IC21 << QList<int>{7}
                             << "*I2400280"
                                "00";
        // V1B is item 8, the lowest bit of the second byte, so the first byte stays 00 and the
        // second becomes 01.
        QTest::newRow("V1B") << Chip::IC21 << QList<int>{8}
                             << "*I2400200"
                                "01";
        // Item 1 sets bit 1 of the first byte, giving 02. Item 15 sets bit 7 of the second byte,
        // giving 80. The order of the clicks does not matter.
        QTest::newRow("TP3 and LOOP") << Chip::IC21 << QList<int>{15, 1}
                                      << "*I2400202"
                                         "80";
        QTest::newRow("IC41 all") << Chip::IC41 << QList<int>{0, 1, 2,  3,  4,  5,  6,  7,
                                                              8, 9, 10, 11, 12, 13, 14, 15}
                                  << "*I24202FF"
                                     "FF";
        // Worked example: items 1, 3, 5 and 7 give 0xAA. Items 10, 12 and 13 are bits 2, 4 and 5
        // of the second byte, so 0x04 + 0x10 + 0x20 = 0x34. Both bytes come out in upper-case hex.
        QTest::newRow("IC41 hex letters") << Chip::IC41 << QList<int>{1, 3, 5, 7, 10, 12, 13}
                                          << "*I24202AA"
                                             "34";
    }
    void signalCommand() {
        QFETCH(Chip, chip);
        QFETCH(QList<int>, checked);
        QFETCH(QString, command);
        // Zero-initialised, so every index not listed in `checked` is false.
        std::array<bool, 16> marks{};
        for (int i : checked) {
            marks[static_cast<size_t>(i)] = true;
        }
        const std::string text = testmode::signalCommand(chip, testmode::signalBits(marks));
        QCOMPARE(QString::fromStdString(text), command);
        // Seven characters of prefix plus four hex digits. The length is fixed whatever the bits
        // are, because leading zeros are kept.
        QCOMPARE(text.size(), size_t(11));
        // The preparatory command depends only on the chip, never on the marks.
        QCOMPARE(testmode::prepareCommand(chip),
                 std::string(chip == Chip::IC21 ? "*I240060000" : "*I242060000"));
    }

    void attenuatorCommand_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("command");
        QTest::newRow("0") << 0 << "*AT00";
        QTest::newRow("4") << 4 << "*AT04";
        QTest::newRow("60") << 60 << "*AT60";
        QTest::newRow("61") << 61 << "*AT61";
        // Values are written with at least two digits, so 4 becomes "04". 100, beyond the field's
        // range, still gets all three of its digits.
        QTest::newRow("100") << 100 << "*AT100";
    }
    void attenuatorCommand() {
        QFETCH(int, value);
        QFETCH(QString, command);
        QCOMPARE(QString::fromStdString(testmode::attenuatorCommand(value)), command);
    }

    void window() {
        test::TestRig rig;
        createWindows(rig.context);
        QVERIFY(hardwareTestWindow()->isHidden());
        QCOMPARE(hardwareTestWindow()->windowTitle(), QString("Hardware test"));
        // The headings keep their '&' mnemonic markers in the text, so the comparison includes
        // them.
        QCOMPARE(control<QLabel>(hardwareTestWindow(), testControls::kIC21Heading)->text(),
                 QString("Signals H/L (IC&21)"));
        QCOMPARE(control<QLabel>(hardwareTestWindow(), testControls::kIC41Heading)->text(),
                 QString("Signals H/L (IC&41)"));
        QCOMPARE(control<QLabel>(hardwareTestWindow(), testControls::kAttenuatorHeading)->text(),
                 QString("&Attenuator"));
        for (QLabel* label :
             {control<QLabel>(hardwareTestWindow(), testControls::kIC21Heading),
              control<QLabel>(hardwareTestWindow(), testControls::kIC41Heading),
              control<QLabel>(hardwareTestWindow(), testControls::kAttenuatorHeading)}) {
            QVERIFY(label->font().bold());
        }
        const QStringList ic21 = {"ON_MDM", "LOOP", "UP/DW", "WXTMDM", "BAND",  "SUPER",
                                  "V1A",    "V2A",  "V1B",   "V2B",    "LEATT", "LE_OL",
                                  "0ATT",   "TP1",  "TP2",   "TP3"};
        const QStringList ic41 = {"SRESET", "HRESET", "P6",     "P7",     "CI2M", "CTL_GAIN",
                                  "C3V3",   "TP15",   "LED_US", "LED_DS", "CI2C", "TP17",
                                  "TP18",   "TP19",   "TP20",   "TP21"};
        // Each list is paired with the names its 16 items must carry, in order. Index i of a list
        // is bit i of its command (see signalCommand_data).
        for (auto [list, names] :
             {std::pair{control<QListWidget>(hardwareTestWindow(), testControls::kIC21Signals),
                        ic21},
              {control<QListWidget>(hardwareTestWindow(), testControls::kIC41Signals), ic41}}) {
            QCOMPARE(list->count(), 16);
            QCOMPARE(list->cursor().shape(), Qt::PointingHandCursor);
            for (int i = 0; i < 16; ++i) {
                QCOMPARE(list->item(i)->text(), names[i]);
                QCOMPARE(list->item(i)->checkState(), Qt::Unchecked);
            }
        }
        // The field allows 0..61 and steps by 2. The upper bound 61 is odd, so stepping can land
        // on the limit only through the clamp that attenuator() checks.
        QCOMPARE(control<AttenuatorBox>(hardwareTestWindow(), testControls::kAttenuator)->minimum(),
                 0);
        QCOMPARE(control<AttenuatorBox>(hardwareTestWindow(), testControls::kAttenuator)->maximum(),
                 61);
        QCOMPARE(
            control<AttenuatorBox>(hardwareTestWindow(), testControls::kAttenuator)->singleStep(),
            2);
        QCOMPARE(control<AttenuatorBox>(hardwareTestWindow(), testControls::kAttenuator)->value(),
                 0);
        // Creating the window sends nothing.
        QVERIFY(rig.instrument.commands.empty());
        destroyWindows();
    }

    // Items are toggled through setCheckState, as a click would do. Each toggle is one change of
    // the list.
    void checkMarks_data() {
        QTest::addColumn<bool>("second");        // Senyals2 rather than Senyals
        QTest::addColumn<QList<int>>("clicks");  // items toggled in turn
        QTest::addColumn<QStringList>("lastTwo");
        QTest::addColumn<int>("driven");
        QTest::newRow("ON_MDM") << false << QList<int>{0}
                                << QStringList{"*I240060000", "*I240020100"} << 0x0001;
        QTest::newRow("V2A") << false << QList<int>{7} << QStringList{"*I240060000", "*I240028000"}
                             << 0x0080;
        // Item 3 checked and unchecked again: four commands in all. The last pair carries all-zero
        // data, and nothing stays driven.
        QTest::newRow("last item unchecked")
            << false << QList<int>{3, 3} << QStringList{"*I240060000", "*I240020000"} << 0;
        QList<int> all;
        for (int i = 0; i < 16; ++i) {
            all << i;
        }
        // All sixteen items toggled one by one; only the last pair, with every bit set, is
        // compared.
        QTest::newRow("all of Senyals2")
            << true << all << QStringList{"*I242060000", "*I24202FFFF"} << 0xFFFF;
        QTest::newRow("LED_US of Senyals2") << true << QList<int>{8}
                                            << QStringList{"*I242060000",
                                                           "*I2420200"
                                                           "01"}
                                            << 0x0100;
    }
    void checkMarks() {
        QFETCH(bool, second);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, lastTwo);
        QFETCH(int, driven);
        test::TestRig rig;
        test::InlineJobRunner jobs(rig.link);
        HardwareTestWindow proves(rig.context, jobs);
        QListWidget* list = second ? control<QListWidget>(&proves, testControls::kIC41Signals)
                                   : control<QListWidget>(&proves, testControls::kIC21Signals);
        // A toggle flips the item's current state, so an index listed twice ends unchecked.
        for (int i : clicks) {
            QListWidgetItem* item = list->item(i);
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
        // Every change sends the preparatory command and the whole list.
        QCOMPARE(int(rig.instrument.commands.size()), 2 * int(clicks.size()));
        // Only the last preparatory command and list command are compared; the earlier pairs are
        // covered by the count above.
        QCOMPARE(texts(since(rig, rig.instrument.commands.size() - 2)), lastTwo);
        // The rows expect the IC21 list to show up under 0x40 and the IC41 list under 0x42. The
        // other chip must stay at 0, so a change of one list never touches the other expander.
        QCOMPARE(int(rig.instrument.testPoints.driven(second ? 0x42 : 0x40)), driven);
        QCOMPARE(int(rig.instrument.testPoints.driven(second ? 0x40 : 0x42)), 0);
        QVERIFY(rig.sink.shown.empty());
    }

    // Each case with the window on its own (commands sent at once) and in the program, where
    // they go as one job of the device thread and the refusal box comes from there.
    void refusals_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("driven");  // the pins after power-up are inputs; once made
                                          // outputs they drive the latch, all high until set
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("inProgram");
        const QString notConnected = "MQ-418 not connected.";
        const QString refused = "The MQ-418 refused the test command %1.";
        for (const bool inProgram : {false, true}) {
            const char* where = inProgram ? ", in the program" : "";
            // Nothing reaches the instrument, so no command is recorded and nothing is driven.
            QTest::addRow("unplugged%s", where)
                << "unplugged" << QStringList{} << 0 << notConnected << inProgram;
            // The preparatory command is refused, so the signal command is never sent, and only
            // one command appears.
            QTest::addRow("preparation refused%s", where)
                << "prepare" << QStringList{"*I240060000"} << 0 << refused.arg("*I240060000")
                << inProgram;
            // The preparation was accepted and made the pins outputs, so the latch drives 0xFFFF.
            // The refused signal command then left it there.
            QTest::addRow("signals refused%s", where)
                << "signals" << QStringList{"*I240060000", "*I240020100"} << 0xFFFF
                << refused.arg("*I240020100") << inProgram;
            // The simulator's test points refuse every test command. The first refusal stops the
            // sequence after the preparatory command.
            QTest::addRow("instrument refuses test commands%s", where)
                << "all" << QStringList{"*I240060000"} << 0 << refused.arg("*I240060000")
                << inProgram;
            // While a LinkHold is alive the window reports the instrument as not connected, just
            // as when it is unplugged.
            QTest::addRow("an update holds the link%s", where)
                << "held" << QStringList{} << 0 << notConnected << inProgram;
        }
    }
    void refusals() {
        QFETCH(QString, how);
        QFETCH(QStringList, sent);
        QFETCH(int, driven);
        QFETCH(QString, says);
        QFETCH(bool, inProgram);
        test::TestRig rig;
        test::InlineJobRunner jobs(rig.link);
        std::unique_ptr<HardwareTestWindow> own;
        if (inProgram) {
            createWindows(rig.context);
        } else {
            own = std::make_unique<HardwareTestWindow>(rig.context, jobs);
        }
        // Its destructor runs on every way out of this function, including an early return from a
        // failed QVERIFY. The windows made by createWindows are therefore torn down before the rig
        // they refer to.
        struct Windows {
            ~Windows() { destroyWindows(); }
        } windows;
        HardwareTestWindow& proves = inProgram ? *hardwareTestWindow() : *own;
        std::unique_ptr<LinkHold> hold;
        if (how == "unplugged") {
            rig.instrument.unplug();
        } else if (how == "prepare") {
            // A status of 0 for this one command makes the simulated instrument refuse it while
            // accepting the rest.
            rig.instrument.commandStatus["*I240060000"] = 0;
        } else if (how == "signals") {
            rig.instrument.commandStatus["*I240020100"] = 0;
        } else if (how == "all") {
            rig.instrument.testPoints.refuse = true;
        } else {
            // The hold is kept until the end of the test, so the link stays held while the check
            // mark is sent.
            hold = std::make_unique<LinkHold>(rig.link);
        }
        control<QListWidget>(&proves, testControls::kIC21Signals)
            ->item(0)
            ->setCheckState(Qt::Checked);
        // In the program the commands run as a job of the device thread. Waiting lets that job and
        // its refusal box finish before anything is checked.
        QVERIFY(waitForDevice());
        QCOMPARE(texts(rig.instrument.commands), sent);
        // Exactly one box, whichever step failed: the window stops at the first refusal rather
        // than reporting each command.
        QCOMPARE(rig.sink.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(rig.sink.shown[0].text), says);
        QCOMPARE(rig.sink.shown[0].caption, std::string("Warning!"));
        // The control keeps what the user gave it.
        QCOMPARE(control<QListWidget>(&proves, testControls::kIC21Signals)->item(0)->checkState(),
                 Qt::Checked);
        QCOMPARE(int(rig.instrument.testPoints.driven(0x40)), driven);
        if (how == "unplugged" || how == "held") {
            // In these two cases no bytes were written to the instrument at all, not merely no
            // commands accepted.
            QVERIFY(rig.instrument.written().empty());
        }
    }

    void attenuator() {
        test::TestRig rig;
        test::InlineJobRunner jobs(rig.link);
        HardwareTestWindow proves(rig.context, jobs);
        control<AttenuatorBox>(&proves, testControls::kAttenuator)->setValue(4);
        control<AttenuatorBox>(&proves, testControls::kAttenuator)->setValue(60);
        // A step of 2 from 60 would give 62. The field clamps it to its maximum, 61, which is then
        // sent as "*AT61".
        control<AttenuatorBox>(&proves, testControls::kAttenuator)
            ->stepUp();  // 60 + 2 is kept within 0..61
        QCOMPARE(control<AttenuatorBox>(&proves, testControls::kAttenuator)->value(), 61);
        control<AttenuatorBox>(&proves, testControls::kAttenuator)->setValue(0);
        // Each setValue and the step sends exactly one command, and none of them is refused, since
        // all are within the simulator's 0..61.
        QCOMPARE(texts(rig.instrument.commands), (QStringList{"*AT04", "*AT60", "*AT61", "*AT00"}));
        QCOMPARE(rig.instrument.testPoints.attenuator(), 0);
        QVERIFY(rig.sink.shown.empty());
    }

    // Each change of the field's text is sent as it stands; leaving the field brings a value
    // outside 0..61 into range and sends the corrected value; a field left holding no number
    // is reset to 0, which is sent. The simulated attenuator refuses values above 61 (210).
    void typingIntoTheAttenuator_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("refusals");
        // After selectAll, "4" replaces "9" and is sent as "*AT04", then "45" as "*AT45". 45 is
        // already in range, so leaving sends nothing more.
        QTest::newRow("45") << "45" << QStringList{"*AT04", "*AT45"} << 45 << 0;
        // "70" is sent as typed and refused, giving the one box. Leaving the field clamps it to
        // 61, which differs from 70 and is sent.
        QTest::newRow("70: sent as typed, 61 when the field is left")
            << "70" << QStringList{"*AT07", "*AT70", "*AT61"} << 61 << 1;
        // Backspace empties the field; an empty text is not sent. Leaving resets it to 0, which
        // differs from the 9 set before, so "*AT00" goes out.
        QTest::newRow("cleared: reset to 0") << "" << QStringList{"*AT00"} << 0 << 0;
    }
    void typingIntoTheAttenuator() {
        QFETCH(QString, typed);
        QFETCH(QStringList, sent);
        QFETCH(int, value);
        QFETCH(int, refusals);
        test::TestRig rig;
        test::InlineJobRunner jobs(rig.link);
        HardwareTestWindow proves(rig.context, jobs);
        proves.show();
        control<AttenuatorBox>(&proves, testControls::kAttenuator)->setValue(9);
        // The setup value's "*AT09" is dropped so that only the commands caused by typing and
        // leaving are compared.
        rig.instrument.commands.clear();
        control<AttenuatorBox>(&proves, testControls::kAttenuator)->setFocus();
        control<AttenuatorBox>(&proves, testControls::kAttenuator)->selectAll();
        if (typed.isEmpty()) {
            QTest::keyClick(control<AttenuatorBox>(&proves, testControls::kAttenuator),
                            Qt::Key_Backspace);
        } else {
            QTest::keyClicks(control<AttenuatorBox>(&proves, testControls::kAttenuator), typed);
        }
        // Leaving the field.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(control<AttenuatorBox>(&proves, testControls::kAttenuator), &out);
        QCOMPARE(texts(rig.instrument.commands), sent);
        QCOMPARE(control<AttenuatorBox>(&proves, testControls::kAttenuator)->value(), value);
        QCOMPARE(control<AttenuatorBox>(&proves, testControls::kAttenuator)->text(),
                 QString::number(value));
        QCOMPARE(rig.instrument.testPoints.attenuator(), value);
        QCOMPARE(int(rig.sink.shown.size()), refusals);
    }

    // A refusal box takes the focus from the field while the user is typing; that is not the
    // user leaving the field, so nothing is sent again behind the box. Leaving the field for
    // another control afterwards sends only a value that differs from the last one sent.
    void typingWhileRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unplugged");  // otherwise plugged in, refusing every command
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("refusals");
        // In the program the commands go from the device thread, and so does the box.
        QTest::addColumn<bool>("inProgram");
        for (const bool inProgram : {false, true}) {
            const char* where = inProgram ? ", in the program" : "";
            // Every command is refused here, so each key brings a box. Tab then sends nothing, as
            // 8 is the last value sent.
            QTest::addRow("08%s", where)
                << "08" << false << QStringList{"*AT00", "*AT08"} << 2 << inProgram;
            // Unplugged, nothing reaches the instrument, but each key still brings its "not
            // connected" box; the count matches the plugged case.
            QTest::addRow("08 unplugged%s", where)
                << "08" << true << QStringList{} << 2 << inProgram;
            // Typing "0" over the selection gives "*AT00", and "00" sends "*AT00" again. Each text
            // change is sent even when the value is unchanged.
            QTest::addRow("00%s", where)
                << "00" << false << QStringList{"*AT00", "*AT00"} << 2 << inProgram;
            QTest::addRow("45%s", where)
                << "45" << false << QStringList{"*AT04", "*AT45"} << 2 << inProgram;
            // Two boxes come while typing and a third when Tab clamps 70 to 61 and sends it.
            QTest::addRow("70: the value brought into range is sent on leaving%s", where)
                << "70" << false << QStringList{"*AT07", "*AT70", "*AT61"} << 3 << inProgram;
            QTest::addRow("70 unplugged%s", where)
                << "70" << true << QStringList{} << 3 << inProgram;
        }
    }
    void typingWhileRefused() {
        QFETCH(QString, typed);
        QFETCH(bool, unplugged);
        QFETCH(QStringList, sent);
        QFETCH(int, refusals);
        QFETCH(bool, inProgram);
        test::TestRig rig;
        // The counting sink replaces the rig's own sink through a fresh Messages and AppContext,
        // so every box the window raises is counted and its nesting measured.
        CountedBoxes boxes;
        Messages messages(boxes, rig.state.texts);
        AppContext context{rig.link, messages, rig.clock, rig.state};
        test::InlineJobRunner jobs(rig.link);
        std::unique_ptr<HardwareTestWindow> own;
        if (inProgram) {
            createWindows(context);
        } else {
            own = std::make_unique<HardwareTestWindow>(context, jobs);
        }
        struct Windows {
            ~Windows() { destroyWindows(); }
        } windows;
        HardwareTestWindow& proves = inProgram ? *hardwareTestWindow() : *own;
        // Set before the instrument starts refusing, so this first command is accepted and becomes
        // the last value sent.
        control<AttenuatorBox>(&proves, testControls::kAttenuator)->setValue(9);
        QVERIFY(waitForDevice());  // "*AT09" has gone before the instrument changes below
        proves.show();
        proves.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&proves));
        control<AttenuatorBox>(&proves, testControls::kAttenuator)->setFocus(Qt::OtherFocusReason);
        control<AttenuatorBox>(&proves, testControls::kAttenuator)->selectAll();
        if (unplugged) {
            rig.instrument.unplug();
        } else {
            rig.instrument.testPoints.refuse = true;
        }
        // Cleared after the instrument is switched to refusing, so only the commands the typing
        // and leaving produce are compared.
        rig.instrument.commands.clear();
        test::ModalAnswerer answerer;
        // One Ok click is queued for each expected box. Together, pending() of 0 and no unexpected
        // boxes mean exactly `refusals` boxes appeared.
        for (int i = 0; i < refusals; ++i) {
            answerer.expect("", [](QWidget* box) {
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            });
        }
        // Each key is typed once the window is back in front, as the user would.
        for (const QChar key : typed) {
            QTest::keyClicks(control<AttenuatorBox>(&proves, testControls::kAttenuator), key);
            QVERIFY(waitForDevice());
            proves.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&proves));
            // The box took the focus. Once it is closed and the window is active again, the field
            // must have it back, or the next key would go elsewhere.
            QVERIFY(control<AttenuatorBox>(&proves, testControls::kAttenuator)->hasFocus());
        }
        // The boxes raised by the keys alone, one per key, before Tab.
        QCOMPARE(boxes.shown, int(typed.size()));
        // The user leaves the field for the next control.
        QTest::keyClick(control<AttenuatorBox>(&proves, testControls::kAttenuator), Qt::Key_Tab);
        QVERIFY(waitForDevice());
        QVERIFY(!control<AttenuatorBox>(&proves, testControls::kAttenuator)->hasFocus());
        QCOMPARE(texts(rig.instrument.commands), sent);
        QCOMPARE(boxes.shown, refusals);
        // A deepest of 1 means no box was opened while another was still up. This is the refusal
        // box taking the focus without the field treating that as the user leaving it.
        QCOMPARE(boxes.deepest, 1);
        QCOMPARE(answerer.pending(), 0);
        QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(answerer.unexpected.join(", ")));
    }

    // Closing the program with the cursor in the attenuator field takes the focus from it as
    // the window goes; that sends nothing.
    void destroyedWhileTyping() {
        test::TestRig rig;
        test::InlineJobRunner jobs(rig.link);
        auto proves = std::make_unique<HardwareTestWindow>(rig.context, jobs);
        proves->show();
        proves->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(proves.get()));
        control<AttenuatorBox>(proves.get(), testControls::kAttenuator)
            ->setFocus(Qt::OtherFocusReason);
        control<AttenuatorBox>(proves.get(), testControls::kAttenuator)->selectAll();
        QTest::keyClicks(control<AttenuatorBox>(proves.get(), testControls::kAttenuator), "70");
        QVERIFY(control<AttenuatorBox>(proves.get(), testControls::kAttenuator)->hasFocus());
        // Destroying the window takes the focus from the field while "70" is still out of range.
        // No clamped "*AT61" may go out, because that is not the user leaving the field.
        proves.reset();
        QCOMPARE(texts(rig.instrument.commands), (QStringList{"*AT07", "*AT70"}));
        // The single box is the refusal of "*AT70" while typing; the destruction adds none.
        QCOMPARE(rig.sink.shown.size(), size_t(1));  // 70 is out of the attenuator's range
    }

    void simulatorJudgesTestCommands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::newRow("prepare IC21") << "*I240060000" << 1;
        QTest::newRow("prepare IC41") << "*I242060000" << 1;
        // The rows below are each something handles() still claims, but the simulator rejects.
        // take() returns 0 for them, and they are not recorded in `taken`.
        QTest::newRow("no data") << "*I24002" << 0;
        QTest::newRow("odd digits") << "*I2400201000" << 0;
        QTest::newRow("not hex") << "*I24002G100" << 0;
        // The data must be in upper-case hex, as signalCommand produces it.
        QTest::newRow("lower-case hex") << "*I24002ff00" << 0;
        QTest::newRow("no such register") << "*I240080100" << 0;
        QTest::newRow("attenuator 61") << "*AT61" << 1;
        QTest::newRow("attenuator 62") << "*AT62" << 0;
        // The attenuator value must have at least two digits, matching the "*AT04" form of
        // attenuatorCommand.
        QTest::newRow("attenuator one digit") << "*AT5" << 0;
        QTest::newRow("attenuator not a number") << "*AT4x" << 0;
    }
    void simulatorJudgesTestCommands() {
        QFETCH(QString, command);
        QFETCH(int, status);
        sim::SimTestPoints points;
        QVERIFY(sim::SimTestPoints::handles(command.toStdString()));
        QCOMPARE(int(points.take(command.toStdString())), status);
        // Accepted commands are recorded in `taken` and refused ones are not, so one row gives a
        // size of 1 or 0, equal to its status.
        QCOMPARE(int(points.taken.size()), status);
    }

    void otherI2cDevicesAreNotTestPoints() {
        // Commands with another prefix, another device after "*I2", or another command letter are
        // left to the rest of the simulated instrument.
        QVERIFY(!sim::SimTestPoints::handles("*I2A00F8004E900501B011B340100700188"));
        QVERIFY(!sim::SimTestPoints::handles("*I244020100"));
        QVERIFY(!sim::SimTestPoints::handles("*RS2"));
        // Through the instrument: the analyser, not the test points, takes it.
        test::TestRig rig;
        // Sent through the link, the command is answered by the analyser: it returns status 1 and
        // sets `corrected`. The test points record nothing.
        QCOMPARE(int(sendCommand(rig.link, "*I2A00F8004E900501B011B340100700188")), 1);
        QVERIFY(rig.instrument.analyser.corrected);
        QVERIFY(rig.instrument.testPoints.taken.empty());
    }
};

QTEST_MAIN(TestHardwareTestWindow)
#include "test_hardware_test_window.moc"
