// mq418.exe under the console's control events, as a user at the console sends them: the test
// gives itself a console of its own, starts "mq418 --simulate" on it and sends Ctrl-C or
// Ctrl-Break at a point of the update. Before the first erase the run stops with nothing erased
// (exit 9); once erasing has begun one press only warns and the update goes on, two within 2 s
// stop it (exit 1).
//
// What wine (8.0) cannot show, tried here and left untested:
// - Ctrl-Break: its GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT) fails (error 6) whatever the
//   group, so those rows are skipped wherever the event cannot be sent.
// - The console window closing (CTRL_CLOSE_EVENT, handled as a hangup): a WM_CLOSE to wine's
//   console window ends every program attached to it at once, without calling any control
//   handler, so there is no hangup for mq418 to ride out and no test of it here.
#include <windows.h>

#include <QtTest>

#include "FirmwareFiles.h"
#include "TempFiles.h"

using namespace mq;

namespace {

// How long mq418 may take to reach a point of the update or to end under wine on a loaded
// machine (the analyser's update alone waits 12 s for its restart).
constexpr int kRunMs = 240000;

// The test's own copy of each Ctrl-C it sends to the whole console group: ignored.
BOOL WINAPI ignoreCtrlC(DWORD event) {
    return event == CTRL_C_EVENT ? TRUE : FALSE;
}

QString windowsPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// An inheritable handle for a child's standard stream.
HANDLE inheritable(const QString& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    return CreateFileW(windowsPath(path).toStdWString().c_str(), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// mq418 on this program's console, its output in files (a console program's output to a pipe
// is lost under wine). With its own process group it receives Ctrl-Break alone, and, as
// Windows starts such a group with Ctrl-C ignored, no Ctrl-C.
class ConsoleRun {
  public:
    ConsoleRun(const QStringList& arguments, const QString& folder, bool ownGroup)
        : out_(folder + "/out.txt"), err_(folder + "/err.txt") {
        std::wstring command =
            L"\"" + windowsPath(QStringLiteral(MQ418_BINARY)).toStdWString() + L"\"";
        for (const QString& argument : arguments) {
            command += L" \"" + argument.toStdWString() + L"\"";
        }
        HANDLE in = inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
        HANDLE out = inheritable(out_, GENERIC_WRITE, CREATE_ALWAYS);
        HANDLE err = inheritable(err_, GENERIC_WRITE, CREATE_ALWAYS);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in;
        startup.hStdOutput = out;
        startup.hStdError = err;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                                  ownGroup ? CREATE_NEW_PROCESS_GROUP : 0, nullptr, nullptr,
                                  &startup, &process_) != 0;
        CloseHandle(in);
        CloseHandle(out);
        CloseHandle(err);
        if (started_) {
            CloseHandle(process_.hThread);
        }
    }
    ~ConsoleRun() {
        if (started_) {
            TerminateProcess(process_.hProcess, 255);
            WaitForSingleObject(process_.hProcess, INFINITE);
            CloseHandle(process_.hProcess);
        }
    }
    ConsoleRun(const ConsoleRun&) = delete;
    ConsoleRun& operator=(const ConsoleRun&) = delete;

    bool started() const { return started_; }
    DWORD pid() const { return process_.dwProcessId; }
    bool running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    QByteArray out() const { return read(out_); }
    QByteArray err() const { return read(err_); }
    // The exit code once it has ended; -1 if it has not within the time.
    long exitCode() const {
        if (WaitForSingleObject(process_.hProcess, kRunMs) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return static_cast<long>(code);
    }

  private:
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString out_;
    QString err_;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

}  // namespace

class TestWindowsConsole : public QObject {
    Q_OBJECT
  private slots:
    // Started by CTest, the test has the console its shell gave it, which under wine takes no
    // control events: a console of its own (conhost) does.
    void initTestCase() {
        FreeConsole();
        QVERIFY2(AllocConsole() != 0, qPrintable(QString::number(GetLastError())));
        QVERIFY(SetConsoleCtrlHandler(ignoreCtrlC, TRUE) != 0);
    }

    void stepsUnderControlEvents_data() {
        QTest::addColumn<bool>("ctrlBreak");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("point");  // the JSON text after which the keys go
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QByteArray>("outcome");
        // Step 1 waits 4 s for the interface's loader before its first erase; the analyser's
        // records come after its erase.
        const QByteArray waiting = "\"phase\":\"waiting-for-loader\"";
        const QByteArray writing = "\"phase\":\"writing\"";
        const QByteArray cancelled = "\"outcome\":\"cancelled\"";
        const QByteArray succeeded = "\"outcome\":\"succeeded\"";
        for (const bool ctrlBreak : {false, true}) {
            const char* key = ctrlBreak ? "Ctrl-Break" : "Ctrl-C";
            QTest::addRow("%s before the erase", key)
                << ctrlBreak << "update-interface" << waiting << 1 << 9 << "nothing has been erased"
                << cancelled;
            QTest::addRow("%s after the erase", key) << ctrlBreak << "update-analyser" << writing
                                                     << 1 << 0 << "the update goes on" << succeeded;
            QTest::addRow("%s twice after the erase", key)
                << ctrlBreak << "update-analyser" << writing << 2 << 1
                << "stopped in the middle of the update" << QByteArray();
        }
    }
    void stepsUnderControlEvents() {
        QFETCH(bool, ctrlBreak);
        QFETCH(QString, command);
        QFETCH(QByteArray, point);
        QFETCH(int, presses);
        QFETCH(int, exit);
        QFETCH(QString, says);
        QFETCH(QByteArray, outcome);
        test::TempFiles files;
        const std::string file = command == "update-interface"
                                     ? files.write("full.hex", test::fullInterfaceImage())
                                     : files.write("fw.mq418", test::analyserFileText());
        ConsoleRun run({"--simulate", "--yes", "--json", command, QString::fromStdString(file)},
                       QString::fromStdString(files.folder()), ctrlBreak);
        QVERIFY(run.started());
        QTRY_VERIFY_WITH_TIMEOUT(run.out().contains(point) || !run.running(), kRunMs);
        QVERIFY2(run.out().contains(point), run.out().constData());
        for (int i = 0; i < presses; ++i) {
            QTest::qWait(100);
            // Ctrl-C goes to the console's whole group (this test ignores its own); Ctrl-Break
            // to mq418's group alone.
            const BOOL sent = ctrlBreak ? GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, run.pid())
                                        : GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
            if (sent == 0) {
                const DWORD error = GetLastError();
                QVERIFY2(ctrlBreak, qPrintable("Ctrl-C not sent: error " + QString::number(error)));
                QSKIP(
                    qPrintable("this console sends no Ctrl-Break (GenerateConsoleCtrlEvent "
                               "failed with error " +
                               QString::number(error) + ")"));
            }
        }
        QCOMPARE(run.exitCode(), static_cast<long>(exit));
        QVERIFY2(QString::fromUtf8(run.err()).contains(says), run.err().constData());
        QVERIFY2(run.out().contains(outcome), run.out().constData());
    }
};

QTEST_GUILESS_MAIN(TestWindowsConsole)
#include "test_windows_console.moc"
