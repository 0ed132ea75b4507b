// The simulated interface's loader.
#include "SimLoader.h"

#include <algorithm>

namespace mq::sim {

namespace {
constexpr size_t kArgument = 7;  // mode flag, page number, or the first of 32 data bytes
constexpr size_t kHalf = 32;

uint32_t blockAddress(const HidReport& report) {
    // Bytes 2..5 hold the address low byte first: 00 10 00 00 gives 0x1000.
    return static_cast<uint32_t>(report[2]) | static_cast<uint32_t>(report[3]) << 8 |
           static_cast<uint32_t>(report[4]) << 16 | static_cast<uint32_t>(report[5]) << 24;
}
}  // namespace

bool SimLoader::handle(const HidReport& report) {
    const uint8_t command = report[1];
    if (command == loader::kMode) {
        // Mode 1 enters update mode even when already in it, and forgets earlier erases, so
        // writesToUnerased only counts erases from this update.
        if (report[kArgument] == 1) {
            updateMode_ = true;
            std::fill(erased_.begin(), erased_.end(), false);
            return true;
        }
        // Mode 0 counts as a completed update and restarts the interface only from update mode;
        // otherwise it is ignored.
        if (report[kArgument] == 0 && updateMode_) {
            updateMode_ = false;
            ++completed;
            return true;  // the new firmware starts
        }
        ++ignored;
        return false;
    }
    if (!updateMode_) {
        ++ignored;
        return false;
    }
    if (command == loader::kErase) {
        const size_t page = report[kArgument];
        // Pages 0..3 (below 0x1000) and 127 are refused. Page 5 clears bytes 5120..6143.
        if (page < 4 || page > 126) {
            ++ignored;
            return false;
        }
        std::fill_n(flash.begin() + static_cast<long>(page * kPageSize), kPageSize, kErased);
        erased_[page] = true;
        erasedPages.push_back(static_cast<int>(page));
        return false;
    }
    const uint32_t address = blockAddress(report);
    // Only first halves are recorded in blocks; any other loader command is written as the second
    // half, at address + 32.
    if (command == loader::kFirstHalf) {
        if (writeHalf(address, report)) {
            blocks.push_back(address);
        }
    } else {
        writeHalf(address + kHalf, report);
    }
    return false;
}

bool SimLoader::writeHalf(uint32_t address, const HidReport& report) {
    // Example: an address of 0x1FFF0 ends past 0x20000, so the half is ignored.
    if (address < 0x1000 || address + kHalf > kFlashSize) {
        ++ignored;
        return false;
    }
    // A write into an unerased page still happens; it is only counted.
    if (!erased_[address / kPageSize]) {
        ++writesToUnerased;
    }
    std::copy_n(report.begin() + kArgument, kHalf, flash.begin() + address);
    return true;
}

}  // namespace mq::sim
