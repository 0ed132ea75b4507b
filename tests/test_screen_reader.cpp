// What a screen reader reads of the windows, asked over AT-SPI as Orca asks (screen_reader.py),
// on an X display with Qt's accessibility bridge on (screen_reader_session.sh): the connection
// line's state, and at moments of a Step 1 stopped on the simulated instrument the progress
// window's state line, its phase line and its bar's value, each as the window shows it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "ControlNames.h"
#include "HexRecords.h"
#include "ModalAnswerer.h"
#include "Moment.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "WindowAccess.h"

using namespace mq;
using namespace mq::names;

namespace {

// One object of the program as the screen reader has it.
struct Readable {
    QString role;
    QString name;
    QList<double> value;  // current, least, greatest; empty: the object has no value
};

// Every showing object of this program, asked over the accessibility bus while this thread's
// event loop answers for the windows; `why` says what went wrong when nothing could be read.
QList<Readable> readScreen(QString* why) {
    QProcess reader;
    QEventLoop loop;
    QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&reader, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    reader.start(
        QStringLiteral(MQ_SYSTEM_PYTHON),
        {QStringLiteral(MQ_SCREEN_READER), QString::number(QCoreApplication::applicationPid())});
    loop.exec();
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
        *why = "the reader did not finish within 60 s";
        return {};
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        *why = "the reader failed: " + QString::fromUtf8(reader.readAllStandardError());
        return {};
    }
    QList<Readable> found;
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.isEmpty()) {
            continue;
        }
        Readable readable{object["role"].toString(), object["name"].toString(), {}};
        for (const QJsonValue& number : object["value"].toArray()) {
            readable.value << number.toDouble();
        }
        found << readable;
    }
    return found;
}

bool hears(const QList<Readable>& screen, const QString& role, const QString& name) {
    return std::any_of(screen.begin(), screen.end(), [&](const Readable& readable) {
        return readable.role == role && readable.name == name;
    });
}

// The bars the screen reader finds.
QList<Readable> bars(const QList<Readable>& screen) {
    QList<Readable> found;
    for (const Readable& readable : screen) {
        if (readable.role == "progress bar") {
            found << readable;
        }
    }
    return found;
}

// What the progress window shows at a moment, and what the screen reader read of it then.
struct Reading {
    QString moment;
    QString status;
    QString phase;
    QList<double> shownBar;  // the window's bar: position, least, greatest
    QList<Readable> screen;
    QString why;
};

}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
  private slots:
    // The connection line's state, the progress window's state and phase lines and its bar at
    // every moment of a Step 1, and the result: what the screen reader reads is what the windows
    // show, and the bar it reads grows to full.
    void stateAndProgressAreReadable() {
        test::TestRig rig;
        test::TempFiles files;
        rig.instrument.setClock(&rig.clock);
        rig.instrument.paceMs = 2;  // a report every 2 ms, as on a full-speed bus
        rig.instrument.restartMs = 3000;
        createWindows(rig.context);
        const std::shared_ptr<void> windowsGo(nullptr, [](void*) { destroyWindows(); });
        mainWindow()->show();
        mainWindow()->start();
        QVERIFY(waitForDevice());
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QString why;
        QList<Readable> screen = readScreen(&why);
        QVERIFY2(!screen.isEmpty(), qPrintable(why));
        QVERIFY(hears(screen, "label", "Connected"));
        QVERIFY(!hears(screen, "label", "Not connected"));

        // An image of 0x1000 to 0x4FFF: 256 blocks, so every phase lasts a while.
        std::vector<std::string> lines;
        for (uint32_t a = 0x1000; a < 0x5000; a += 0x20) {
            lines.push_back(
                test::dataRecord(static_cast<uint16_t>(a), test::rampBytes(32, uint8_t(a >> 5))));
        }
        const std::string path = files.write("interface.hex", test::hexFile(lines));
        const int blocks = (0x5000 - 0x1000) / 64;
        test::Moment moment;
        bool closingSent = false;
        int sleepsAfterClosing = 0;
        const int base = int(rig.instrument.written().size());
        rig.instrument.onReceive = [&](int received) {
            const int before = received - base;
            if (before == 1 + 60) {
                moment.hold("erasing");
            } else if (before == 1 + 123 + blocks) {
                moment.hold("writing");
            } else if (before == 1 + 123 + 2 * blocks) {
                closingSent = true;
            }
        };
        rig.clock.onSleep = [&](int64_t) {
            if (closingSent && ++sleepsAfterClosing == 5) {
                moment.hold("restarting");
            }
        };
        QList<Reading> readings;
        bool reading = false;
        int ticksHeld = 0;
        QTimer reader;
        reader.setInterval(5);
        connect(&reader, &QTimer::timeout, [&] {
            const QString name = moment.due();
            if (name.isEmpty() || reading) {
                return;
            }
            // What the run reported before it stopped is shown first.
            if (++ticksHeld < 3) {
                return;
            }
            ticksHeld = 0;
            reading = true;
            auto* bar = control<QProgressBar>(progressDialog(), progressControls::kBar);
            Reading now{name,
                        control<QLabel>(progressDialog(), progressControls::kStatus)->text(),
                        control<QLabel>(progressDialog(), progressControls::kPhase)->text(),
                        {double(bar->value()), double(bar->minimum()), double(bar->maximum())},
                        {},
                        {}};
            now.screen = readScreen(&now.why);
            readings << now;
            reading = false;
            moment.release();
        });
        reader.start();

        test::ModalAnswerer answerer;
        answerer.chooseFile(QString::fromStdString(path));
        answerer.answer(confirmControls::kYes);
        mainWindow()->runInterfaceUpdate();
        QVERIFY(waitForDevice());
        auto* status = control<QLabel>(progressDialog(), progressControls::kStatus);
        QTRY_COMPARE(status->text(), QString("Updated successfully"));
        reader.stop();
        rig.instrument.onReceive = nullptr;
        rig.clock.onSleep = nullptr;
        QCOMPARE(answerer.pending(), 0);

        QCOMPARE(readings.size(), 3);
        double last = -1;
        for (const Reading& at : readings) {
            QVERIFY2(!at.screen.isEmpty(), qPrintable(at.moment + ": " + at.why));
            QVERIFY2(hears(at.screen, "label", at.status),
                     qPrintable(at.moment + ": " + at.status));
            QVERIFY2(hears(at.screen, "label", at.phase), qPrintable(at.moment + ": " + at.phase));
            const QList<Readable> read = bars(at.screen);
            QCOMPARE(read.size(), 1);
            QCOMPARE(read[0].value, at.shownBar);
            QVERIFY2(read[0].value[0] > last, qPrintable(at.moment));
            QVERIFY2(read[0].value[0] < read[0].value[2], qPrintable(at.moment));
            last = read[0].value[0];
        }
        QVERIFY(readings[0].phase.startsWith("Erasing: 60 of 123 pages"));

        screen = readScreen(&why);
        QVERIFY2(!screen.isEmpty(), qPrintable(why));
        QVERIFY(hears(screen, "label", "Updated successfully"));
        const QList<Readable> done = bars(screen);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0].value[0], done[0].value[2]);
        control<QPushButton>(progressDialog(), progressControls::kOk)->click();

        rig.instrument.unplug();
        mainWindow()->refreshConnection();
        QVERIFY(waitForDevice());
        screen = readScreen(&why);
        QVERIFY2(!screen.isEmpty(), qPrintable(why));
        QVERIFY(hears(screen, "label", "Not connected"));
        QVERIFY(!hears(screen, "label", "Connected"));
    }
};

QTEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
