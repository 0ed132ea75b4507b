// Windows gives every user its HID devices (no per-user rule as on Linux): a failed open is
// never a missing permission of this user. Its device paths (\\?\hid#...) have one spelling,
// the one the enumeration gives.
#include "NodeAccess.h"

namespace mq {

bool accessDenied(const std::string& /*hidPath*/) {
    return false;
}

ResolvedNode resolveNodePath(const std::string& path) {
    ResolvedNode node;
    node.path = path;
    return node;
}

}  // namespace mq
