// Windows gives every user its HID devices (no per-user rule as on Linux): a failed open is
// never a missing permission of this user.
#include "NodeAccess.h"

namespace mq {

bool accessDenied(const std::string& /*hidPath*/) {
    return false;
}

}  // namespace mq
