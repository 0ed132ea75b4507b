// The support report mq418 writes: its sections are the ones the README lists and no others,
// it names the newest update attempt and the settings, it ends with the trace last written (cut
// at a line start when long), nothing of the environment reaches it, and a report that cannot
// be written fails with its reason.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "CliRun.h"
#include "FirmwareFiles.h"
#include "StateFolder.h"
#include "TempFiles.h"

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A file that cannot be opened reads as an empty string, so a check that uses it fails on its
// content instead of stopping the test.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The section names the README's support-report list gives ("- **Versions**: ...").
QStringList readmeSections() {
    // The README's section runs from its heading up to the next second-level heading; only the
    // list items inside it are matched.
    const QString readme = readText(QStringLiteral(MQ_SOURCE_DIR "/README.md"));
    const qsizetype start = readme.indexOf("## When something goes wrong");
    const qsizetype end = readme.indexOf("\n## ", start + 1);
    const QString part = readme.mid(start, end - start);
    QStringList names;
    // MultilineOption lets ^ match at every line start, so "- **Update history**: ..." yields
    // "Update history", while bold text in the middle of a line is not taken.
    static const QRegularExpression item(R"(^- \*\*([^*]+)\*\*:)",
                                         QRegularExpression::MultilineOption);
    for (auto match = item.globalMatch(part); match.hasNext();) {
        names << match.next().captured(1);
    }
    return names;
}

QStringList headingsOf(const QString& report) {
    QStringList names;
    // Only lines made wholly of "== name ==" count as headings, in the order they appear.
    static const QRegularExpression heading(R"(^== (.+) ==$)", QRegularExpression::MultilineOption);
    for (auto match = heading.globalMatch(report); match.hasNext();) {
        names << match.next().captured(1);
    }
    return names;
}

// The lines of one section of the text report.
QStringList sectionLines(const QString& report, const QString& name) {
    const QStringList lines = report.split('\n');
    QStringList inside;
    bool in = false;
    for (const QString& line : lines) {
        // Every heading line sets the flag again: it turns on only for the named heading and off
        // at any other, so lines before the first heading are never collected.
        if (line.startsWith("== ")) {
            in = line == "== " + name + " ==";
        } else if (in) {
            inside << line;
        }
    }
    // Trailing blank lines between sections are dropped, so last() gives the section's last line
    // of text.
    while (!inside.isEmpty() && inside.last().isEmpty()) {
        inside.removeLast();
    }
    return inside;
}

QString lastLine(const QString& text) {
    // trimmed() removes the final newline first; without it, split would end in an empty string.
    return text.trimmed().split('\n').last();
}

// State, settings and firmware of its own; a value planted in the environment that no report
// may carry.
struct Fixture {
    // Members are initialised in declaration order, so temp must come first: the folders and the
    // firmware file below are built from its folder.
    mq::test::TempFiles temp;
    QString state = q(temp.folder() + "/state");
    QString config = q(temp.folder() + "/config");
    std::string fullHex = temp.write("full.hex", mq::test::fullInterfaceImage());
    static constexpr const char* kPlanted = "zebra-7731-planted";

