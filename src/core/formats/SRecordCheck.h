// The check an analyser file must pass before the analyser is erased: every non-empty line a
// well-formed Motorola S-record the analyser can read, and the file whole (data records, then a
// termination record). A refusal names the line and the reason; nothing is judged from a path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mq {

class TextFile;

// What a file that passed holds, for the user and for tools that describe a file.
struct SRecordSummary {
    int records = 0;        // non-empty lines, every one sent as a record
    int dataRecords = 0;    // S1, S2 and S3
    int64_t dataBytes = 0;  // bytes carried by the data records
    uint32_t lowest = 0;    // first address a data record writes
    uint32_t highest = 0;   // last address a data record writes
};

struct SRecordCheck {
    bool ok = false;
    int line = 0;        // 1-based file line the reason is about; 0 when it is about the file
    std::string reason;  // empty when ok
    SRecordSummary summary;
};

// Why one line (without its line end) is not a record the analyser can take, or the empty
// text when it is one. The analyser reads lower-case digits as 0, so only upper-case digits
// pass; the count must match the digits on the line and the checksum must be right.
std::string sRecordLineProblem(std::string_view line);

// Reads `file` from its start through TextFile::nextLine and checks every line and the whole; leaves it
// rewound. A line longer than TextFile::kMaxLine is refused (it would reach the analyser cut).
SRecordCheck checkSRecordFile(TextFile& file);

}  // namespace mq
