// A table lookup rather than formatted output: the trace writes this for every byte of every
// report.
#include "protocol/HexDigits.h"

namespace mq {

std::string hexByte(uint8_t value) {
    static const char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

}  // namespace mq
