// The hidraw node's permissions through access(2): EACCES means no udev rule gives this user
// the node. Paths are resolved as realpath(3) does, but by hand with lstat(2) and readlink(2):
// under the test emulation's preload (umockdev) realpath crashes on an emulated node.
#include "NodeAccess.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>

namespace mq {

bool accessDenied(const std::string& hidPath) {
    return ::access(hidPath.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
}

ResolvedNode resolveNodePath(const std::string& path) {
    namespace fs = std::filesystem;
    ResolvedNode node;
    std::string trimmed = path;
    // A node is no folder: "/dev/hidraw1/" means the node, though the system would refuse it.
    while (trimmed.size() > 1 && trimmed.back() == '/') {
        trimmed.pop_back();
    }
    if (trimmed.size() >= PATH_MAX) {
        node.nameTooLong = true;
        node.path = trimmed;
        return node;
    }
    // The links are followed one by one with lstat(2) and readlink(2), as realpath(3) would;
    // the first part of the path that is missing ends the walk, as it is.
    fs::path resolved = fs::path(trimmed).lexically_normal();
    constexpr int kMostLinks = 40;  // as the kernel's own limit on a path's links
    for (int links = 0; links < kMostLinks; ++links) {
        fs::path prefix;
        bool followed = false;
        for (auto part = resolved.begin(); part != resolved.end() && !followed; ++part) {
            prefix /= *part;
            std::error_code error;
            const fs::file_status status = fs::symlink_status(prefix, error);
            if (error.value() == ENAMETOOLONG) {
                node.nameTooLong = true;
                node.path = trimmed;
                return node;
            }
            if (!fs::is_symlink(status)) {
                continue;
            }
            const fs::path target = fs::read_symlink(prefix, error);
            if (error) {
                break;
            }
            fs::path rest;
            for (auto after = std::next(part); after != resolved.end(); ++after) {
                rest /= *after;
            }
            resolved = ((target.is_absolute() ? target : prefix.parent_path() / target) / rest)
                           .lexically_normal();
            followed = true;
        }
        if (!followed) {
            break;
        }
    }
    node.path = resolved.string();
    // "/dev/hidraw1/." and the like come out with an empty last part.
    while (node.path.size() > 1 && node.path.back() == '/') {
        node.path.pop_back();
    }
    return node;
}

}  // namespace mq
