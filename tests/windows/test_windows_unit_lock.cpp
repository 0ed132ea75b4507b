// The unit lock on Windows between programs: this test program, started again with --hold, is
// the other program. It takes a unit's lock (through the locks alone, or through a device link
// opening its simulated unit on the same USB port) and says so in a file; the test then finds
// the unit in use, and free again once the holder lets go or is ended as a crash ends it
// (Windows abandons the named mutex of a process that ends, and the next taker gets it).
#include <windows.h>

#include <QtTest>

#include "TestRig.h"
#include "UnitLocks.h"
#include "protocol/ConnectionInfo.h"

using namespace mq;

namespace {

// The simulated unit's key (it sits on USB port usb1/1-1), and another unit's.
constexpr const char* kKey = "port usb1/1-1";
constexpr const char* kOtherKey = "port usb1/1-2";

// How long a holder may take to start and answer under wine on a loaded machine.
constexpr int kStartMs = 120000;

// The holder's answers and the test's requests are empty files, each made once, of which only
// the existence counts: nothing is read, replaced or renamed while the other side may have it
// open (Windows refuses to replace a file another program has open).
void make(const QString& folder, const QString& name) {
    QFile file(folder + "/" + name);
    file.open(QIODevice::WriteOnly);
}

bool exists(const QString& folder, const QString& name) {
    return QFile::exists(folder + "/" + name);
}

// Waits until `name` appears in `folder`, or the test that started this holder has ended (it
// would never ask again): true when it appeared.
bool awaitFile(const QString& folder, const QString& name, HANDLE parent) {
    while (!exists(folder, name)) {
        if (WaitForSingleObject(parent, 20) == WAIT_OBJECT_0) {
            return false;
        }
    }
    return true;
}

// --hold LEVEL FOLDER PARENT-PID: takes the lock of kKey ("locks": through the system's locks;
// "link": by opening the simulated unit through a device link that takes them), answers "held",
// "busy" or "neither" in FOLDER, lets go once FOLDER/release appears (answering "released", or
// "still held"), and exits once FOLDER/exit appears. The test's lock scope comes in
// MQ418_LOCK_DIR.
int hold(const QString& level, const QString& folder, DWORD parentPid) {
    HANDLE parent = OpenProcess(SYNCHRONIZE, FALSE, parentPid);
    if (parent == nullptr) {
        return 2;
    }
    const auto locks = makeSystemUnitLocks("holder");
    test::TestRig rig;
    rig.link.setLocks(locks.get());
    std::unique_ptr<UnitClaim> claim;
    LockAttempt attempt;
    bool held = false;
    if (level == "link") {
        claim = std::make_unique<UnitClaim>(rig.link);
        held = rig.link.reopen() && !readVersion(rig.link).empty() && rig.link.locked();
    } else {
        attempt = locks->tryTake(kKey);
        held = attempt.lock != nullptr;
    }
    const bool busy = attempt.busy || rig.link.lastFault() == LinkFault::Busy;
    make(folder, held ? "held" : busy ? "busy" : "neither");
    if (held && awaitFile(folder, "release", parent)) {
        attempt.lock.reset();
        claim.reset();
        make(folder, rig.link.locked() ? "still held" : "released");
    }
    awaitFile(folder, "exit", parent);
    CloseHandle(parent);
    return 0;
}

// The holder's first answer, or an empty one while it has given none.
QString answerOf(const QString& folder) {
    for (const char* answer : {"held", "busy", "neither"}) {
        if (exists(folder, answer)) {
            return answer;
        }
    }
    return {};
}

// A holder started as a program of its own.
class Holder {
  public:
    Holder(const QString& level, const QString& folder) {
        std::wstring command = L"\"" + QCoreApplication::applicationFilePath().toStdWString() +
                               L"\" --hold " + level.toStdWString() + L" \"" +
                               QDir::toNativeSeparators(folder).toStdWString() + L"\" " +
                               std::to_wstring(GetCurrentProcessId());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_) != 0;
        if (started_) {
            CloseHandle(process_.hThread);
        }
    }
    ~Holder() {
        if (started_) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, INFINITE);
            CloseHandle(process_.hProcess);
        }
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool started() const { return started_; }
    bool running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    // Ends it as a crash or the task manager would: nothing of its own runs.
    void terminate() {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, INFINITE);
    }
    // The exit code once it has ended by itself; -1 if it has not within the time.
    long exitCode() {
        if (WaitForSingleObject(process_.hProcess, kStartMs) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return static_cast<long>(code);
    }

  private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

}  // namespace

