// The simulated I/O expanders and attenuator.
#include "SimTestPoints.h"

#include <cctype>

namespace mq::sim {

namespace {
constexpr int kMaxAttenuator = 61;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Two upper-case hex digits at `at`, or -1.
int hexByte(const std::string& text, size_t at) {
    const int high = hexDigit(text[at]);
    const int low = hexDigit(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}
}  // namespace

bool SimTestPoints::handles(const std::string& text) {
    // Other devices on the I2C bus (the analyser's own, written by the update) are not here.
    return text.rfind("*I240", 0) == 0 || text.rfind("*I242", 0) == 0 || text.rfind("*AT", 0) == 0;
}

uint8_t SimTestPoints::take(const std::string& text) {
    if (refuse) {
        return 0;
    }
    const uint8_t status = text[1] == 'I' ? takeI2c(text) : takeAttenuator(text);
    if (status != 0) {
        taken.push_back(text);
    }
    return status;
}

// "*I2", device address, first register, then one or more data bytes, all in hex pairs; the
// register pointer advances within the pair it started in, as on the real expander.
uint8_t SimTestPoints::takeI2c(const std::string& text) {
    if (text.size() < 9 || (text.size() - 3) % 2 != 0) {
        return 0;
    }
    std::vector<int> bytes;
    for (size_t at = 3; at < text.size(); at += 2) {
        bytes.push_back(hexByte(text, at));
        if (bytes.back() < 0) {
            return 0;
        }
    }
    const auto chip = expanders_.find(static_cast<uint8_t>(bytes[0]));
    if (chip == expanders_.end() || bytes[1] > 7) {
        return 0;
    }
    int reg = bytes[1];
    for (size_t i = 2; i < bytes.size(); ++i) {
        chip->second.registers[static_cast<size_t>(reg)] = static_cast<uint8_t>(bytes[i]);
        reg ^= 1;
    }
    return 1;
}

uint8_t SimTestPoints::takeAttenuator(const std::string& text) {
    if (text.size() < 5 || text.size() > 6) {
        return 0;
    }
    int value = 0;
    for (size_t at = 3; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
            return 0;
        }
        value = value * 10 + (text[at] - '0');
    }
    if (value > kMaxAttenuator) {
        return 0;
    }
    attenuator_ = value;
    return 1;
}

uint16_t SimTestPoints::driven(uint8_t address) const {
    const auto chip = expanders_.find(address);
    if (chip == expanders_.end()) {
        return 0;
    }
    const auto& r = chip->second.registers;
    const uint16_t latch = static_cast<uint16_t>(r[2] | (r[3] << 8));
    const uint16_t outputs = static_cast<uint16_t>(~(r[6] | (r[7] << 8)));
    return latch & outputs;
}

}  // namespace mq::sim
