// Unit locks on Windows: a named mutex per unit in the Global\ namespace, shared by every
// session and user of the PC. Windows abandons a mutex whose owner ends, however it ends, and
// the next program to wait on it takes it. A mutex belongs to the thread that took it and may
// be taken again by that thread, so this process keeps a list of the keys it holds: a second
// link here finds the unit held as another program would. The holder is not named (Windows
// keeps no owner a program can read).
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

#include "UnitLocks.h"

namespace mq {

namespace {

// The keys this process holds, shared by its locks.
struct HeldKeys {
    std::mutex mutex;
    std::set<std::string> keys;
};

class MutexUnitLock : public UnitLock {
  public:
    MutexUnitLock(HANDLE handle, std::shared_ptr<HeldKeys> held, std::string key)
        : handle_(handle), held_(std::move(held)), key_(std::move(key)) {}
    // Released on the thread that took it (the device thread, or mq418's one thread); from
    // another thread the release fails and the mutex is abandoned when the process ends.
    ~MutexUnitLock() override {
        ReleaseMutex(handle_);
        CloseHandle(handle_);
        const std::lock_guard<std::mutex> guard(held_->mutex);
        held_->keys.erase(key_);
    }
    MutexUnitLock(const MutexUnitLock&) = delete;
    MutexUnitLock& operator=(const MutexUnitLock&) = delete;

  private:
    HANDLE handle_;
    std::shared_ptr<HeldKeys> held_;
    std::string key_;
};

std::wstring wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

class MutexUnitLocks : public UnitLocks {
  public:
    explicit MutexUnitLocks(std::string program) : program_(std::move(program)) {}

    LockAttempt tryTake(const std::string& key) override {
        LockAttempt attempt;
        {
            const std::lock_guard<std::mutex> guard(held_->mutex);
            if (held_->keys.count(key) != 0) {
                attempt.busy = true;
                attempt.holder = {program_, static_cast<long long>(GetCurrentProcessId())};
                return attempt;
            }
        }
        // A private folder (tests) gives private names; the name holds only ASCII.
        const char* folder = std::getenv(kLockDirVariable);
        const std::string scope = folder != nullptr && folder[0] != 0 ? std::string(folder) : "";
        const std::wstring name = L"Global\\" + wide(unitLockName(scope + key));
        // Every user must be able to open a mutex another user made: no access list.
        SECURITY_DESCRIPTOR descriptor;
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE);
        SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
        HANDLE handle = CreateMutexW(&attributes, FALSE, name.c_str());
        if (handle == nullptr) {
            const DWORD error = GetLastError();
            if (error == ERROR_ACCESS_DENIED) {
                // It exists and another user's program made it unreachable: in use.
                attempt.busy = true;
            } else {
                attempt.problem = "CreateMutexW failed with error " + std::to_string(error);
            }
            return attempt;
        }
        const DWORD waited = WaitForSingleObject(handle, 0);
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
            CloseHandle(handle);
            if (waited == WAIT_TIMEOUT) {
                attempt.busy = true;
            } else {
                attempt.problem = "waiting for the unit's mutex failed with error " +
                                  std::to_string(GetLastError());
            }
            return attempt;
        }
        {
            const std::lock_guard<std::mutex> guard(held_->mutex);
            held_->keys.insert(key);
        }
        attempt.lock = std::make_unique<MutexUnitLock>(handle, held_, key);
        return attempt;
    }

  private:
    std::string program_;
    std::shared_ptr<HeldKeys> held_ = std::make_shared<HeldKeys>();
};

}  // namespace

std::string unitLockFolder() {
    const char* chosen = std::getenv(kLockDirVariable);
    return chosen != nullptr ? chosen : "";
}

std::unique_ptr<UnitLocks> makeSystemUnitLocks(const std::string& program) {
    return std::make_unique<MutexUnitLocks>(program);
}

}  // namespace mq
