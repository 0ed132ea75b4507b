// How the firmware file checks write what they found in a refusal the user reads: a byte as
// "0x3C", a character as "'g'" or, when it cannot be printed, as "byte 0x00".
#pragma once

#include <string>

namespace mq {

// "0x" and two upper-case hex digits of the low byte of `value`.
std::string hexByteText(unsigned value);

// A character as the user can read it in a message: printable ASCII in quotes, else its byte.
std::string characterText(char c);

struct HexRefusal;
struct SRecordCheck;

// Why an Intel HEX file `name` is refused: "Line 7 of NAME is not an Intel HEX record the
// interface can take: REASON", or "NAME REASON" for the whole file. No full stop.
std::string hexRefusalText(const HexRefusal& refusal, const std::string& name);

// Why an analyser file `path` is refused: "Line 7 of PATH is not a valid S-record: REASON", or
// "PATH REASON" for the whole file. No full stop.
std::string sRecordRefusalText(const SRecordCheck& check, const std::string& path);

}  // namespace mq
