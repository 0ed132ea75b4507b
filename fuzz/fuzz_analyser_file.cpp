// Any file given to Step 2: the S-record check must end with a verdict for every input, and a
// file it passes must be one whose every line the analyser can take; every line, complete or
// not, becomes a record of the fixed size with its "*SXS" head, read from within the line.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/AnalyserFile.h"
#include "formats/SRecordCheck.h"
#include "formats/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mq::TextFile file;
    file.setContent(std::string(reinterpret_cast<const char*>(data), size));
    const mq::SRecordCheck check = mq::checkSRecordFile(file);
    if (check.ok != check.reason.empty() || (check.ok && check.line != 0)) {
        std::abort();
    }
    const std::vector<uint8_t> blank = mq::newAnalyserRecord();
    std::string line;
    int records = 0;
    char lastType = 0;
    while (file.nextLine(line)) {
        if (line.empty()) {
            continue;
        }
        ++records;
        lastType = line[1];
        // A file that passed holds only whole records, each within the line buffer.
        if (check.ok && (!mq::sRecordLineProblem(line).empty() || file.lineContinues())) {
            std::abort();
        }
        std::vector<uint8_t> record = blank;
        const int length = mq::lineToRecord(line, record);
        // The record keeps its size and its "*SXS" head; the length is the line's.
        if (record.size() != blank.size() ||
            !std::equal(blank.begin(), blank.begin() + 4, record.begin()) ||
            length != static_cast<int>(line.size())) {
            std::abort();
        }
    }
    if (check.ok && (records != check.summary.records || check.summary.dataRecords == 0 ||
                     (lastType != '7' && lastType != '8' && lastType != '9'))) {
        std::abort();
    }
    return 0;
}
