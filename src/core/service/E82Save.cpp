// Composing the .e82 text.
#include "service/E82Save.h"

#include <algorithm>
#include <cstdint>

namespace mq {

namespace {
// Writes, in order, the setting lines, one block per threshold (low limit, high limit, name), then
// the wavelength count and the wavelengths. Each line is the key's label text from camps followed
// by its value.
const char* const kEnd = "\r\n";

std::string limit(const PageBytes& page, int offset) {
    // Read as a signed big-endian 16-bit number: FF CE is -50, shown as -5.
    const auto stored = static_cast<int16_t>(page[offset] << 8 | page[offset + 1]);
    return std::to_string(stored / 10);
}

std::string name(const PageBytes& page, int offset) {
    std::string name;
    for (int i = 0; i < e82::kNameLength && page[offset + i] != 0; ++i) {
        const uint8_t c = page[offset + i];
        name.push_back(c < 0x20 ? '?' : static_cast<char>(c));
    }
    return name;
}

void block(std::string& text, const std::string& title) {
    text += kEnd;
    text += std::string("//-------") + kEnd;
    text += title + kEnd;
    text += std::string("//-------") + kEnd;
}
}  // namespace

std::string e82Text(const Camps& camps, const PageBytes& page0, const PageBytes& page1) {
    std::string text;
    for (int key = 1; key < e82::kFirstThreshold; ++key) {
        // Setting keys without a label are left out of the file.
        if (!camps[key].empty()) {
            text += camps[key] + std::to_string(page0[key]) + kEnd;
        }
    }
    for (int t = 0; t < e82::kThresholds; ++t) {
        const int key = e82::kFirstThreshold + 3 * t;
        block(text, "// Threshold " + std::to_string(t));
        text += camps[key] + limit(page0, e82::lowLimit(t)) + kEnd;
        text += camps[key + 1] + limit(page0, e82::highLimit(t)) + kEnd;
        text += camps[key + 2] + name(page0, e82::name(t)) + kEnd;
    }
    block(text, "// Wavelenghts ");
    const int count = page1[0];
    text += camps[e82::kCountKey] + std::to_string(count) + kEnd;
    // Each wavelength is two bytes of page 1, read unsigned with the low byte first.
    for (int k = 0; k < std::min(count, e82::kWavelengths); ++k) {
        const int offset = e82::wavelength(k);
        text += camps[e82::kFirstWavelength + k] +
                std::to_string(page1[offset] + 256 * page1[offset + 1]) + kEnd;
    }
    return text;
}

}  // namespace mq
