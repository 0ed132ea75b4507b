// A whole Step 1 on the real HID stack: the main window's Step 1 button, the program's file
// dialog, confirmation and progress window (offscreen), its procedures and the hidapi
// transport, against the simulated interface served on an emulated hidraw node. The mode
// command restarts the interface: it leaves the bus and comes back under a new node, where the
// procedure's second search must find it before anything else is sent. With a second analyser
// on the bus, listed before the updated one once that is back, the run still reaches only the
// unit it began with.
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "ControlNames.h"
#include "HexRecords.h"
#include "HidrawRig.h"
#include "ModalAnswerer.h"
#include "ScriptedUser.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtDeviceWatch.h"
#include "mainwindow/QtMessageSink.h"
#include "protocol/ReportTrace.h"
#include "update/InterfaceUpdate.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/UpdateProgressDialog.h"

using namespace mq;
using namespace mq::names;

namespace {

// Virtual time, read by the harness's device thread too: the instrument asks it whether its
// restart is over. Time passes in steps of at most 100 ms with a hook after each, so the
// emulated bus can follow a restart that begins and ends within one long wait.
class SharedClock : public Clock {
  public:
    void sleepMs(int ms) override {
        constexpr int kStepMs = 100;
        for (int left = ms; left > 0; left -= kStepMs) {
            const int64_t now = now_ += std::min(left, kStepMs);
            if (onSleep) {
                onSleep(now);
            }
        }
    }
    LocalDateTime now() override { return {}; }
    int64_t monotonicMs() override { return now_; }
    std::function<void(int64_t)> onSleep;

  private:
    std::atomic<int64_t> now_{0};
};

// The program's windows on the hidapi transport, with its udev watch as main() sets it up and
// a trace of every report and search; destroyed when the test ends.
struct Program {
    Program(test::HidrawRig& hid, Clock& time) : rig(hid), clock(time) {}
    ~Program() {
        if (created) {
            destroyWindows();
        }
        rig.link.setTrace(nullptr);
    }
    bool create(const QString& traceFile) {
        if (!trace.open(traceFile.toStdString())) {
            return false;
        }
        rig.link.setTrace(&trace);
        createWindows(context);
        created = true;
        mainWindow()->setDeviceWatch(makeDeviceWatch(&rig.transport, &trace));
        return true;
    }

    test::HidrawRig& rig;
    ReportTrace trace;
    test::RecordingMessages sink;
    AppState state;
    Messages messages{sink, state.texts};
    Clock& clock;
    AppContext context{rig.link, messages, clock, state};
    bool created = false;
};

// The trace from line `from` on: search notes verbatim, each report written as "W" and its
// command byte, other notes left out.
QStringList traceFrom(const QString& traceFile, int from) {
    QFile file(traceFile);
    QStringList lines;
    if (file.open(QIODevice::ReadOnly)) {
        lines = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QStringList events;
    for (int i = from; i < lines.size(); ++i) {
        if (lines[i].startsWith("W ")) {
            events << "W" + QString::number(lines[i].mid(4, 2).toInt(nullptr, 16));
        } else if (lines[i].startsWith("# search:") || lines[i].startsWith("# write")) {
            events << lines[i].mid(2);
        }
    }
    return events;
}

// The node the last search of the trace opened, empty when it found nothing.
QString lastSearch(const QStringList& events) {
    const QString opened = "search: MQ-418 opened at ";
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->startsWith("search:")) {
            return it->startsWith(opened) ? it->mid(opened.size()) : QString();
        }
    }
    return {};
}

int lineCount(const QString& traceFile) {
    QFile file(traceFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : -1;
}

// The analyser's node as hidapi lists it now, empty when it is not on the bus.
QString listedAnalyser(HidapiTransport& transport) {
    for (const HidDeviceInfo& device : transport.enumerate()) {
        if (device.product == "MQ-418") {
            return QString::fromStdString(device.path);
        }
    }
    return {};
}

int writtenCount(const QString& traceFile) {
    QFile file(traceFile);
    int count = 0;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            count += line.startsWith("W ") ? 1 : 0;
        }
    }
    return count;
}

