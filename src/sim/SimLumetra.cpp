// LUMETRA-82 reports of the simulated instrument. The wavelength list lives in page 1 bytes
// 0..20, the same layout the wire uses, so a send shows in the EEPROM and a page write in the
// next receive.
#include "SimLumetra.h"

#include <algorithm>

namespace mq::sim {

namespace {
constexpr size_t kListBytes = 21;
}  // namespace

bool SimLumetra::noPayload(const HidReport& report) {
    return std::all_of(report.begin() + kPayload, report.end(), [](uint8_t b) { return b == 0; });
}

bool SimLumetra::handle(const HidReport& report, Pages& pages, std::optional<HidReport>& reply) {
    reply.reset();
    switch (report[2]) {
        case op::kWriteBlock: {
            const int page = report[3];
            const int block = report[4];
            blockWrites.push_back({page, block});
            if (page <= kLastPage && block < 8) {
                auto found = pages.find(page);
                if (found == pages.end()) {
                    found = pages.emplace(page, std::array<uint8_t, 256>{}).first;
                }
                std::copy_n(report.begin() + 5, 32, found->second.begin() + 32 * block);
            }
            return true;
        }
        case op::kKey:
            keys.push_back(report[3]);
            return true;
        case op::kKeyHold:
            holds.push_back(report[3] != 0);
            return true;
        case op::kRecord:
            if (!noPayload(report)) {
                return false;
            }
            ++readingsAsked;
            reply.emplace();
            (*reply)[3] = temperature;
            (*reply)[4] = battery;
            return true;
        case op::kErase: {
            if (!noPayload(report)) {
                return false;
            }
            ++wavelengthReads;
            reply.emplace();
            reply->fill(0);
            const auto page = pages.find(1);
            if (page != pages.end()) {
                std::copy_n(page->second.begin(), kListBytes, reply->begin() + kPayload);
            }
            return true;
        }
        case op::kQuery: {
            // Query texts start with a printable character; a count byte is at most 10.
            if (report[3] > 10) {
                return false;
            }
            wavelengthSends.push_back(report);
            auto page = pages.find(1);
            if (page == pages.end()) {
                page = pages.emplace(1, std::array<uint8_t, 256>{}).first;
            }
            std::copy_n(report.begin() + kPayload, kListBytes, page->second.begin());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace mq::sim
