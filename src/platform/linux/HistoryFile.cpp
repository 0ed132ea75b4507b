// The history file on POSIX: O_APPEND makes each write() land whole at the file's end, even
// with several programs appending; fsync has the "started" line on the disk before the update
// sends anything.
#include "HistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace mq {

namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// Creates every missing folder of `folder`, private to the user as state folders are.
bool makeFolders(const std::string& folder, int& error) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}

}  // namespace

std::string historyFilePath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME names no folder of this user's: it is ignored, as desktops do.
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/mq418-updater/history.jsonl";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        return {};
    }
    return std::string(home) + "/.local/state/mq418-updater/history.jsonl";
}

StoreResult HistoryFile::append(const std::string& line) {
    if (path_.empty()) {
        return {false, "no state folder is known (HOME is not set)"};
    }
    const size_t slash = path_.rfind('/');
    int error = 0;
    if (slash != std::string::npos && slash > 0 && !makeFolders(path_.substr(0, slash), error)) {
        return {false, systemReason(error)};
    }
    const int fd = open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return {false, systemReason(errno)};
    }
    // A last line cut by a crash would swallow this one: it starts on a line of its own.
    struct stat status {};
    char last = '\n';
    const std::string text = fstat(fd, &status) == 0 && status.st_size > 0 &&
                                     pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n'
                                 ? "\n" + line
                                 : line;
    ssize_t written;
    do {
        written = write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    error = written < 0 ? errno : 0;
    const bool whole = written == static_cast<ssize_t>(text.size());
    const bool synced = whole && fsync(fd) == 0;
    if (whole && !synced) {
        error = errno;
    }
    close(fd);
    if (!whole) {
        return {false, written < 0 ? systemReason(error) : "the disk is full"};
    }
    if (!synced) {
        return {false, systemReason(error)};
    }
    return {};
}

StoreResult HistoryFile::read(std::string& text) {
    text.clear();
    if (path_.empty()) {
        return {false, "no state folder is known (HOME is not set)"};
    }
    const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return {};
        }
        return {false, systemReason(errno)};
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            close(fd);
            return {false, systemReason(error)};
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return {};
}

}  // namespace mq
