// The mq418 binary end to end against the simulated instrument (--simulate): every exit code a
// run without a unit fault can reach, "check" on good and refused files with the figures it
// prints, "list" and "info" in both forms, both updates with --yes --json, Ctrl-C in the middle
// of an update, each command's help and its wrapping, and the man page generated from --help.
#include <zlib.h>

#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QtTest>

#include "CliOptions.h"
#include "CliQuestions.h"
#include "CliRun.h"
#include "FirmwareFiles.h"
#include "Interrupt.h"
#include "Interrupts.h"
#include "Output.h"
#include "TempFiles.h"
#include "TerminalReporter.h"
#include "TestRig.h"
#include "program/Version.h"
#include "update/UpdateRequest.h"

using namespace mq;
using test::runCli;

namespace {

struct Files {
    test::TempFiles temp;
    std::string fullHex = temp.write("full.hex", test::fullInterfaceImage());
    std::string analyser = temp.write("fw.mq418", test::analyserFileText());

    // The full image with line `line` (1-based) given a wrong checksum.
    std::string badChecksumHex(int line) {
        std::string text = test::fullInterfaceImage();
        size_t at = 0;
        for (int i = 1; i < line; ++i) {
            at = text.find('\n', at) + 1;
        }
        const size_t end = text.find('\n', at);
        text[end - 1] = text[end - 1] == '0' ? '1' : '0';
        return temp.write("bad.hex", text);
    }
};

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The options a help lists (the names at the head of its option lines) and the exit codes of
// its table.
struct HelpContents {
    QStringList options;
    QList<int> exitCodes;
};

HelpContents helpContents(const QString& help) {
    HelpContents contents;
    QString section;
    static const QRegularExpression optionHead("^  (-h, )?(--[a-z-]+)");
    static const QRegularExpression codeHead("^ +([0-9]+)  ");
    for (const QString& line : help.split('\n')) {
        if (!line.startsWith(' ')) {
            section = line;
            continue;
        }
        const QRegularExpressionMatch option = optionHead.match(line);
        if (section == "Options:" && option.hasMatch()) {
            contents.options << option.captured(2);
        }
        const QRegularExpressionMatch exit = codeHead.match(line);
        if (section == "Exit codes:" && exit.hasMatch()) {
            contents.exitCodes << exit.captured(1).toInt();
        }
    }
    return contents;
}

QString helpAt(const QStringList& arguments, int columns) {
    std::vector<std::string> list;
    for (const QString& argument : arguments) {
        list.push_back(argument.toStdString());
    }
    const cli::ParsedCommandLine parsed = cli::parseCliOptions(list, columns);
    return parsed.run || parsed.textIsError ? QString() : q(parsed.text);
}

QString wordsOf(const QString& text) {
    return text.simplified();
}

}  // namespace

