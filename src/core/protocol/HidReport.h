// The 65-byte report every exchange with the instrument is made of, the program-wide opcode
// table and the framing of command reports (byte 1 = 3, byte 2 = opcode, payload from byte 3).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mq {

constexpr size_t kReportSize = 65;
using HidReport = std::array<uint8_t, kReportSize>;

// Byte 1 of a command report; loader reports carry their command there instead.
constexpr uint8_t kCommandReport = 3;

// Opcodes of command reports (byte 2).
namespace op {
constexpr uint8_t kVersion = 20;     // reply: version text from byte 3
constexpr uint8_t kKeyHold = 21;     // byte 3: 1 pressed, 0 released; no reply
constexpr uint8_t kCommand = 22;     // text command; reply byte 3 status
constexpr uint8_t kRecord = 23;      // firmware record (status) or readings (no payload)
constexpr uint8_t kErase = 24;       // "*FE" n (status) or wavelength receive (no payload)
constexpr uint8_t kQuery = 25;       // query text (reply text from byte 5) or wavelength send
constexpr uint8_t kKey = 32;         // byte 3: key code; no reply
constexpr uint8_t kReadBlock = 33;   // byte 3 page, byte 4 block; reply bytes 3..34
constexpr uint8_t kWriteBlock = 34;  // byte 3 page, byte 4 block, bytes 5..36 data; no reply
constexpr uint8_t kClock = 35;       // bytes 3..8 year byte, month, day, h, m, s; no reply
}  // namespace op

// Loader commands (byte 1) of the interface update.
namespace loader {
constexpr uint8_t kErase = 4;
constexpr uint8_t kFirstHalf = 5;
constexpr uint8_t kSecondHalf = 6;
constexpr uint8_t kMode = 8;
}  // namespace loader

// Byte offsets shared by the framing and its readers.
constexpr size_t kStatusByte = 3;
constexpr size_t kPayload = 3;
constexpr size_t kQueryReplyText = 5;
constexpr size_t kMaxCommandText = 60;

// A zeroed command report with byte 1 = 3 and the opcode in byte 2.
HidReport commandReport(uint8_t opcode);

// A command report carrying `text`, then 13, then 0, from byte 3. texts longer than 60
// characters are cut there so the terminator always fits.
HidReport textReport(uint8_t opcode, std::string_view text);

// The text that starts at `from` and ends before the first zero byte or at the report's end.
std::string replyText(const HidReport& reply, size_t from);

}  // namespace mq
