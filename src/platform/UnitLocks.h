// The system's per-unit locks behind the core's UnitLocks port: on Linux flock(2) on a file per
// unit in a folder every user may write, holding its holder's program name and process id; on
// Windows a named mutex in the Global\ namespace. The system drops either when its holder ends.
#pragma once

#include <memory>
#include <string>

#include "ports/UnitLocks.h"

namespace mq {

// The environment variable naming the lock folder instead of the system's (tests use a private
// one, so that runs side by side never meet).
constexpr const char* kLockDirVariable = "MQ418_LOCK_DIR";

// The locks of this system, taken in the name of `program` ("mq418", "mq418-updater"). Make one
// per process: two links of one process share it, and it tells them apart.
std::unique_ptr<UnitLocks> makeSystemUnitLocks(const std::string& program);

// The folder the lock files are kept in (Linux): $MQ418_LOCK_DIR, else /run/lock, else
// /var/lock, else the temporary folder; the first that is a folder this user may write.
std::string unitLockFolder();

// A name for the lock of `key` that any file system and the Global\ namespace take: "mq418-",
// the key's letters, digits, '.', '-' and '_' (others as '_', at most 80), and a hash of the
// whole key, so that keys differing only in what was replaced still get names of their own.
std::string unitLockName(const std::string& key);

}  // namespace mq