class TestMq418Cli : public QObject {
    Q_OBJECT
  private slots:
    // Each case: the arguments, the exit code, and a text standard output or standard error
    // must hold. Placeholders: FULL, BAD, CUT, ANALYSER, BADANALYSER, MISSING, LONGNAME (a file
    // name longer than a folder entry may be), LONGNODE (a node path longer than any path).
    void exitCodes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("says");
        QTest::newRow("no command") << QStringList{} << 2 << "A subcommand is required";
        QTest::newRow("unknown command") << QStringList{"flash"} << 2 << "flash";
        QTest::newRow("check without a file") << QStringList{"check"} << 2 << "FILE";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Exit codes:";
        QTest::newRow("help of a command") << QStringList{"check", "--help"} << 0 << "FILE";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QString("mq418 ") + kProgramVersion;
        QTest::newRow("check a full image") << QStringList{"check", "FULL"} << 0 << "blocks";
        QTest::newRow("check a bad checksum")
            << QStringList{"check", "BAD"} << 3
            << "Line 7 of BAD is not an Intel HEX record the interface can take: checksum";
        QTest::newRow("check a file cut short")
            << QStringList{"check", "CUT"} << 3 << "has no end-of-file record";
        QTest::newRow("check an analyser file")
            << QStringList{"check", "ANALYSER"} << 0 << "records:            5 (3 data records)";
        QTest::newRow("check a bad S-record") << QStringList{"check", "BADANALYSER"} << 3
                                              << "Line 2 of BADANALYSER is not a valid S-record";
        QTest::newRow("check a file of no known kind")
            << QStringList{"check", "image.bin"} << 3 << "unrecognizable file format";
        QTest::newRow("check a missing file")
            << QStringList{"check", "MISSING"} << 3 << "cannot be opened: it does not exist";
        QTest::newRow("update without --yes and no terminal")
            << QStringList{"--simulate", "update-interface", "FULL"} << 2 << "needs --yes";
        QTest::newRow("update with a refused file")
            << QStringList{"--simulate", "--yes", "update-interface", "BAD"} << 3
            << "Nothing was sent to the MQ-418";
        QTest::newRow("Step 2 with a HEX file")
            << QStringList{"--simulate", "--yes", "update-analyser", "FULL"} << 3
            << "Step 2 takes a .mq418 file";
        QTest::newRow("--device that matches nothing")
            << QStringList{"--simulate", "--device", "MQ418-999999", "info"} << 4
            << "No MQ-418 on the USB bus has the serial number or node \"MQ418-999999\"";
        QTest::newRow("--device by serial number")
            << QStringList{"--simulate", "--device", "MQ418-000123", "info"} << 0
            << "serial number: MQ418-000123";
        QTest::newRow("--device by node")
            << QStringList{"info", "--device", "/dev/hidraw3", "--simulate"} << 0
            << "interface:     IO 2.14";
        QTest::newRow("set-clock")
            << QStringList{"--simulate", "set-clock"} << 0 << "The MQ-418's clock was set to";
        // The small ones: an empty --device, node paths spelt otherwise, names too long.
        QTest::newRow("--device empty")
            << QStringList{"--simulate", "--device", "", "update-interface", "FULL"} << 2
            << "an empty one names no unit";
#ifndef _WIN32
        // A POSIX node path spelt otherwise, and the system's limit on a name's length (Windows
        // names a unit by its device interface path, and reports a name too long for a folder
        // entry as a file that does not exist).
        QTest::newRow("--device by node through ..")
            << QStringList{"--simulate", "--device", "/dev/../dev/hidraw3", "info"} << 0
            << "interface:     IO 2.14";
        QTest::newRow("--device by node with a trailing slash")
            << QStringList{"--simulate", "--device", "/dev//hidraw3/", "info"} << 0
            << "interface:     IO 2.14";
        QTest::newRow("--device by a node path too long")
            << QStringList{"--simulate", "--device", "LONGNODE", "info"} << 2
            << "names no device: name too long";
        QTest::newRow("check a file whose name is too long")
            << QStringList{"check", "LONGNAME"} << 3 << "cannot be opened: name too long";
        QTest::newRow("update from a file whose name is too long")
            << QStringList{"--simulate", "--yes", "update-interface", "LONGNAME"} << 3
            << "name too long";
#endif
    }
    void exitCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QString, says);
        Files files;
        std::string cut = test::fullInterfaceImage();
        cut.resize(cut.rfind(":00000001FF"));
        std::string badAnalyser = test::analyserFileText();
        badAnalyser[badAnalyser.find("\r\n") + 6] = 'g';
        const QMap<QString, QString> names = {
            {"FULL", q(files.fullHex)},
            {"BAD", q(files.badChecksumHex(7))},
            {"CUT", q(files.temp.write("cut.hex", cut))},
            {"ANALYSER", q(files.analyser)},
            {"BADANALYSER", q(files.temp.write("bad.mq418", badAnalyser))},
            {"MISSING", q(files.temp.folder() + "/missing.hex")},
            {"LONGNAME", q(files.temp.folder() + "/" + std::string(300, 'f') + ".hex")},
            {"LONGNODE", q("/dev/" + std::string(5000, 'n'))}};
        for (QString& argument : arguments) {
            argument = names.value(argument, argument);
        }
        // Longest first, so BAD does not take the start of BADANALYSER.
        QStringList placeholders = names.keys();
        std::sort(placeholders.begin(), placeholders.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (const QString& placeholder : placeholders) {
            says.replace(placeholder, names[placeholder]);
        }
        const test::CliRun run = runCli(arguments);
        QVERIFY2(run.out.contains(says) || run.err.contains(says),
                 qPrintable("stdout: " + run.out + "\nstderr: " + run.err));
        QCOMPARE(run.exit, exit);
    }

    // What "check" says of the full image, figure by figure, in JSON; the CRC is computed here
    // over the bytes the blocks carry.
    void checkFiguresOfAFullImage() {
        Files files;
        const test::CliRun run = runCli({"check", "--json", q(files.fullHex)});
        QCOMPARE(run.exit, 0);
        const QList<QJsonObject> objects = run.objects();
        QCOMPARE(objects.size(), 1);
        const QJsonObject result = objects.front();
        std::vector<uint8_t> image;
        for (uint32_t address = 0x1000; address < 0x20000; ++address) {
            image.push_back(test::fullImageByte(address));
        }
        char crc[16];
        std::snprintf(crc, sizeof crc, "0x%08lX",
                      crc32(crc32(0L, Z_NULL, 0), image.data(), static_cast<uInt>(image.size())));
        QCOMPARE(result["type"].toString(), QString("result"));
        QCOMPARE(result["outcome"].toString(), QString("succeeded"));
        QCOMPARE(result["format"].toString(), QString("intel-hex"));
        QCOMPARE(result["firstAddress"].toInt(), 0x1000);
        QCOMPARE(result["lastAddress"].toInt(), 0x1FFFF);
        QCOMPARE(result["storedBytes"].toInt(), 0x1F000);
        QCOMPARE(result["blocks"].toInt(), 0x1F000 / 64);
        QCOMPARE(result["reports"].toInt(), 2 + 123 + 2 * (0x1F000 / 64));
        QCOMPARE(result["crc32"].toString(), QString(crc));
        QCOMPARE(result["bytesOutside"].toInt(), 0);
    }

    void listAndInfo() {
        const test::CliRun list = runCli({"--simulate", "list", "--json"});
        QCOMPARE(list.exit, 0);
        const QList<QJsonObject> units = list.objects();
        QCOMPARE(units.size(), 2);
        QCOMPARE(units[0]["type"].toString(), QString("unit"));
        QCOMPARE(units[0]["path"].toString(), QString("/dev/hidraw3"));
        QCOMPARE(units[0]["serial"].toString(), QString("MQ418-000123"));
        QCOMPARE(units[0]["version"].toString(), QString("IO 2.14"));
        QCOMPARE(units[1]["units"].toInt(), 1);
        // The simulated unit's node looks like a real one; both objects say what it is.
        QCOMPARE(units[0]["simulated"], QJsonValue(true));
        QCOMPARE(units[1]["simulated"], QJsonValue(true));

        const test::CliRun plain = runCli({"--simulate", "list"});
        QCOMPARE(plain.exit, 0);
        QVERIFY2(plain.out.contains(QRegularExpression(
                     "^PATH +SERIAL +VERSION +PORT\n"
                     "/dev/hidraw3 \\(simulated\\) +MQ418-000123 +IO 2.14 +usb1/1-1\n")),
                 qPrintable(plain.out));
        // The columns stay aligned under their headings.
        const QStringList rows = plain.out.split('\n');
        QCOMPARE(rows.value(1).indexOf("MQ418-000123"), rows.value(0).indexOf("SERIAL"));
        QVERIFY(runCli({"--simulate", "list", "--quiet"}).out.isEmpty());

        const test::CliRun plainInfo = runCli({"--simulate", "info"});
        QCOMPARE(plainInfo.exit, 0);
        QVERIFY2(plainInfo.out.contains(
                     "\nnode:          /dev/hidraw3 (simulated, USB port usb1/1-1)\n"),
                 qPrintable(plainInfo.out));

        const test::CliRun info = runCli({"--simulate", "info", "--json"});
        QCOMPARE(info.exit, 0);
        const QJsonObject facts = info.objects().value(0);
        QCOMPARE(facts["simulated"], QJsonValue(true));
        QCOMPARE(facts["model"].toString(), QString("MQ-418"));
        QCOMPARE(facts["serial"].toString(), QString("MQ418-000123"));
        QCOMPARE(facts["version"].toString(), QString("IO 2.14"));
        QCOMPARE(facts["calibration"].toString(), QString("not calibrated"));
    }

    // Both updates as a script runs them: every phase in order, writing progress that only
    // grows and ends at its total, an overall percentage that never reaches 100 before the
    // result, no silence of more than a second, and a last object with the outcome, the unit's
    // serial number and what to do next.
    void updatesWithYesAndJson_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("expectedPhases");
        QTest::newRow("Step 1") << "update-interface"
                                << "IO 2.14" << QStringList{"switching-to-loader",
                                                            "waiting-for-loader",
                                                            "erasing",
                                                            "writing",
                                                            "closing",
                                                            "waiting-for-restart",
                                                            "checking-version"};
        QTest::newRow("Step 2") << "update-analyser"
                                << "" << QStringList{"switching-to-update-mode",
                                                     "waiting-for-update-mode",
                                                     "erasing",
                                                     "writing",
                                                     "restarting",
                                                     "waiting-for-restart",
                                                     "checking-correction"};
    }
    void updatesWithYesAndJson() {
        QFETCH(QString, command);
        QFETCH(QString, version);
        QFETCH(QStringList, expectedPhases);
        Files files;
        const QString file = q(command == "update-interface" ? files.fullHex : files.analyser);
        const test::CliRun run = runCli({"--simulate", "--yes", "--json", command, file});
        QVERIFY2(run.exit == 0, qPrintable(run.out + run.err));
        const QList<QJsonObject> objects = run.objects();
        QVERIFY(objects.size() > 3);
        QStringList phases;
        qint64 done = -1;
        qint64 total = 0;
        qint64 lastElapsed = 0;
        for (const QJsonObject& o : objects.mid(1, objects.size() - 2)) {
            // The pace of the objects is the update's own clock's (jsonProgressKeepsPace); here
            // that clock only never runs back.
            QVERIFY2(o["elapsed_ms"].toInteger() >= lastElapsed,
                     qPrintable(QJsonDocument(o).toJson(QJsonDocument::Compact)));
            lastElapsed = o["elapsed_ms"].toInteger();
            if (o["type"] == "progress") {
                QVERIFY(o["percent"].toInt() < 100);
            }
            if (o["type"] == "phase") {
                phases << o["phase"].toString();
            } else if (o["type"] == "progress" && o["phase"] == "writing") {
                QVERIFY(o["done"].toInteger() >= done);
                done = o["done"].toInteger();
                total = o["total"].toInteger();
                QVERIFY(done <= total);
            }
        }
        QCOMPARE(objects.front()["type"].toString(), QString("started"));
        QCOMPARE(phases, expectedPhases);
        QCOMPARE(done, total);
        const QJsonObject result = objects.back();
        QCOMPARE(result["type"].toString(), QString("result"));
        QCOMPARE(result["outcome"].toString(), QString("succeeded"));
        QCOMPARE(result["exitCode"].toInt(), 0);
        QCOMPARE(result["serial"].toString(), QString("MQ418-000123"));
        QCOMPARE(result["version"].toString(), version);
        QVERIFY(!result["next"].toString().isEmpty());
    }

    // With --json an update tells its progress at least every half second of its own clock,
    // however slowly the unit takes its reports: the procedure and mq418's reporter run on a
    // virtual clock against a unit that takes one report every `paceMs`, so a whole Step 1
    // spans minutes of the update's time whatever the machine's load.
    void jsonProgressKeepsPace_data() {
        QTest::addColumn<int>("paceMs");
        QTest::newRow("1 ms a report") << 1;
        QTest::newRow("7 ms a report") << 7;
    }
    void jsonProgressKeepsPace() {
        QFETCH(int, paceMs);
        Files files;
        test::TestRig rig;
        rig.instrument.setClock(&rig.clock);
        rig.instrument.paceMs = paceMs;
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        UpdateOutcome outcome;
        {
            cli::Output output(true, false, out, err);
            cli::Interrupts interrupts;
            cli::UnitStop stop(interrupts);
            cli::TerminalReporter reporter(output, stop, false);
            cli::CliQuestions questions(true, "MQ-418");
            outcome = runUpdate(rig.context, questions, reporter,
                                {UpdateKind::Interface, files.fullHex, {}});
        }
        QCOMPARE(outcome.cause, UpdateCause::Succeeded);
        QStringList phases;
        qint64 last = -1;
        int objects = 0;
        for (const QString& line : test::readBack(out).split('\n', Qt::SkipEmptyParts)) {
            const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
            if (o["type"] == "phase") {
                phases << o["phase"].toString();
            }
            if (o["type"] != "phase" && o["type"] != "progress") {
                continue;
            }
            const qint64 at = o["elapsed_ms"].toInteger();
            // One report may pass the half second before it is told.
            QVERIFY2(last < 0 || (at >= last && at - last <= 500 + paceMs), qPrintable(line));
            last = at;
            ++objects;
        }
        QCOMPARE(phases.size(), 7);
        // The writing alone takes 4000 reports of paceMs each.
        QVERIFY(last >= 4000 * paceMs);
        QVERIFY(objects > last / 500);
        std::fclose(err);
    }

    // Step 1 waits for the interface to restart into its loader before it erases: a Ctrl-C
    // then stops the run before any erase report reaches the unit.
    void ctrlCBeforeTheErase() {
        if (!test::systemCanInterrupt()) {
            QSKIP("this system cannot send a Ctrl-C to a program without a console");
        }
        Files files;
        const QString trace = q(files.temp.folder() + "/trace.txt");
        QProcess process;
        process.setProgram(QStringLiteral(MQ418_BINARY));
        process.setArguments({"--simulate", "--yes", "--json", "--trace", trace, "update-interface",
                              q(files.fullHex)});
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
        QVERIFY(process.waitForStarted());
        QByteArray seen;
        QVERIFY(test::readUntilSeen(process, seen, "\"type\":\"started\""));
        // Into the 4 s the interface is given to restart after the mode command.
        QTest::qWait(500);
        QVERIFY(test::interruptProcess(process.processId()));
        QVERIFY(process.waitForFinished(60000));
        seen += process.readAllStandardOutput();
        QCOMPARE(process.exitCode(), 9);
        QVERIFY(
            QString::fromUtf8(process.readAllStandardError()).contains("nothing has been erased"));
        QVERIFY(seen.contains("\"outcome\":\"cancelled\""));
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromLatin1(file.readAll());
        // The trace notes every report the program tried to write: an erase report, if the run
        // got that far, was refused on the spot and nothing followed it.
        const QStringList lines = written.split('\n', Qt::SkipEmptyParts);
        const int mode = lines.indexOf(QRegularExpression("^W 0008.*"));
        QVERIFY(mode >= 0);
        QVERIFY(!lines.value(mode + 1).startsWith("# write took"));  // it went out
        const int erase = lines.indexOf(QRegularExpression("^W 0004.*"));
        if (erase >= 0) {
            QCOMPARE(lines.value(erase + 1), QString("# write took 0 bytes"));
            QVERIFY(lines.mid(erase + 1).filter(QRegularExpression("^W ")).isEmpty());
        }
    }

    // After the erase has begun, one Ctrl-C only warns and the update goes on; two within 2 s
    // stop it with the failure code.
    void ctrlCAfterTheErase_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("says");
        QTest::newRow("once") << 1 << 0 << "the update goes on";
        QTest::newRow("twice") << 2 << 1 << "stopped in the middle of the update";
    }
    void ctrlCAfterTheErase() {
        QFETCH(int, presses);
        QFETCH(int, exit);
        QFETCH(QString, says);
        if (!test::systemCanInterrupt()) {
            QSKIP("this system cannot send a Ctrl-C to a program without a console");
        }
        Files files;
        QProcess process;
        process.setProgram(QStringLiteral(MQ418_BINARY));
        process.setArguments(
            {"--simulate", "--yes", "--json", "update-analyser", q(files.analyser)});
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
        QVERIFY(process.waitForStarted());
        // The analyser's 12 s restart pause lies after every erase: wait for the records.
        QByteArray seen;
        QVERIFY(test::readUntilSeen(process, seen, "\"phase\":\"writing\""));
        for (int i = 0; i < presses; ++i) {
            QTest::qWait(100);
            QVERIFY(test::interruptProcess(process.processId()));
        }
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exit);
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(says));
    }

    // On a terminal (script(1) gives the run one) an update names the unit and the file and
    // asks first, and only "y" goes on; then a bar is drawn in place, to 100 %.
    void terminalAsksAndDrawsABar_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QStringList>("says");
        // The question comes after the window's confirmation facts: the unit and the file.
        QTest::newRow("no") << QByteArray("n\n") << 9
                            << QStringList{
                                   "Unit: serial number MQ418-000123, interface version "
                                   "IO 2.14",
                                   "File: full.hex, ",
                                   " bytes, modified ",
                                   "Writes 0x01000 to 0x",
                                   "CRC-32 of the image sent 0x",
                                   "with",
                                   "? [y/N]",
                                   "The update was not confirmed"};
        QTest::newRow("nothing") << QByteArray("\n") << 9
                                 << QStringList{"The update was not confirmed"};
        QTest::newRow("yes") << QByteArray("y\n") << 0
                             << QStringList{"\r[##############################] 100%", "left",
                                            "Updated successfully: IO 2.14"};
    }
    void terminalAsksAndDrawsABar() {
        QFETCH(QByteArray, answer);
        QFETCH(int, exit);
        QFETCH(QStringList, says);
        if (QStandardPaths::findExecutable("script").isEmpty()) {
            QSKIP("script(1) is not installed");
        }
        Files files;
        QProcess process;
        process.setProgram("script");
        process.setArguments(
            {"-qec",
             QStringLiteral(MQ418_BINARY) + " --simulate update-interface " + q(files.fullHex),
             "/dev/null"});
        process.start();
        QVERIFY(process.waitForStarted());
        process.write(answer);
        QVERIFY(process.waitForFinished(60000));
        const QString seen = QString::fromUtf8(process.readAll());
        for (const QString& text : says) {
            QVERIFY2(seen.contains(text), qPrintable(seen));
        }
        QCOMPARE(process.exitCode(), exit);
    }

    // A file name holding control characters is shown inert on the terminal: in the
    // confirmation, and in the problem naming a file that cannot be read.
    void fileNamesAreShownInert() {
#ifdef Q_OS_WIN
        QSKIP("a Windows file name cannot hold control characters");
#endif
        Files files;
        const std::string name = files.temp.folder() + "/io\x1B]0;T\x07.hex";
        QVERIFY(QFile::copy(q(files.fullHex), QString::fromUtf8(name.c_str())));
        const QString escaped = "io\\x1B]0;T\\x07.hex";
        auto inert = [](const QByteArray& seen) {
            return !seen.contains('\x1B') && !seen.contains('\x07');
        };
        const test::CliRun missing = test::runCli({"check", q(name) + ".gone"});
        QCOMPARE(missing.exit, 3);
        QVERIFY2(missing.err.contains(escaped), qPrintable(missing.err));
        QVERIFY(inert(missing.err.toUtf8()));
        if (QStandardPaths::findExecutable("script").isEmpty()) {
            QSKIP("script(1) is not installed");
        }
        QProcess process;
        process.setProgram("script");
        process.setArguments(
            {"-qec",
             QStringLiteral(MQ418_BINARY) + " --simulate update-interface '" + q(name) + "'",
             "/dev/null"});
        process.start();
        QVERIFY(process.waitForStarted());
        process.write("n\n");
        QVERIFY(process.waitForFinished(60000));
        const QByteArray seen = process.readAll();
        QVERIFY2(seen.contains(escaped.toUtf8() + "? [y/N]"), seen.constData());
        QVERIFY2(inert(seen), seen.constData());
        QCOMPARE(process.exitCode(), 9);
    }

    // Each command's help names the options that command takes and no others, and the exit
    // codes it can end with; the program's help names them all.
    void helpOfEachCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<int>>("exitCodes");
        const QStringList bus = {"--json", "--simulate", "--trace", "--quiet"};
        const QStringList oneUnit = QStringList{"--device", "--wait"} + bus;
        const QStringList update = {"--device", "--yes",   "--json", "--simulate",
                                    "--trace",  "--quiet", "--wait"};
        const QStringList several = QStringList{"--all"} + update;
        const QList<int> every = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("mq418") << QStringList{"--help"}
                               << QStringList{"--help", "--version", "--count", "--limit"} + several
                               << every;
        QTest::newRow("list") << QStringList{"list", "--help"} << QStringList{"--help"} + bus
                              << QList<int>{0, 2, 4, 6};
        QTest::newRow("info") << QStringList{"--help", "info"} << QStringList{"--help"} + oneUnit
                              << QList<int>{0, 2, 4, 5, 6, 7, 10};
        QTest::newRow("check") << QStringList{"check", "-h"}
                               << QStringList{"--help", "--json", "--quiet"} << QList<int>{0, 2, 3};
        QTest::newRow("update-interface") << QStringList{"--simulate", "update-interface", "--help"}
                                          << QStringList{"--help"} + several << every;
        QTest::newRow("update-analyser") << QStringList{"update-analyser", "x.mq418", "--help"}
                                         << QStringList{"--help"} + several << every;
        QTest::newRow("station") << QStringList{"station", "--help"}
                                 << QStringList{"--help",     "--count", "--yes",  "--json",
                                                "--simulate", "--trace", "--quiet"}
                                 << QList<int>{0, 1, 2, 3, 4, 6, 9, 11};
        QTest::newRow("set-clock")
            << QStringList{"--device", "MQ418-000123", "set-clock", "--help"}
            << QStringList{"--help"} + oneUnit << QList<int>{0, 2, 4, 5, 6, 7, 10};
        QTest::newRow("history") << QStringList{"history", "--help"}
                                 << QStringList{"--help", "--device", "--limit", "--json",
                                                "--quiet"}
                                 << QList<int>{0, 1, 2};
    }
    void helpOfEachCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, options);
        QFETCH(QList<int>, exitCodes);
        const test::CliRun run = runCli(arguments);
        QCOMPARE(run.exit, 0);
        QVERIFY(run.err.isEmpty());
        const HelpContents contents = helpContents(run.out);
        QStringList listed = contents.options;
        listed.sort();
        options.sort();
        QCOMPARE(listed, options);
        QCOMPARE(contents.exitCodes, exitCodes);
        QVERIFY2(run.out.contains("\n  -h, --help "), qPrintable(run.out));
        const QString command = arguments.filter(QRegularExpression("^[a-z]")).value(0);
        QVERIFY(run.out.startsWith("Usage: mq418 [OPTIONS] " +
                                   (command.isEmpty() ? QString("COMMAND") : command)));
    }

    // Every help line stays within the terminal's width and nothing of the text is lost to the
    // wrapping; a wide terminal gets fewer, longer lines. The program takes the width from $COLUMNS
    // when its output is no terminal.
    void helpWrapsToTheWidth_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("mq418") << QStringList{"--help"};
        for (const char* command : {"list", "info", "check", "update-interface", "update-analyser",
                                    "set-clock", "station", "history"}) {
            QTest::newRow(command) << QStringList{command, "--help"};
        }
    }
    void helpWrapsToTheWidth() {
        QFETCH(QStringList, arguments);
        const QString wide = helpAt(arguments, 200);
        QVERIFY(!wide.isEmpty());
        for (const int columns : {30, 41, 64, 80}) {
            const QString help = helpAt(arguments, columns);
            for (const QString& line : help.split('\n')) {
                QVERIFY2(line.size() < columns, qPrintable(QString::number(columns) + ": " + line));
            }
            QCOMPARE(wordsOf(help), wordsOf(wide));
            QCOMPARE(helpContents(help).options, helpContents(wide).options);
        }
        QVERIFY(wide.count('\n') < helpAt(arguments, 80).count('\n'));

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("COLUMNS", "52");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MQ418_BINARY), arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(test::textOf(process.readAllStandardOutput()), helpAt(arguments, 52));
    }

    // The man pages are made from --help at build time: each under its program's own name,
    // mq418's with the exit codes, both with the files the programs use and where to read on.
    void manPages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("says");