// Waits (bounded) until the instrument has received every report the program wrote (the
// trace counts them) and the emulated bus shows it as it is at the clock's time: listed under
// its current node while present, gone while it restarts.
bool busFollowsInstrument(test::HidrawHarness& harness, const QString& traceFile) {
    const size_t written = static_cast<size_t>(writtenCount(traceFile));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto [received, expected] = harness.with([](sim::SimInstrument& instrument) {
            return std::make_pair(instrument.written().size(),
                                  instrument.present() ? instrument.path() : std::string());
        });
        if (received == written && harness.node() == expected) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// 16-byte records from 0x1000 to 0x13F0 (E = 0x1400) with every byte value among them, and no
// data at 0x1100..0x112F: the image holds zeros there.
struct Firmware {
    std::vector<std::string> records;
    std::vector<uint8_t> image = std::vector<uint8_t>(0x20000, 0);

    Firmware() {
        for (uint16_t a = 0x1000; a < 0x1400; a += 16) {
            if (a >= 0x1100 && a < 0x1130) {
                continue;
            }
            std::vector<uint8_t> data(16);
            for (size_t i = 0; i < data.size(); ++i) {
                data[i] = static_cast<uint8_t>((a + i) * 37 + 11);
                image[a + i] = data[i];
            }
            records.push_back(test::dataRecord(a, data));
        }
    }
};

}  // namespace

class TestHidrawStep1 : public QObject {
    Q_OBJECT
  private slots:
    void stepOneFromTheButton() {
        SharedClock clock;  // outlives the device thread, which reads it
        test::HidrawRig rig;
        rig.instrument.setClock(&clock);
        Program p(rig, clock);
        MQ_START_HIDRAW(rig);
        test::TempFiles files;
        const Firmware firmware;
        const std::string path = files.write("io.hex", test::hexFile(firmware.records));
        const QString traceFile = QString::fromStdString(files.folder() + "/trace.txt");
        QVERIFY(p.create(traceFile));
        mainWindow()->start();
        QVERIFY(waitForDevice());
        const QString firstNode = QString::fromStdString(rig.harness.node());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(), QString("IO 2.14"));

        // At every slice of the restart wait the emulated bus is brought to what the
        // instrument is at that virtual time; hidapi's listing is recorded each time.
        QStringList busDuringWait;
        bool busFollowed = true;
        clock.onSleep = [&](int64_t) {
            busFollowed = busFollowed && busFollowsInstrument(rig.harness, traceFile);
            const QString listed = listedAnalyser(rig.transport);
            if (busDuringWait.isEmpty() || busDuringWait.back() != listed) {
                busDuringWait << listed;
            }
        };

        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        QString caption, version, file;
        answerer.answer(confirmControls::kYes, [&](QWidget* d) {
            caption = d->windowTitle();
            version = control<QLabel>(confirmDialog(), confirmControls::kCurrentVersion)->text();
            file = control<QLabel>(confirmDialog(), confirmControls::kFileLine)->text();
        });
        const int traceStart = lineCount(traceFile);
        QTest::mouseClick(control<QPushButton>(mainWindow(), mainControls::kStep1Button),
                          Qt::LeftButton);
        QVERIFY(waitForDevice());
        clock.onSleep = nullptr;

        QCOMPARE(answerer.pending(), 0);
        QVERIFY(answerer.unexpected.isEmpty());
        QCOMPARE(caption, QString("Confirm input-output interface Update"));
        QCOMPARE(version, QString("Input-output interface IO 2.14"));
        QCOMPARE(file, QString::fromStdString(path));
        // The 4 s restart wait, then the closing restart, waited out until the interface is
        // back (the device thread may take the closing command a search late).
        const int restartMs = rig.harness.with([](sim::SimInstrument& i) { return i.restartMs; });
        QVERIFY(clock.monotonicMs() >= 4000 + restartMs);
        QVERIFY(clock.monotonicMs() <= 4000 + restartMs + 250);
        QVERIFY2(busFollowed, "the emulated bus did not follow the interface's restarts in 10 s");

