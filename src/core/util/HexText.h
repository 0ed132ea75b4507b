// Numbers as the program writes them for people: "0x" and upper-case hex digits, padded to a
// width (interface addresses to 5 digits, CRC-32s and S-record addresses to 8).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace mq {

inline std::string hexText(uint64_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

}  // namespace mq
