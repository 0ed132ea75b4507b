// Unit locks on Linux: flock(2) on one file per unit in a folder every user may write. The
// kernel drops a flock when the last descriptor of its open file closes, so a program that
// ends however it ends (a crash, SIGKILL) leaves the unit free. The holder writes its program
// name and process id into the file, for the program that finds the unit held to name it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "UnitLocks.h"

namespace mq {

namespace {

bool writableFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           access(path.c_str(), W_OK | X_OK) == 0;
}

// Opens the lock file, making it when it is not there. In a world-writable sticky folder
// (/run/lock, /tmp) the kernel refuses O_CREAT on a file another user made
// (fs.protected_regular), so an existing file is opened without it; symbolic links are never
// followed. A file this user may not write still takes a flock when opened for reading.
int openLockFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) {
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            // Whatever this user's umask, every other user must be able to open it too.
            fchmod(fd, 0666);
        } else if (errno == EEXIST) {
            fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        }
    }
    if (fd < 0 && errno == EACCES) {
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    return fd;
}

// "PROGRAM PID" as the holder wrote it; what cannot be read stays unknown.
LockHolder readHolder(int fd) {
    char text[256] = {};
    const ssize_t got = pread(fd, text, sizeof text - 1, 0);
    LockHolder holder;
    if (got <= 0) {
        return holder;
    }
    std::string line(text, static_cast<size_t>(got));
    line = line.substr(0, line.find('\n'));
    const size_t space = line.rfind(' ');
    if (space == std::string::npos) {
        return holder;
    }
    const long long pid = std::strtoll(line.c_str() + space + 1, nullptr, 10);
    holder.pid = pid > 0 ? pid : 0;
    for (const char c : line.substr(0, space)) {
        // Another user may have written anything: only a plain program name is repeated.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        holder.program += plain ? c : '?';
    }
    holder.program = holder.program.substr(0, 40);
    return holder;
}

class FileUnitLock : public UnitLock {
  public:
    explicit FileUnitLock(int fd) : fd_(fd) {}
    // Closing the descriptor drops the flock. The file stays: removing it would let a program
    // that opened it just before lock a file no longer in the folder.
    ~FileUnitLock() override { close(fd_); }
    FileUnitLock(const FileUnitLock&) = delete;
    FileUnitLock& operator=(const FileUnitLock&) = delete;

  private:
    int fd_;
};

class FileUnitLocks : public UnitLocks {
  public:
    explicit FileUnitLocks(std::string program) : program_(std::move(program)) {}

    LockAttempt tryTake(const std::string& key) override {
        LockAttempt attempt;
        const std::string path = unitLockFolder() + "/" + unitLockName(key) + ".lock";
        const int fd = openLockFile(path);
        if (fd < 0) {
            attempt.problem = path + ": " + std::strerror(errno);
            return attempt;
        }
        // Each open of the file is a lock of its own, so two links of one process exclude
        // each other as two programs do.
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK || error == EINTR) {
                attempt.busy = true;
                attempt.holder = readHolder(fd);
            } else {
                attempt.problem = path + ": " + std::strerror(error);
            }
            close(fd);
            return attempt;
        }
        const std::string holder = program_ + " " + std::to_string(getpid()) + "\n";
        if (ftruncate(fd, 0) == 0) {
            // Best effort: a holder that cannot be written is only unnamed.
            const ssize_t written = pwrite(fd, holder.data(), holder.size(), 0);
            (void)written;
        }
        attempt.lock = std::make_unique<FileUnitLock>(fd);
        return attempt;
    }

  private:
    std::string program_;
};

}  // namespace

std::string unitLockFolder() {
    const char* chosen = std::getenv(kLockDirVariable);
    if (chosen != nullptr && chosen[0] != 0) {
        return chosen;
    }
    for (const char* folder : {"/run/lock", "/var/lock"}) {
        if (writableFolder(folder)) {
            return folder;
        }
    }
    // Not $TMPDIR: every user's program must meet in the same folder.
    return "/tmp";
}

std::unique_ptr<UnitLocks> makeSystemUnitLocks(const std::string& program) {
    return std::make_unique<FileUnitLocks>(program);
}

}  // namespace mq
