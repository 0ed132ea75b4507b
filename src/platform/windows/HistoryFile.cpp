// The history file on Windows, in the user's local AppData: opened with append access only
// (FILE_APPEND_DATA), so each WriteFile lands whole at the file's end, and flushed to the disk.
// Paths are UTF-8 here and wide for the system.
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
