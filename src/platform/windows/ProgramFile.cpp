// The running program's file from GetModuleFileNameW, which takes a buffer and truncates
// silently: the buffer grows until the whole path fits.
#include "ProgramFile.h"

#include <windows.h>

#include <filesystem>
#include <vector>

namespace mq {

std::string runningProgramFile() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            const std::filesystem::path file(std::wstring(buffer.data(), length));
            return file.generic_u8string();  // UTF-8 in a std::string under C++17
        }
        if (buffer.size() >= 32768) {  // the longest path Windows has
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace mq
