// The wavelength list of the LUMETRA-82 on the wire: a count byte and ten 16-bit values, low
// byte first. Read with opcode 24 (reply from byte 3), sent with opcode 25 (request from byte
// 3, no reply).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "protocol/HidReport.h"

namespace mq {

class DeviceLink;

constexpr int kWavelengthRows = 10;

// One exchange; the wavelengths the reply counts, at most ten. None when nothing answered:
// an instrument that is silent or gone has no list, not an empty one.
std::optional<std::vector<int>> receiveWavelengths(DeviceLink& link);

// A row's text as a wavelength: a whole number 0..65535, blanks around it allowed.
std::optional<int> wavelengthValue(const std::string& text);

// The send report. Rows without a value send 0 0. Byte 3 is the index of the last row that
// has a value, plus one (0 when none has), so a bad row before a good one still counts.
HidReport wavelengthReport(const std::array<std::optional<int>, kWavelengthRows>& rows);

void sendWavelengths(DeviceLink& link, const HidReport& report);

}  // namespace mq
