// The seam to the system's per-unit locks: one lock per unit, shared by every copy of both
// programs and every user of the machine, so that only one program at a time sends a unit
// reports. The system drops a lock when its holder ends, however it ends.
#pragma once

#include <memory>
#include <string>

namespace mq {

// The program holding a unit's lock, where the system can tell (empty and 0 otherwise).
struct LockHolder {
    std::string program;
    long long pid = 0;
};

// A unit's lock, held for as long as the object lives.
class UnitLock {
  public:
    virtual ~UnitLock() = default;
};

// What one attempt to take a unit's lock came to.
struct LockAttempt {
    std::unique_ptr<UnitLock> lock;  // held; null when busy or when no lock could be made
    bool busy = false;               // another program (or another link here) holds it
    LockHolder holder;               // who, where known
    std::string problem;             // why no lock could be made at all (not busy)
};

class UnitLocks {
  public:
    virtual ~UnitLocks() = default;
    // Takes the lock named by `key` (UnitIdentity's lockKey) without waiting: a program that
    // finds a unit held says so at once rather than queue behind another program's update.
    virtual LockAttempt tryTake(const std::string& key) = 0;
};

}  // namespace mq
