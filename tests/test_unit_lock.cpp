// The unit locks that keep a second program off a unit: the system's locks in a private folder
// (who holds one, the name it is kept under, dropped when its holder dies however it dies, a
// folder that cannot hold them), and the device link that takes them: two links of this process
// stand for two programs on one simulated bus, one of them updating the interface through its
// restarts while the other tries to reach it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtTest>

#include "HexRecords.h"
#include "ScriptedUser.h"
#include "TempFiles.h"
#include "TestRig.h"
#include "UnitLocks.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/ReportTrace.h"
#include "update/InterfaceUpdate.h"

using namespace mq;

namespace {

constexpr const char* kKey = "port usb1/1-1";

// The interface's whole conversation in Step 1 with two blocks: the mode command, the erase
// reports, two blocks of two reports, the closing command and the version request.
constexpr size_t kStep1Reports = 1 + 123 + 2 * 2 + 1 + 1;

}  // namespace

class TestUnitLock : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        qputenv(kLockDirVariable, folder_.path().toUtf8());
        QCOMPARE(QString::fromStdString(unitLockFolder()), folder_.path());
    }

    // A second taker finds the lock held and learns who holds it, until the holder lets go;
    // another unit's lock is another lock.
    void secondTakerFindsTheHolder() {
        const auto first = makeSystemUnitLocks("first-program");
        const auto second = makeSystemUnitLocks("second-program");
        LockAttempt held = first->tryTake(kKey);
        QVERIFY(held.lock != nullptr);
        LockAttempt refused = second->tryTake(kKey);
        QVERIFY(refused.lock == nullptr);
        QVERIFY(refused.busy);
        QCOMPARE(QString::fromStdString(refused.holder.program), QString("first-program"));
        QCOMPARE(refused.holder.pid, static_cast<long long>(getpid()));
        // The same program asking again is refused too: each link holds a unit alone.
        QVERIFY(first->tryTake(kKey).busy);
        QVERIFY(second->tryTake("port usb1/1-2").lock != nullptr);
        held.lock.reset();
        LockAttempt taken = second->tryTake(kKey);
        QVERIFY(taken.lock != nullptr);
        QVERIFY(first->tryTake(kKey).busy);
        QCOMPARE(QString::fromStdString(first->tryTake(kKey).holder.program),
                 QString("second-program"));
    }

    // The name a lock is kept under is a plain file name, and keys that differ only in what
    // the name leaves out still get names of their own.
    void lockNames_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("other");
        QTest::newRow("a sysfs port") << "port /devices/pci0000:00/0000:00:14.0/usb1/1-2"
                                      << "port _devices_pci0000_00_0000_00_14.0_usb1_1-2";
        QTest::newRow("a Windows location path") << "port PCIROOT(0)#PCI(1400)#USBROOT(0)#USB(2)"
                                                 << "port PCIROOT(0)#PCI(1400)#USBROOT(0)#USB(3)";
        QTest::newRow("a serial with dots and slashes") << "serial ../../etc/passwd"
                                                        << "serial .._.._etc_passwd";
        QTest::newRow("a long key differing at its end") << "serial " + QString(200, 'A') + "1"
                                                         << "serial " + QString(200, 'A') + "2";
    }
    void lockNames() {
        QFETCH(QString, key);
        QFETCH(QString, other);
        const QString name = QString::fromStdString(unitLockName(key.toStdString()));
        QVERIFY2(
            QRegularExpression("^mq418-[A-Za-z0-9._-]{1,80}-[0-9a-f]{8}$").match(name).hasMatch(),
            qPrintable(name));
        QVERIFY(name != QString::fromStdString(unitLockName(other.toStdString())));
        QCOMPARE(QString::fromStdString(unitLockName(key.toStdString())), name);
        // Two programs' locks of the key meet in the one file.
        const auto locks = makeSystemUnitLocks("test");
        LockAttempt held = locks->tryTake(key.toStdString());
        QVERIFY(held.lock != nullptr);
        QVERIFY(QFile::exists(folder_.filePath(name + ".lock")));
        QVERIFY(locks->tryTake(key.toStdString()).busy);
        QVERIFY(locks->tryTake(other.toStdString()).lock != nullptr);
    }

    // The system drops the lock of a program killed outright (nothing of its own runs).
    void droppedWhenTheHolderIsKilled() {
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            close(ready[0]);
            const auto locks = makeSystemUnitLocks("doomed");
            LockAttempt held = locks->tryTake(kKey);
            const char answer = held.lock != nullptr ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1) {
                _exit(1);
            }
            for (;;) {
                pause();
            }
        }
        close(ready[1]);
        char answer = 0;
        QCOMPARE(read(ready[0], &answer, 1), ssize_t(1));
        close(ready[0]);
        const auto locks = makeSystemUnitLocks("survivor");
        const LockAttempt refused = locks->tryTake(kKey);
        kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(answer, 'y');
        QVERIFY(refused.busy);
        QCOMPARE(QString::fromStdString(refused.holder.program), QString("doomed"));
        QCOMPARE(refused.holder.pid, static_cast<long long>(child));
        QVERIFY(locks->tryTake(kKey).lock != nullptr);
    }

    // Where no lock can be made, none is held and the link goes on as it would without locks,
    // and its trace says so.
    void noFolderNoLock() {
        const QByteArray kept = qgetenv(kLockDirVariable);
        qputenv(kLockDirVariable, folder_.filePath("missing/folder").toUtf8());
        const auto locks = makeSystemUnitLocks("test");
        const LockAttempt attempt = locks->tryTake(kKey);
        test::TestRig rig;
        rig.link.setLocks(locks.get());
        test::TempFiles files;
        ReportTrace trace;
        QVERIFY(trace.open(files.folder() + "/trace.txt"));
        rig.link.setTrace(&trace);
        const bool found = rig.link.reopen();
        const int taken = rig.link.write(commandReport(op::kVersion));
        rig.link.setTrace(nullptr);
        qputenv(kLockDirVariable, kept);
        QVERIFY(attempt.lock == nullptr);
        QVERIFY(!attempt.busy);
        QVERIFY(attempt.problem.find("missing/folder") != std::string::npos);
        QVERIFY(found);
        QCOMPARE(taken, 65);
        QVERIFY(!rig.link.locked());
        QFile file(QString::fromStdString(files.folder() + "/trace.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("# lock: none can be taken for port usb1/1-1"));
    }

    // Two links (two programs) on one bus: the one holding the unit keeps it for as long as its
    // claim lasts; the other neither opens it nor writes to it on a handle it had before, and
    // says who holds it; once the claim ends the unit is the other's.
    void secondLinkSendsNothing() {
        test::TestRig rig;
        const auto locksA = makeSystemUnitLocks("program-a");
        const auto locksB = makeSystemUnitLocks("program-b");
        rig.link.setLocks(locksA.get());
        DeviceLink other(&rig.bus);
        other.setLocks(locksB.get());
        QVERIFY(other.reopen());  // a handle opened while the unit was free, then let go
        { const UnitClaim claim(other); }
        QVERIFY(!other.locked());
        {
            const UnitClaim claim(rig.link);
            QVERIFY(rig.link.reopen());
            QVERIFY(rig.link.locked());
            const size_t before = rig.instrument.written().size();
            QCOMPARE(other.write(commandReport(op::kVersion)), 0);
            QCOMPARE(other.lastFault(), LinkFault::Busy);
            const ConnectionFacts facts = readConnection(other, false);
            QVERIFY(!facts.found);
            QVERIFY(facts.busy);
            QCOMPARE(QString::fromStdString(facts.holder.program), QString("program-a"));
            QCOMPARE(facts.holder.pid, static_cast<long long>(getpid()));
            QVERIFY(!other.hasHandle());
            QCOMPARE(rig.instrument.written().size(), before);
            // The holder's reports go through meanwhile.
            QVERIFY(!readVersion(rig.link).empty());
        }
        QVERIFY(!rig.link.locked());
        QVERIFY(other.reopen());
        QCOMPARE(readVersion(other), std::string("IO 2.14"));
        QCOMPARE(rig.link.write(commandReport(op::kVersion)), 0);
        QCOMPARE(rig.link.lastFault(), LinkFault::Busy);
    }

    // Within one claim, pins of several units one after another (the window's survey of the
    // bus): the lock taken for the first does not stand for the second, which another program
    // holds, so the second is neither opened nor written to, and its holder is named.
    void lockOfOneUnitDoesNotStandForAnother() {
        test::TestRig rig;
        sim::SimInstrument second;
        second.setNode(9);
        second.port = "usb1/1-2";
        rig.bus.add({"", "MQ-418", true, &second});
        const auto ours = makeSystemUnitLocks("program-a");
        const auto theirs = makeSystemUnitLocks("program-b");
        rig.link.setLocks(ours.get());
        LockAttempt held = theirs->tryTake("port usb1/1-2");
        QVERIFY(held.lock != nullptr);
        const UnitClaim claim(rig.link);
        {
            const UnitPin pin(rig.link, {"usb1/1-1", ""});
            QVERIFY(rig.link.reopen());
        }
        const UnitPin pin(rig.link, {"usb1/1-2", ""});
        QVERIFY(!rig.link.reopen());
        QCOMPARE(rig.link.lastFault(), LinkFault::Busy);
        QCOMPARE(QString::fromStdString(rig.link.busyHolder().program), QString("program-b"));
        QVERIFY(!rig.link.hasHandle());
        QVERIFY(second.written().empty());
    }

    // A unit whose lock cannot be made (its lock file is a symbolic link) and whose node cannot
    // be opened, listed before another: the search goes on to the other and opens it under its
    // own lock. Once the claim ends, a write to it takes that lock again first, and finds it held
    // by another program: going on without a lock was the first unit's case, not the other's.
    void noLockForOneUnitIsThatUnitsAlone() {
        test::TestRig rig;
        sim::SimInstrument unopenable;
        unopenable.setNode(8);
        unopenable.port = "usb1/1-3";
        auto& entries = rig.bus.entries();
        entries.insert(entries.begin(), {"", "MQ-418", false, &unopenable});
        const std::string linked = unitLockFolder() + "/" + unitLockName("port usb1/1-3") + ".lock";
        QVERIFY(QFile::link(folder_.filePath("elsewhere"), QString::fromStdString(linked)));
        const auto ours = makeSystemUnitLocks("program-a");
        const auto theirs = makeSystemUnitLocks("program-b");
        rig.link.setLocks(ours.get());
        {
            const UnitClaim claim(rig.link);
            QVERIFY(rig.link.reopen());
            QVERIFY(rig.link.locked());
        }
        LockAttempt held = theirs->tryTake(kKey);
        QVERIFY(held.lock != nullptr);
        QCOMPARE(rig.link.write(commandReport(op::kVersion)), 0);
        QCOMPARE(rig.link.lastFault(), LinkFault::Busy);
        QVERIFY(rig.instrument.written().empty());
        QFile::remove(QString::fromStdString(linked));
    }

    // Step 1 holds the unit from its first search to its result, through the interface's two
    // restarts: the other link, trying at every wait of the run, never gets through, and the
    // interface receives the run's reports alone.
    void heldAcrossTheRestartsOfStep1() {
        test::TestRig rig;
        const auto locksA = makeSystemUnitLocks("updater");
        const auto locksB = makeSystemUnitLocks("intruder");
        rig.link.setLocks(locksA.get());
        rig.instrument.setClock(&rig.clock);
        DeviceLink other(&rig.bus);
        other.setLocks(locksB.get());
        int refused = 0;  // found the unit there and held
        int reached = 0;  // found it free
        const int firstGeneration = rig.instrument.generation();
        rig.clock.onSleep = [&](int64_t) {
            // While the interface restarts it is not listed at all: nothing to refuse then.
            const ConnectionFacts facts = readConnection(other, false);
            refused += facts.busy ? 1 : 0;
            reached += facts.found ? 1 : 0;
        };
        test::TempFiles files;
        test::ScriptedUser user;
        user.files = {files.write(
            "io.hex", test::hexFile({test::dataRecord(0x1000, test::rampBytes(16)),
                                     test::dataRecord(0x1040, test::rampBytes(16, 0x40))}))};
        user.answers = {true};
        runInterfaceUpdate(rig.context, user, user);
        rig.clock.onSleep = nullptr;

        QCOMPARE(QString::fromStdString(user.status), QString("Updated successfully"));
        QCOMPARE(rig.instrument.generation(), firstGeneration + 2);
        QVERIFY(refused > 0);
        QCOMPARE(reached, 0);
        QCOMPARE(rig.instrument.written().size(), kStep1Reports);
        QCOMPARE(rig.instrument.loader.completed, 1);
        QVERIFY(!rig.link.locked());
        QVERIFY(readConnection(other, false).found);
    }

  private:
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(TestUnitLock)
#include "test_unit_lock.moc"
