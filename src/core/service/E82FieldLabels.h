// The line labels of the EEPROM image file (.e82), indexed by key: settings 1..26, three lines
// per threshold (keys 32..61), the wavelength count (62) and ten wavelengths (63..72). Labels
// are Windows-1252 text, as the file holds them.
#pragma once

#include <array>
#include <string>

namespace mq {

constexpr int kCampCount = 130;
using Camps = std::array<std::string, kCampCount>;

// Field layout of the keys, shared by saving and loading.
namespace e82 {
constexpr int kLastSetting = 26;
constexpr int kFirstThreshold = 32;
constexpr int kThresholds = 10;
constexpr int kCountKey = 62;
constexpr int kFirstWavelength = 63;
constexpr int kWavelengths = 10;
constexpr int kNameLength = 12;
// Page 0 offsets of threshold t: low limit, high limit (two bytes each, high byte first), name.
constexpr int lowLimit(int t) {
    return 32 + 16 * t;
}
constexpr int highLimit(int t) {
    return 34 + 16 * t;
}
constexpr int name(int t) {
    return 36 + 16 * t;
}
// Page 1 offset of wavelength k (two bytes, low byte first).
constexpr int wavelength(int k) {
    return 1 + 2 * k;
}
}  // namespace e82

// Empties every label, then sets those of the keys the file knows.
void e82FieldLabels(Camps& camps);

}  // namespace mq