        // Gone from the bus during the wait, then back under a new node, which the second
        // search opened before the first erase report; gone again after the closing command
        // and back under a third node, which the update waited for.
        QCOMPARE(busDuringWait.size(), 4);
        QCOMPARE(busDuringWait[0], QString());
        const QString secondNode = busDuringWait[1];
        QVERIFY(!secondNode.isEmpty() && secondNode != firstNode);
        QCOMPARE(busDuringWait[2], QString());
        const QString thirdNode = busDuringWait[3];
        QVERIFY(thirdNode != secondNode && thirdNode != firstNode);
        QStringList expected = {"search: MQ-418 opened at " + firstNode, "W8",
                                "search: MQ-418 opened at " + secondNode};
        for (int page = 4; page <= 126; ++page) {
            expected << "W4";
        }
        std::vector<uint32_t> blocks;
        for (uint32_t b = 0x1040; b <= 0x1400; b += 64) {
            blocks.push_back(b);
        }
        blocks.push_back(0x1000);  // the first block last
        for (size_t k = 0; k < blocks.size(); ++k) {
            expected << "W5"
                     << "W6";
        }
        expected << "W8";
        // Then searches until the restarted interface is back, and its version request.
        QStringList events = traceFrom(traceFile, traceStart);
        QVERIFY(events.size() > expected.size() + 3);
        const QStringList tail = events.mid(expected.size());
        events = events.mid(0, expected.size());
        QCOMPARE(events, expected);
        // What follows the version request is the panel's refresh after the update, which may
        // have begun by the time the trace is read.
        const int back = tail.indexOf("search: MQ-418 opened at " + thirdNode);
        QVERIFY2(back >= 0 && back + 1 < tail.size() && tail[back + 1] == "W3",
                 qPrintable(tail.join(" | ")));
        for (const QString& search : tail.mid(0, back)) {
            QCOMPARE(search, QString("search: no MQ-418 present"));
        }

        // What the interface's loader received: the erase of pages 4..126, the blocks in
        // order, and a flash holding the file's image in every block sent.
        QVERIFY2(busFollowsInstrument(rig.harness, traceFile),
                 "the instrument did not take every report in 10 s");
        rig.harness.with([&](sim::SimInstrument& instrument) {
            const sim::SimLoader& loader = instrument.loader;
            std::vector<int> pages;
            for (int page = 4; page <= 126; ++page) {
                pages.push_back(page);
            }
            QCOMPARE(loader.erasedPages, pages);
            QCOMPARE(loader.blocks, blocks);
            std::vector<uint8_t> flash(sim::SimLoader::kFlashSize, sim::SimLoader::kOldFirmware);
            std::fill(flash.begin() + 4 * 1024, flash.begin() + 127 * 1024, 0xFF);
            for (uint32_t b : blocks) {
                std::copy_n(firmware.image.begin() + b, 64, flash.begin() + b);
            }
            QVERIFY(loader.flash == flash);
            QCOMPARE(loader.completed, 1);
            QCOMPARE(loader.ignored, 0);
            QCOMPARE(loader.writesToUnerased, 0);
        });
        QCOMPARE(rig.harness.foreignReportIds(), 0);

