// Analyser firmware file lines and records.
#include "formats/AnalyserFile.h"

#include <algorithm>

#include "formats/HexValue.h"
#include "util/EndsWith.h"

namespace mq {

namespace {
constexpr std::string_view kExtension = ".mq418";
constexpr size_t kLineHeader = 4;  // record mark, kind, two count digits
constexpr size_t kRecordHeader = 6;
// Bytes left after the six header bytes ("*SXS", kind, count): 60 - 6 = 54, the most data bytes a
// record can carry.
constexpr size_t kMaxCount = kAnalyserRecordSize - kRecordHeader;

// Reads the count digits at positions 2 and 3; a line shorter than two characters is read from its
// end, so its count is 0.
size_t countOf(std::string_view line) {
    return static_cast<size_t>(hexValue(line.substr(std::min<size_t>(2, line.size())), 2));
}
}  // namespace

bool isAnalyserFileName(std::string_view path) {
    return endsWith(path, kExtension);
}

std::vector<uint8_t> newAnalyserRecord() {
    std::vector<uint8_t> record(kAnalyserRecordSize, 0);
    std::copy_n("*SXS", 4, record.begin());
    return record;
}

int lineToRecord(std::string_view line, std::vector<uint8_t>& record) {
    record.resize(kAnalyserRecordSize);
    record[4] = line.size() > 1 ? static_cast<uint8_t>(line[1]) : 0;
    // Clamping to 54 keeps the last write, record[5 + 54], at index 59, inside the 60-byte buffer.
    const size_t count = std::min(countOf(line), kMaxCount);
    record[5] = static_cast<uint8_t>(count);
    for (size_t k = 1; k <= count; ++k) {
        // Pair k starts at 2 + 2k, so the first data pair is at 4, right after the count; a pair
        // that starts past the end reads as 0.
        const size_t at = 2 + 2 * k;
        const std::string_view pair = at < line.size() ? line.substr(at, 2) : std::string_view();
        record[5 + k] = static_cast<uint8_t>(hexValue(pair, 2));
    }
    return static_cast<int>(line.size());
}

bool lineIsComplete(std::string_view line) {
    // Example: a count of "03" needs 4 + 6 = 10 characters.
    return line.size() >= kLineHeader && line.size() >= kLineHeader + 2 * countOf(line);
}

}  // namespace mq
