// The lock name of a unit's key, the same on every system and for every program.
#include <cstdint>
#include <cstdio>

#include "UnitLocks.h"

namespace mq {

std::string unitLockName(const std::string& key) {
    constexpr size_t kMaxKept = 80;
    std::string name = "mq418-";
    for (size_t i = 0; i < key.size() && i < kMaxKept; ++i) {
        const char c = key[i];
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        // A leading '.' would hide the file; "." and ".." never arise, as "mq418-" comes first.
        name += kept ? c : '_';
    }
    // FNV-1a over the whole key.
    uint32_t hash = 2166136261u;
    for (const char c : key) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    char suffix[10];
    std::snprintf(suffix, sizeof suffix, "-%08x", static_cast<unsigned>(hash));
    return name + suffix;
}

}  // namespace mq
