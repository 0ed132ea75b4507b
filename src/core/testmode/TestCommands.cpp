// Encoding and sending of the test window's commands.
#include "testmode/TestCommands.h"

#include <cstdio>

#include "protocol/DeviceLink.h"
#include "protocol/Exchanges.h"
#include "protocol/HexDigits.h"
#include "texts/Messages.h"

namespace mq::testmode {

namespace {
// Index i is bit i of signalBits and the label of check mark i. Items 0-7 go out as the low byte.
constexpr std::array<const char*, 16> kIC21 = {
    "ON_MDM", "LOOP", "UP/DW", "WXTMDM", "BAND", "SUPER", "V1A", "V2A",
    "V1B",    "V2B",  "LEATT", "LE_OL",  "0ATT", "TP1",   "TP2", "TP3"};
constexpr std::array<const char*, 16> kIC41 = {
    "SRESET", "HRESET", "P6",   "P7",   "CI2M", "CTL_GAIN", "C3V3", "TP15",
    "LED_US", "LED_DS", "CI2C", "TP17", "TP18", "TP19",     "TP20", "TP21"};

// The two digits after "*I2" that address a chip.
const char* address(Chip chip) {
    // Only two chips exist, so every chip other than IC21 gets "42".
    return chip == Chip::IC21 ? "40" : "42";
}
}  // namespace

const std::array<const char*, 16>& signalNames(Chip chip) {
    return chip == Chip::IC21 ? kIC21 : kIC41;
}

// With marks 0 and 9 checked, the result is 0x0001 | 0x0200 = 0x0201.
uint16_t signalBits(const std::array<bool, 16>& checked) {
    uint16_t bits = 0;
    for (size_t i = 0; i < checked.size(); ++i) {
        if (checked[i]) {
            bits |= static_cast<uint16_t>(1u << i);
        }
    }
    return bits;
}

std::string prepareCommand(Chip chip) {
    return std::string("*I2") + address(chip) + "060000";
}

// The low byte goes first. For IC41 with bits 0x0201 this gives "*I24202" + "01" + "02" =
// "*I242020102".
std::string signalCommand(Chip chip, uint16_t bits) {
    return std::string("*I2") + address(chip) + "02" + hexByte(static_cast<uint8_t>(bits & 0xFF)) +
           hexByte(static_cast<uint8_t>(bits >> 8));
}

// "%02d" pads to at least two digits: 5 gives "*AT05" and 123 gives "*AT123". Sixteen bytes hold
// any int's digits and sign.
std::string attenuatorCommand(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return std::string("*AT") + digits;
}

// The hold is checked before anything goes out, so no exchange competes with a running update. A
// non-zero result from sendCommand is taken as acceptance.
bool send(DeviceLink& link, Messages& messages, const std::string& command) {
    if (link.held()) {
        messages.showMessage(kRefusedMessage);
        return false;
    }
    if (sendCommand(link, command) != 0) {
        return true;
    }
    // Only a status the MQ-418 answered is its refusal; without an answer the message keeps
    // saying it is not connected.
    if (link.lastFault() == LinkFault::None) {
        messages.showMessage(kRefusedMessage,
                             "The MQ-418 refused the test command " + command + ".");
    } else {
        messages.showMessage(kRefusedMessage);
    }
    return false;
}

}  // namespace mq::testmode
