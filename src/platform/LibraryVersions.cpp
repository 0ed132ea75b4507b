// hidapi reports its version since 0.10; the loaded library answers, not the header.
#include "LibraryVersions.h"

#include <hidapi.h>

namespace mq {

std::string hidapiVersion() {
    const char* text = hid_version_str();
    return text != nullptr ? text : std::string();
}

}  // namespace mq
