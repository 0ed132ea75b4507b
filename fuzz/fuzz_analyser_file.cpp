// Any file given to Step 2: every line, complete or not, becomes a record of the fixed size
// with its "*SXS" head, read from within the line.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "FuzzFile.h"
#include "update/AnalyserFile.h"
#include "update/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mq::TextFile file;
    if (!file.Open(mq::fuzz::ScratchFile(data, size))) {
        return 0;
    }
    const std::vector<uint8_t> blank = mq::RegistreAnalitzador();
    std::string line;
    while (file.NextLine(line)) {
        std::vector<uint8_t> record = blank;
        const bool complete = mq::LineIsComplete(line);
        const int length = mq::LineToRecord(line, record);
        // The record keeps its size and its "*SXS" head; the length is the line's.
        if (record.size() != blank.size() ||
            !std::equal(blank.begin(), blank.begin() + 4, record.begin()) ||
            length != static_cast<int>(line.size())) {
            std::abort();
        }
        (void)complete;
    }
    file.Close();
    return 0;
}
