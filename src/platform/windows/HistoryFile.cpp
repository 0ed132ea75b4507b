// The history file on Windows, in the user's local AppData: opened with append access only
// (FILE_APPEND_DATA), so each WriteFile lands at the file's end, the writers taking turns under a
// lock, and flushed to the disk. Paths are UTF-8 here and wide for the system.
#include "HistoryFile.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mq {

namespace {

std::wstring wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(size_t(size > 0 ? size : 0), L'\0');
    if (size > 0) {
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size);
    }
    return result;
}

std::string windowsError(DWORD error) {
    return "Windows error " + std::to_string(error);
}

std::string narrow(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string result(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.resize(size_t(size - 1));
    return result;
}

// Creates every missing folder of `folder` ("C:/Users/x/AppData/Local/mq418-updater").
bool makeFolders(const std::string& folder) {
    for (size_t slash = folder.find_first_of("/\\", 3);;
         slash = folder.find_first_of("/\\", slash + 1)) {
        const std::wstring part = wide(folder.substr(0, slash));
        if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}

// The nearest existing folder above `path`, when it is a file instead: empty when none is.
std::string fileInTheWay(const std::string& path) {
    std::string above = path;
    for (size_t slash = above.find_last_of("/\\"); slash != std::string::npos && slash > 2;
         slash = above.find_last_of("/\\")) {
        above.resize(slash);
        const DWORD attributes = GetFileAttributesW(wide(above).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? above : std::string();
        }
    }
    return {};
}

}  // namespace

std::string historyFilePath() {
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || local[0] == L'\0') {
        return {};
    }
    return narrow(local) + "\\mq418-updater\\history.jsonl";
}

StoreResult HistoryFile::append(const std::string& line) {
    if (path_.empty()) {
        return {false, "no local application data folder is known (LOCALAPPDATA is not set)"};
    }
    const size_t slash = path_.find_last_of("/\\");
    if (slash != std::string::npos && !makeFolders(path_.substr(0, slash))) {
        return {false, "its folder cannot be created (" + windowsError(GetLastError()) + ")"};
    }
    // Append access without write access: every WriteFile lands at the file's end, whatever
    // another program appended meanwhile.
    const HANDLE file =
        CreateFileW(wide(path_).c_str(), FILE_READ_DATA | FILE_APPEND_DATA | SYNCHRONIZE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {false, windowsError(GetLastError())};
    }
    // The writers take turns: each holds a lock on one byte far beyond any history's end while
    // it looks at the last byte and appends, so lines of programs and threads appending at once
    // never interleave, whatever the file system (a network share, wine) makes of append access.
    // Where the file system has no locks the append goes on alone.
    OVERLAPPED turn{};
    turn.OffsetHigh = 0x40000000u;
    const bool locked = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &turn);
    // A last line cut by a crash would swallow this one: it starts on a line of its own.
    LARGE_INTEGER size{};
    char last = '\n';
    DWORD got = 0;
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0) {
        OVERLAPPED at{};
        at.Offset = DWORD(uint64_t(size.QuadPart - 1) & 0xFFFFFFFFu);
        at.OffsetHigh = DWORD(uint64_t(size.QuadPart - 1) >> 32);
        ReadFile(file, &last, 1, &got, &at);
    }
    const std::string text = got == 1 && last != '\n' ? "\n" + line : line;
    DWORD written = 0;
    const bool whole = WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) &&
                       written == text.size();
    const DWORD error = whole ? 0 : GetLastError();
    const bool flushed = whole && FlushFileBuffers(file);
    if (locked) {
        UnlockFileEx(file, 0, 1, 0, &turn);
    }
    CloseHandle(file);
    if (!whole) {
        return {false, error != 0 ? windowsError(error) : "the disk is full"};
    }
    if (!flushed) {
        return {false, "it could not be flushed to the disk"};
    }
    return {};
}

StoreResult HistoryFile::read(std::string& text) {
    text.clear();
    if (path_.empty()) {
        return {false, "no local application data folder is known (LOCALAPPDATA is not set)"};
    }
    const int fd = _wopen(wide(path_).c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        if (errno == ENOENT) {
            // No history yet, unless a file stands where one of its folders should be.
            const std::string blocker = fileInTheWay(path_);
            if (!blocker.empty()) {
                return {false, blocker + " is a file, not a folder"};
            }
            return {};
        }
        return {false, std::strerror(errno)};
    }
    char buffer[65536];
    for (;;) {
        const int got = _read(fd, buffer, sizeof buffer);
        if (got < 0) {
            const int error = errno;
            _close(fd);
            return {false, std::strerror(error)};
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, size_t(got));
    }
    _close(fd);
    return {};
}

}  // namespace mq
