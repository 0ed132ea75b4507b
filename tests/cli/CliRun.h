// Runs the mq418 binary as a script would: arguments, standard input closed (no terminal),
// and what it wrote and the exit code collected; JSON lines parsed for the tests that read them.
// Lines end in LF as read here: on Windows the program writes its text as a console program
// does there, with CR LF, which a script reading text sees as LF too.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QtTest>
#include <cstdio>

namespace mq::test {

struct CliRun {
    int exit = -1;
    QString out;
    QString err;

    // The JSON objects of standard output, one per line; an unparsable line fails the test.
    QList<QJsonObject> objects() const {
        QList<QJsonObject> list;
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
            if (error.error != QJsonParseError::NoError || !document.isObject()) {
                qWarning("not a JSON object: %s", qPrintable(line));
                return {};
            }
            list << document.object();
        }
        return list;
    }
};

// What an in-process command wrote into `file` (a tmpfile standing for standard output), read
// back as UTF-8; the file is closed.
inline QString readBack(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, static_cast<int>(got));
    }
    std::fclose(file);
    return QString::fromUtf8(bytes);
}

// What a program wrote, its line ends read as LF.
inline QString textOf(const QByteArray& written) {
    return QString::fromUtf8(written).replace("\r\n", "\n");
}

// Reads a running program's standard output into `seen` until `done(seen)` holds or the
// program has ended; returns whether it holds.
template <typename Done>
bool readUntil(QProcess& process, QByteArray& seen, Done done) {
    while (!done(seen) && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        seen += process.readAllStandardOutput();
    }
    seen += process.readAllStandardOutput();
    return done(seen);
}

// The same until `seen` holds `text`.
inline bool readUntilSeen(QProcess& process, QByteArray& seen, const QByteArray& text) {
    return readUntil(process, seen,
                     [&text](const QByteArray& read) { return read.contains(text); });
}

inline CliRun runCli(const QStringList& arguments, int timeoutMs = 120000) {
    QProcess process;
    process.setProgram(QStringLiteral(MQ418_BINARY));
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    CliRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = textOf(process.readAllStandardOutput());
    run.err = textOf(process.readAllStandardError());
    return run;
}

}  // namespace mq::test
