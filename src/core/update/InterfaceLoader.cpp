// Loader reports and the block plan of the interface update.
#include "update/InterfaceLoader.h"

#include <algorithm>

#include "formats/IntelHex.h"
#include "protocol/DeviceLink.h"

namespace mq {

namespace {
constexpr size_t kAddress = 2;   // bytes 2..5, little-endian
constexpr size_t kArgument = 7;  // mode flag, page, or the first of 32 data bytes
constexpr int64_t kHalf = 32;
constexpr int64_t kFirstBlockAfter = kImageStart + kBlockSize;

// The start of the block that holds `address`; -1 below the image area.
int64_t blockOf(int64_t address) {
    if (address < kImageStart) {
        return -1;
    }
    return kImageStart + (address - kImageStart) / kBlockSize * kBlockSize;
}
}  // namespace

bool LoaderReports::send(uint8_t command) {
    buffer_[0] = 0;
    buffer_[1] = command;
    return link_.write(buffer_) == static_cast<int>(buffer_.size());
}

bool LoaderReports::mode(uint8_t flag) {
    buffer_[kArgument] = flag;
    return send(loader::kMode);
}

bool LoaderReports::erase(int page) {
    buffer_[kArgument] = static_cast<uint8_t>(page);
    return send(loader::kErase);
}

bool LoaderReports::block(const HexImage& image, int64_t address) {
    for (size_t i = 0; i < 4; ++i) {
        buffer_[kAddress + i] = static_cast<uint8_t>(address >> (8 * i));
    }
    const auto from = image.bytes.begin() + address;
    std::copy_n(from, kHalf, buffer_.begin() + kArgument);
    if (!send(loader::kFirstHalf)) {
        return false;
    }
    std::copy_n(from + kHalf, kHalf, buffer_.begin() + kArgument);
    return send(loader::kSecondHalf);
}

BlockPlan planBlocks(int64_t end, int64_t lastStored) {
    BlockPlan plan;
    plan.last = end;
    if (end >= kImageSize) {
        // Past the image E says nothing about what to send: the blocks stop at the last stored
        // byte, and none goes into the flash beyond it, which the update does not erase.
        plan.last = lastStored;
    } else if (blockOf(lastStored) > blockOf(end)) {
        plan.last = lastStored;
    }
    plan.barMaximum = plan.last > kImageStart ? static_cast<int>(plan.last - kImageStart)
                                              : static_cast<int>(kBlockSize);
    plan.blocks = plan.last >= kFirstBlockAfter
                      ? static_cast<int>((plan.last - kFirstBlockAfter) / kBlockSize) + 2
                      : 1;
    return plan;
}

int loaderReportCount(const BlockPlan& plan) {
    constexpr int kModeReports = 2;
    constexpr int kReportsPerBlock = 2;
    return kModeReports + (kLastErasePage - kFirstErasePage + 1) + kReportsPerBlock * plan.blocks;
}

}  // namespace mq