        QVERIFY(progressDialog()->isVisible());
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                 QString("Updated successfully"));
        QVERIFY(control<QLabel>(progressDialog(), progressControls::kDoNotDisconnect)
                    ->text()
                    .startsWith("Next, run Step 2"));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kNewVersion)->text(),
                 QString("IO 2.14"));
        QCOMPARE(control<QLabel>(progressDialog(), progressControls::kPhase)->text(),
                 QString("The interface reports version IO 2.14."));
        QCOMPARE(control<QProgressBar>(progressDialog(), progressControls::kBar)->value(),
                 control<QProgressBar>(progressDialog(), progressControls::kBar)->maximum());
        QVERIFY(control<QPushButton>(progressDialog(), progressControls::kOk)->isEnabled());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(control<QPushButton>(mainWindow(), mainControls::kStep1Button)->isEnabled() &&
                control<QPushButton>(mainWindow(), mainControls::kStep2Button)->isEnabled());
        QCOMPARE(p.sink.shown.size(), size_t(0));

        // The refresh the udev events armed during the update finds the interface under its
        // third node.
        QCOMPARE(QString::fromStdString(rig.harness.node()), thirdNode);
        QTRY_COMPARE_WITH_TIMEOUT(lastSearch(traceFrom(traceFile, traceStart)), thirdNode, 10000);
        QVERIFY(!control<QLabel>(mainWindow(), mainControls::kUsbTile)->isHidden());
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kSerial)->text(),
                 QString("MQ418-000123"));
        QCOMPARE(control<QLabel>(mainWindow(), mainControls::kVersion)->text(), QString("IO 2.14"));
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();
    }

    // The updated analyser is listed first; after its restart it comes back under a node
    // listed after the other analyser's (the kernel may give it any free number). The search
    // after the restart skips the other one by its USB port, which libudev reads from the
    // emulated sysfs tree.
    void stepOneWithTwoAnalysersReachesOnlyItsOwn() {
        SharedClock clock;         // outlives the device thread, which reads it
        sim::SimInstrument other;  // and so does the other analyser
        test::HidrawRig rig;
        rig.instrument.setClock(&clock);
        rig.instrument.usbSerial = "MQ418-000123";
        other.setNode(4);
        other.version = "other";
        other.usbSerial = "MQ418-000456";
        const int otherUnit = rig.harness.addInstrument(other);
        MQ_START_HIDRAW(rig);
        test::TempFiles files;
        const Firmware firmware;
        const std::string path = files.write("io.hex", test::hexFile(firmware.records));
        const QString traceFile = QString::fromStdString(files.folder() + "/trace.txt");
        ReportTrace trace;
        QVERIFY(trace.open(traceFile.toStdString()));
        rig.link.setTrace(&trace);
        test::RecordingMessages sink;
        AppState state;
        Messages messages{sink, state.texts};
        AppContext context{rig.link, messages, clock, state};
        test::ScriptedUser user;
        user.files = {path};
        user.answers = {true};

        const std::string otherNode = rig.harness.node(otherUnit);
        bool busFollowed = true;
        bool renumbered = false;
        clock.onSleep = [&](int64_t) {
            busFollowed = busFollowed && busFollowsInstrument(rig.harness, traceFile);
            // Off the bus for its first restart, the updated analyser gets the node after the
            // other's; later restarts number on from there.
            rig.harness.with([&](sim::SimInstrument& instrument) {
                if (!instrument.present() && !renumbered) {
                    instrument.setNode(5);
                    renumbered = true;
                }
            });
        };
        runInterfaceUpdate(context, user, user);
        clock.onSleep = nullptr;
        rig.link.setTrace(nullptr);
        QVERIFY(rig.harness.settle());
        QCOMPARE(rig.harness.with([&](sim::SimInstrument&) { return other.written().size(); }),
                 size_t(0));
        QVERIFY2(busFollowed, "the emulated bus did not follow the interface's restart in 10 s");
        QVERIFY2(busFollowsInstrument(rig.harness, traceFile),
                 "the instrument did not take every report in 10 s");

        QCOMPARE(user.status, std::string("Updated successfully"));
        // After the first, every search skipped the other analyser by its port, then opened the
        // updated one (back after its restart) or found it not back yet.
        const QStringList searches = traceFrom(traceFile, 0).filter(QRegularExpression("^search:"));
        QCOMPARE(searches.size() % 2, 1);
        QCOMPARE(searches[0], QString("search: MQ-418 opened at /dev/hidraw3"));
        const QRegularExpression skipped(
            "^search: MQ-418 at " + QString::fromStdString(otherNode) +
            " skipped: it is on port /devices/.*/usb1/1-3, the pinned unit on /devices/.*/1-2$");
        const QRegularExpression result(
            "^search: (MQ-418 opened at /dev/hidraw[56]|the pinned MQ-418 \\(port "
            "/devices/.*/1-2, serial MQ418-000123\\) is not present)$");
        for (int i = 1; i + 1 < searches.size(); i += 2) {
            QVERIFY2(skipped.match(searches[i]).hasMatch(), qPrintable(searches[i]));
            QVERIFY2(result.match(searches[i + 1]).hasMatch(), qPrintable(searches[i + 1]));
        }
        QCOMPARE(searches[2], QString("search: MQ-418 opened at /dev/hidraw5"));
        rig.harness.with([&](sim::SimInstrument& instrument) {
            QCOMPARE(instrument.loader.completed, 1);
            QCOMPARE(int(instrument.loader.erasedPages.size()), 123);
        });
        QCOMPARE(rig.harness.node(otherUnit), otherNode);
    }
};

QTEST_MAIN(TestHidrawStep1)
#include "test_hidraw_step1.moc"
