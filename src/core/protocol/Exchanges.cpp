// Framing and status handling of the text-command exchanges.
#include "protocol/Exchanges.h"

#include <algorithm>

#include "protocol/DeviceLink.h"
#include "protocol/HidReport.h"

namespace mq {

namespace {
constexpr size_t kMaxRecordCount = 54;

uint8_t statusOf(DeviceLink& link, const HidReport& request) {
    HidReport reply{};
    link.exchange(request, reply);
    return reply[kStatusByte];
}
}  // namespace

uint8_t sendCommand(DeviceLink& link, std::string_view text) {
    if (!link.reopen()) {
        return 0;
    }
    return statusOf(link, textReport(op::kCommand, text));
}

uint8_t sendRecord(DeviceLink& link, const std::vector<uint8_t>& record) {
    HidReport request = commandReport(op::kRecord);
    const size_t count = record.size() > 5 ? std::min<size_t>(record[5], kMaxRecordCount) : 0;
    // A record shorter than its count announces is sent as far as it goes; the missing bytes
    // stay zero and the instrument's checksum test refuses it.
    const size_t length = std::min(record.size(), count + 6);
    std::copy_n(record.begin(), length, request.begin() + kPayload);
    request[kPayload + count + 6] = 13;
    request[kPayload + count + 7] = 0;
    const uint8_t status = statusOf(link, request);
    return status >= 1 && status <= 3 ? status : 0;
}

uint8_t eraseSector(DeviceLink& link, int number) {
    HidReport request = commandReport(op::kErase);
    const char text[] = {'*', 'F', 'E', static_cast<char>('0' + number), 13, 0};
    std::copy(std::begin(text), std::end(text), request.begin() + kPayload);
    return statusOf(link, request);
}

std::string sendQuery(DeviceLink& link, std::string_view text) {
    HidReport reply{};
    if (!link.exchange(textReport(op::kQuery, text), reply)) {
        return {};
    }
    return replyText(reply, kQueryReplyText);
}

}  // namespace mq
