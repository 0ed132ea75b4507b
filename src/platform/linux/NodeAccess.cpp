// The hidraw node's permissions through access(2): EACCES means no udev rule gives this user
// the node.
#include "NodeAccess.h"

#include <unistd.h>

#include <cerrno>

namespace mq {

bool accessDenied(const std::string& hidPath) {
    return ::access(hidPath.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
}

}  // namespace mq
