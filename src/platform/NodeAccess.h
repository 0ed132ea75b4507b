// Whether this user is refused the device node at a HID path, asked of the node itself (hidapi
// keeps no reason for a failed open), and the node a path names once resolved, so that two
// spellings of one node compare equal.
#pragma once

#include <string>

namespace mq {

bool accessDenied(const std::string& hidPath);

struct ResolvedNode {
    std::string path;          // the node the path names; the path itself where none is found
    bool nameTooLong = false;  // the path is longer than the system takes: it names nothing
};
// On Linux "/dev/../dev/hidraw1", "/dev/hidraw1/" and a udev rule's symbolic link to the node
// all come out as "/dev/hidraw1" (as realpath(3) gives it, trailing slashes dropped first); a path
// that does not exist comes out in its lexically normal form. Windows' device paths are compared as
// given.
ResolvedNode resolveNodePath(const std::string& path);

}  // namespace mq
