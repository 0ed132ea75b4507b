// Version and serial-number reads.
#include "device/ConnectionInfo.h"

#include <algorithm>

#include "device/DeviceLink.h"
#include "device/HidReport.h"

namespace mq {

namespace {
constexpr size_t kSerialStart = 240;
constexpr size_t kSerialMax = 15;
constexpr int kBlocks = 8;
constexpr int kBlockSize = 32;
}  // namespace

std::string GetVersion(DeviceLink& link) {
    HidReport reply{};
    link.Exchange(CommandReport(op::kVersion), reply);
    return ReplyText(reply, kPayload);
}

bool ReadPage(DeviceLink& link, int page, std::array<uint8_t, 256>& bytes) {
    bytes.fill(0);
    for (int block = 0; block < kBlocks; ++block) {
        HidReport request = CommandReport(op::kReadBlock);
        request[3] = static_cast<uint8_t>(page);
        request[4] = static_cast<uint8_t>(block);
        HidReport reply{};
        // A block that got no answer within the time limit ends the page: the rest would each
        // wait out the limit too (seconds with the window frozen) and read as zeros anyway.
        if (!link.Exchange(request, reply)) {
            return false;
        }
        std::copy_n(reply.begin() + kPayload, kBlockSize, bytes.begin() + block * kBlockSize);
    }
    return true;
}

std::array<uint8_t, 256> ReadPage(DeviceLink& link, int page) {
    std::array<uint8_t, 256> bytes{};
    ReadPage(link, page, bytes);
    return bytes;
}

std::string SerialFromPage(const std::array<uint8_t, 256>& page) {
    std::string serial;
    for (size_t i = 0; i < kSerialMax && page[kSerialStart + i] != 0; ++i) {
        serial.push_back(static_cast<char>(page[kSerialStart + i]));
    }
    return serial;
}

std::string GetSerial(DeviceLink& link) {
    link.CercaDispositiu();
    return SerialFromPage(ReadPage(link, 0));
}

}  // namespace mq
