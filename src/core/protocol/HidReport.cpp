// Framing of command reports.
#include "protocol/HidReport.h"

#include <algorithm>

namespace mq {

// Frames command reports and reads reply text: textReport builds on commandReport's zeroed frame,
// and replyText stops at the first zero byte.
HidReport commandReport(uint8_t opcode) {
    HidReport report{};
    report[1] = kCommandReport;
    report[2] = opcode;
    return report;
}

HidReport textReport(uint8_t opcode, std::string_view text) {
    HidReport report = commandReport(opcode);
    const size_t length = std::min(text.size(), kMaxCommandText);
    std::copy_n(text.begin(), length, report.begin() + kPayload);
    // At the 60-character cap, 13 lands on byte 63 and the zero on byte 64, the report's last.
    report[kPayload + length] = 13;
    report[kPayload + length + 1] = 0;
    return report;
}

std::string replyText(const HidReport& reply, size_t from) {
    std::string text;
    for (size_t i = from; i < reply.size() && reply[i] != 0; ++i) {
        text.push_back(static_cast<char>(reply[i]));
    }
    return text;
}

}  // namespace mq
