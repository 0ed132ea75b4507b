// The history file on Windows, in the user's local AppData: opened for appending (_O_APPEND
// asks for FILE_APPEND_DATA, so each _write lands whole at the file's end), flushed to the disk
// with _commit. Paths are UTF-8 here and wide for the system.
#include "HistoryFile.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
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
        return {false, "its folder cannot be created"};
    }
    const int fd = _wopen(wide(path_).c_str(), _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return {false, std::strerror(errno)};
    }
    // A last line cut by a crash would swallow this one: it starts on a line of its own.
    char last = '\n';
    const std::string text =
        _lseeki64(fd, -1, SEEK_END) >= 0 && _read(fd, &last, 1) == 1 && last != '\n' ? "\n" + line
                                                                                     : line;
    const int written = _write(fd, text.data(), unsigned(text.size()));
    const int error = errno;
    const bool whole = written == int(text.size());
    const bool committed = whole && _commit(fd) == 0;
    _close(fd);
    if (!whole) {
        return {false, written < 0 ? std::strerror(error) : "the disk is full"};
    }
    if (!committed) {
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