    mq::test::CliRun run(const QStringList& arguments) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(mq::test::kStateFolderVariable, state);
        // On Windows both name the same folder: the settings' one, set last, holds both.
        environment.insert(mq::test::kSettingsFolderVariable, config);
        // Every run carries this value in its environment, and the report checks look for it in
        // the output.
        environment.insert("MQ_SUPPORT_SECRET", kPlanted);
        process.setProcessEnvironment(environment);
        process.setProgram(QStringLiteral(MQ418_BINARY));
        process.setArguments(arguments);
        // Standard input is the null device, so a prompt reads end of input instead of waiting for
        // a person.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
        mq::test::CliRun run;
        // After two minutes the process is killed and the run is returned with nothing read into
        // it.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        // A crash gives -1, which matches none of the exit codes the tests expect.
        run.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = mq::test::textOf(process.readAllStandardOutput());
        run.err = mq::test::textOf(process.readAllStandardError());
        return run;
    }
};

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT

  private slots:
    void holdsTheReadmeSectionsAndNothingElse() {
        Fixture fixture;
        // A language of "Deutsch" is written to the settings file; the report's Settings section
        // must then show it.
        QVERIFY(QDir().mkpath(fixture.config + "/mq418-updater"));
        QFile language(fixture.config + "/mq418-updater/config.txt");
        QVERIFY(language.open(QIODevice::WriteOnly));
        language.write("Deutsch");
        language.close();
        const QString trace = q(fixture.temp.folder() + "/step1.trace");
        // A simulated Step 1 with a trace comes first, so the report has an attempt to list and a
        // trace to quote.
        QCOMPARE(fixture
                     .run({"--simulate", "--yes", "--trace", trace, "update-interface",
                           q(fixture.fullHex)})
                     .exit,
                 0);
        const QString file = q(fixture.temp.folder() + "/report.txt");
        const mq::test::CliRun written = fixture.run({"report", "-o", file});
        QCOMPARE(written.exit, 0);
        QVERIFY(written.out.contains(file));
        const QString report = readText(file);

        const QStringList sections = readmeSections();
        QCOMPARE(sections.size(), 6);
        QCOMPARE(headingsOf(report), sections);
        // Before the first section only the title and the line naming when and by whom.
        QCOMPARE(report.left(report.indexOf("\n== ")).trimmed().split('\n').size(), 2);
        QVERIFY(!report.contains(Fixture::kPlanted));

        QVERIFY(sectionLines(report, "Versions").first().startsWith("mq418: "));
        QFile hex(q(fixture.fullHex));
        QVERIFY(hex.open(QIODevice::ReadOnly));
        const QString digest =
            QCryptographicHash::hash(hex.readAll(), QCryptographicHash::Sha256).toHex();
        const QStringList history = sectionLines(report, "Update history");
        // This takes the first history line that says "succeeded". If there is none, value(0) is
        // empty, the checks below fail, and the whole history is printed.
        const QString attempt = history.filter("succeeded").value(0);
        QVERIFY2(attempt.contains("MQ418-000123") && attempt.contains("interface") &&
                     attempt.contains(QDir::toNativeSeparators(q(fixture.fullHex))) &&
                     attempt.contains(digest),
                 qPrintable(history.join('\n')));
        QVERIFY(sectionLines(report, "Settings").contains("Language: Deutsch"));
        const QStringList traced = sectionLines(report, "Trace");
        QCOMPARE(traced.value(0), "File: " + trace);
        // A whole Step 1's trace is longer than a report carries: its end, from a line's start.
        QVERIFY(traced.value(1).startsWith("Only its last "));
        const QString kept = traced.mid(2).join('\n');
        QVERIFY(kept.size() > 32 * 1024);
        // The kept text must be the trace's exact tail and must follow a newline, so it begins at
        // the start of a line.
        QVERIFY(readText(trace).endsWith("\n" + kept + "\n"));
    }

    void jsonHoldsTheSameSections() {
        Fixture fixture;
        // Nothing has run in this fixture, so the history is empty and the trace has only a note.
        const mq::test::CliRun run = fixture.run({"--json", "report"});
        QCOMPARE(run.exit, 0);
        const QList<QJsonObject> objects = run.objects();
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects[0]["type"].toString(), "report");
        const QJsonObject report = objects[0]["report"].toObject();
        // QJsonObject lists its keys in sorted order, so this compares the exact set of keys.
        QCOMPARE(report.keys(),
                 QStringList({"created", "diagnosis", "history", "report", "settings", "system",
                              "trace", "versions", "writtenBy"}));
        QVERIFY(report["history"].toObject()["attempts"].toArray().isEmpty());
        QVERIFY(report["trace"].toObject()["note"].toString().contains("No trace"));
        QCOMPARE(objects[1]["type"].toString(), "result");
        QVERIFY(!run.out.contains(Fixture::kPlanted));
    }

    // A long trace: only its end, from a line's start, at most 64 KiB.
    void longTraceIsCutAtALineStart() {
        Fixture fixture;
        QString lines;
        // Each line has 15 + 5 + 1 + 40 + 1 = 62 bytes, so 2000 lines make 124,000 bytes, well
        // over the 65,536 a report keeps.
        for (int n = 0; n < 2000; ++n) {
            lines +=
                QString("# earlier line %1 %2\n").arg(n, 5, 10, QChar('0')).arg(QString(40, 'x'));
        }
        const std::string trace = fixture.temp.write("long.trace", lines.toStdString());
        // This run records the long file as its trace, so the report that follows quotes it.
        QCOMPARE(fixture.run({"--simulate", "--trace", q(trace), "info"}).exit, 0);
        const mq::test::CliRun run = fixture.run({"report"});
        QCOMPARE(run.exit, 0);
        const QStringList traced = sectionLines(run.out, "Trace");
        QVERIFY(traced.value(1).startsWith("Only its last "));
        // The first kept line is a whole line of the file and not a fragment of one.
        QVERIFY2(traced.value(2).startsWith("# earlier line "), qPrintable(traced.value(2)));
        // The 200 bytes allow for the "File:" and "Only its last" lines above the kept text.
        QVERIFY(traced.join('\n').toUtf8().size() <= 64 * 1024 + 200);
        QCOMPARE(traced.last(), lastLine(readText(q(trace))));
    }

    void unwritableFileFails() {
        Fixture fixture;
        // The folder does not exist, so the report cannot be created there; the run must exit with
        // 1 and name the path.
        const QString file = q(fixture.temp.folder() + "/no-such-folder/report.txt");
        const mq::test::CliRun run = fixture.run({"report", "--output", file});
        QCOMPARE(run.exit, 1);
        QVERIFY2(run.err.contains("cannot be written to " + file), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(ReportTest)
#include "test_report.moc"
