// The running program's file from the kernel's /proc/self/exe link.
#include "ProgramFile.h"

#include <filesystem>
#include <system_error>

namespace mq {

std::string runningProgramFile() {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : file.string();
}

}  // namespace mq
