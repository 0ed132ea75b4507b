// The page write, block by block.
#include "service/EepromPages.h"

#include <algorithm>

#include "protocol/DeviceLink.h"
#include "protocol/HidReport.h"

namespace mq {

// Each block goes out as its own write report, with the page and block numbers in bytes 3 and 4
// and the 32 data bytes from byte 5. Only the last write's count is returned, so a short earlier
// report does not show in it.
int writePage(DeviceLink& link, int page, const PageBytes& bytes) {
    constexpr size_t kData = 5;
    int taken = 0;
    for (int block = 0; block < eeprom::kBlocks; ++block) {
        HidReport request = commandReport(op::kWriteBlock);
        request[3] = static_cast<uint8_t>(page);
        request[4] = static_cast<uint8_t>(block);
        std::copy_n(bytes.begin() + block * eeprom::kBlockSize, eeprom::kBlockSize,
                    request.begin() + kData);
        taken = link.write(request);
    }
    return taken;
}

}  // namespace mq
