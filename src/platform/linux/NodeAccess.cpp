// The hidraw node's permissions through access(2): EACCES means no udev rule gives this user
// the node. Paths resolved by realpath(3).
#include "NodeAccess.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace mq {

bool accessDenied(const std::string& hidPath) {
    return ::access(hidPath.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
}

ResolvedNode resolveNodePath(const std::string& path) {
    ResolvedNode node;
    std::string trimmed = path;
    // A node is no folder: "/dev/hidraw1/" means the node, though realpath would refuse it.
    while (trimmed.size() > 1 && trimmed.back() == '/') {
        trimmed.pop_back();
    }
    errno = 0;
    char* real = ::realpath(trimmed.c_str(), nullptr);
    if (real != nullptr) {
        node.path = real;
        ::free(real);
        return node;
    }
    node.nameTooLong = errno == ENAMETOOLONG || trimmed.size() >= PATH_MAX;
    node.path = std::filesystem::path(trimmed).lexically_normal().string();
    return node;
}

}  // namespace mq