class TestWindowsUnitLock : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY(scope_.isValid());
        // The holders inherit it: this run's locks meet no other run's.
        const QString scope = QDir::toNativeSeparators(scope_.path());
        qputenv(kLockDirVariable, scope.toUtf8());
        QVERIFY(SetEnvironmentVariableW(QString(kLockDirVariable).toStdWString().c_str(),
                                        scope.toStdWString().c_str()) != 0);
    }

    // While the other program holds the unit, this one finds it in use, by its locks and by a
    // device link that sends it nothing; another unit's lock is free. Once the holder lets go,
    // or is ended outright, the unit is this program's.
    void heldUntilTheHolderEnds_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("crash");
        QTest::newRow("locks, let go") << "locks" << false;
        QTest::newRow("locks, ended outright") << "locks" << true;
        QTest::newRow("device link, let go") << "link" << false;
        QTest::newRow("device link, ended outright") << "link" << true;
    }
    void heldUntilTheHolderEnds() {
        QFETCH(QString, level);
        QFETCH(bool, crash);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Holder holder(level, folder.path());
        QVERIFY(holder.started());
        QTRY_VERIFY_WITH_TIMEOUT(!answerOf(folder.path()).isEmpty(), kStartMs);
        QCOMPARE(answerOf(folder.path()), QString("held"));

        const auto locks = makeSystemUnitLocks("mq418");
        {
            const LockAttempt refused = locks->tryTake(kKey);
            QVERIFY(refused.lock == nullptr);
            QVERIFY(refused.busy);
            QVERIFY(refused.problem.empty());
            QVERIFY(locks->tryTake(kOtherKey).lock != nullptr);
        }
        {
            test::TestRig rig;
            rig.link.setLocks(locks.get());
            const ConnectionFacts facts = readConnection(rig.link, false);
            QVERIFY(!facts.found);
            QVERIFY(facts.busy);
            QVERIFY(rig.instrument.written().empty());
        }

        if (crash) {
            // A handle kept open across the holder's end (as a program trying the unit at that
            // moment has one) keeps the mutex in being: it is abandoned, not gone.
            const std::string scope = qgetenv(kLockDirVariable).toStdString();
            const std::wstring name =
                L"Global\\" + QString::fromStdString(unitLockName(scope + kKey)).toStdWString();
            const HANDLE kept = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
            QVERIFY(kept != nullptr);
            holder.terminate();
            const LockAttempt taken = locks->tryTake(kKey);
            CloseHandle(kept);
            QVERIFY(taken.lock != nullptr);
        } else {
            make(folder.path(), "release");
            QTRY_VERIFY_WITH_TIMEOUT(
                exists(folder.path(), "released") || exists(folder.path(), "still held"), kStartMs);
            QVERIFY(exists(folder.path(), "released"));
            QVERIFY(holder.running());  // freed by letting go, not by ending
        }
        {
            const LockAttempt taken = locks->tryTake(kKey);
            QVERIFY(taken.lock != nullptr);
        }
        test::TestRig rig;
        rig.link.setLocks(locks.get());
        const ConnectionFacts facts = readConnection(rig.link, false);
        QVERIFY(facts.found);
        QVERIFY(!facts.busy);
        if (!crash) {
            make(folder.path(), "exit");
            QCOMPARE(holder.exitCode(), 0L);
        }
    }

    // The other way round: while this program holds the unit, the other program finds it in
    // use; and a second link of this program (sharing its locks) is refused as well, naming
    // this program, as a mutex alone would let its owner take it again.
    void theOtherProgramFindsItHeld() {
        const auto locks = makeSystemUnitLocks("mq418-updater");
        test::TestRig rig;
        rig.link.setLocks(locks.get());
        const UnitClaim claim(rig.link);
        QVERIFY(rig.link.reopen());
        QVERIFY(rig.link.locked());

        const LockAttempt again = locks->tryTake(kKey);
        QVERIFY(again.busy);
        QCOMPARE(QString::fromStdString(again.holder.program), QString("mq418-updater"));
        QCOMPARE(again.holder.pid, static_cast<long long>(GetCurrentProcessId()));
        DeviceLink second(&rig.bus);
        second.setLocks(locks.get());
        const size_t before = rig.instrument.written().size();
        QVERIFY(readConnection(second, false).busy);
        QCOMPARE(rig.instrument.written().size(), before);

        for (const QString& level : QStringList{"locks", "link"}) {
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            Holder holder(level, folder.path());
            QVERIFY(holder.started());
            QTRY_VERIFY_WITH_TIMEOUT(!answerOf(folder.path()).isEmpty(), kStartMs);
            QCOMPARE(answerOf(folder.path()), QString("busy"));
            make(folder.path(), "exit");
            QCOMPARE(holder.exitCode(), 0L);
        }
    }

  private:
    QTemporaryDir scope_;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--hold") {
        return hold(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                    static_cast<DWORD>(std::strtoul(argv[4], nullptr, 10)));
    }
    TestWindowsUnitLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_windows_unit_lock.moc"
