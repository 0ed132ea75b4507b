// The simulated analyser's answers.
#include "SimAnalyser.h"

#include <algorithm>
#include <cstring>

namespace mq::sim {

namespace {
// Four marker bytes, one kind digit and one count byte. The `count` bytes after them end with the
// checksum.
constexpr size_t kHeader = 6;  // "*SXS", kind, count

// An S-record's checksum is the ones' complement of the low byte of the sum of the count and
// every following byte up to it, so count + bytes + checksum sum to 0xFF.
bool checksumHolds(const uint8_t* record, size_t count) {
    // Example: count 3 with bytes 0x10, 0x20, 0xCC. 3 + 0x10 + 0x20 + 0xCC = 0xFF, so the record
    // holds.
    unsigned sum = count;
    for (size_t i = 0; i < count; ++i) {
        sum += record[kHeader + i];
    }
    return (sum & 0xFF) == 0xFF;
}
}  // namespace

// Update mode clears the erased sectors, so each update must erase again. A restart outside update
// mode is refused with 0. Any unrecognised text is acknowledged with 1.
uint8_t SimAnalyser::command(const std::string& text, bool& restart) {
    restart = false;
    if (text == kUpdateMode) {
        updating_ = true;
        erased.clear();
        return 1;
    }
    if (text == kRestart) {
        if (!updating_) {
            return 0;
        }
        updating_ = false;
        ++restarts;
        restart = true;
        return 1;
    }
    if (text == kCorrection) {
        corrected = true;
        return 1;
    }
    return 1;
}

// Only sectors 2 to 7 are accepted. The set ignores repeats, so `record` needs all six erased.
uint8_t SimAnalyser::erase(int sector) {
    if (!updating_ || sector < 2 || sector > 7) {
        return 0;
    }
    erased.insert(sector);
    return 1;
}

uint8_t SimAnalyser::record(const uint8_t* record, size_t length) {
    // Refusals are keyed by the index the next accepted record would get, so a retry meets the
    // same entry until `times` runs out.
    const auto refusal = refusals_.find(accepted.size());
    if (refusal != refusals_.end() && refusal->second.times > 0) {
        --refusal->second.times;
        return refusal->second.status;
    }
    if (!updating_ || erased.size() != 6 || length < kHeader ||
        std::memcmp(record, "*SXS", 4) != 0 || record[4] < '0' || record[4] > '9') {
        return badRecordStatus;
    }
    const size_t count = record[5];
    // Length must equal header plus count exactly; a count of 0 is refused.
    if (count == 0 || length != kHeader + count || !checksumHolds(record, count)) {
        return badRecordStatus;
    }
    accepted.emplace_back(record, record + length);
    return 1;
}

std::string SimAnalyser::query(const std::string& text) const {
    if (text == kCorrectionQuery) {
        return corrected ? kCorrected : kNotCorrected;
    }
    return {};
}

void SimAnalyser::setClock(const HidReport& report) {
    std::copy_n(report.begin() + kPayload, clock.size(), clock.begin());
    ++clockSets;
}

// Replaces any earlier refusal set for the same index.
void SimAnalyser::refuseRecord(size_t index, int times, uint8_t status) {
    refusals_[index] = {times, status};
}

}  // namespace mq::sim
