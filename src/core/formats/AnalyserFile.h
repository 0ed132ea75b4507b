// The analyser firmware file (.mq418): the name test, one line of the file turned into the
// analyser record newAnalyserRecord ("*SXS", kind, count, bytes), and the completeness test
// that keeps a truncated file from being sent after the analyser's memory was erased.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

// The record buffer: "*SXS", the kind character, the count and up to 54 bytes.
constexpr size_t kAnalyserRecordSize = 60;

// True when the last six characters of `path` are exactly ".mq418" (case-sensitive).
bool isAnalyserFileName(std::string_view path);

// A fresh record buffer whose first four bytes read "*SXS".
std::vector<uint8_t> newAnalyserRecord();

// Fills bytes 4 onwards of `record` from `line` (kind at position 1, count N at 2-3, N pairs
// from 4, each through HexValue, so lower-case letters count as 0) and returns the line's
// length L. The count is kept within the buffer; missing digits count as 0.
int lineToRecord(std::string_view line, std::vector<uint8_t>& record);

// True when `line` holds its record mark, kind and count and the 2 x N digits the count
// announces.
bool lineIsComplete(std::string_view line);

}  // namespace mq