#ifdef MQ418_MAN_PAGE
        const QStringList files = {".SH FILES",
                                   ".I ~/.config/mq418\\-updater/config.txt",
                                   "mq418\\-updater/history.jsonl",
                                   "/usr/lib/udev/rules.d/70\\-mq418\\-updater.rules",
                                   "local seat",
                                   "/usr/share/mq418\\-updater/Languages",
                                   "~/.local/share/mq418\\-updater/Languages",
                                   ".SH \"SEE ALSO\"",
                                   ".BR udev (7)"};
        QTest::newRow("mq418") << MQ418_MAN_PAGE
                               << QStringList{".TH MQ418 \"1\"", "\nmq418 \\- command-line updater",
                                              "update\\-interface", "Exit codes",
                                              ".BR mq418\\-updater (1)"} +
                                      files;
        QTest::newRow("mq418-updater")
            << MQ418_UPDATER_MAN_PAGE
            << QStringList{".TH MQ418-UPDATER \"1\"", "\nmq418-updater \\- firmware updater",
                           "\\-\\-simulate", ".BR mq418 (1)"} +
                   files;
#endif
    }
    void manPages() {
#ifndef MQ418_MAN_PAGE
        QSKIP("this build writes no man pages (a sanitizer build)");
#else
        QFETCH(QString, page);
        QFETCH(QStringList, says);
        gzFile file = gzopen(page.toLocal8Bit().constData(), "rb");
        QVERIFY(file != nullptr);
        QByteArray bytes;
        char block[4096];
        int got = 0;
        while ((got = gzread(file, block, sizeof block)) > 0) {
            bytes.append(block, got);
        }
        gzclose(file);
        const QString text = QString::fromUtf8(bytes);
        for (const QString& line : says) {
            QVERIFY2(text.contains(line), qPrintable(line));
        }
        // Neither page is named after the window program's caption.
        QVERIFY(!text.contains(".TH MQ-418 "));
#endif
    }
};

QTEST_GUILESS_MAIN(TestMq418Cli)
#include "test_mq418_cli.moc"
