// Whether this user is refused the device node at a HID path, asked of the node itself (hidapi
// keeps no reason for a failed open).
#pragma once

#include <string>

namespace mq {

bool accessDenied(const std::string& hidPath);

}  // namespace mq
