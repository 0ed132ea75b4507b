// Line-by-line S-record checks with reasons that say what is wrong and where.
#include "formats/SRecordCheck.h"

#include <algorithm>
#include <cstdio>

#include "formats/RefusalText.h"
#include "formats/TextFile.h"

namespace mq {

namespace {

// Address bytes of each record type S0..S9; 0 where the type carries none we know (S4).
constexpr int kAddressBytes[10] = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};

// Unlike hexValue, this returns -1 for any character that is not 0-9 or A-F, so characterProblem
// can point at a lower-case or stray character instead of reading it as 0.
int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// There is no bounds check. Callers pass only lines that characterProblem accepted, at positions
// with two characters left, so both digits are valid and the result is 0 to 255.
int byte(std::string_view line, size_t at) {
    return digitValue(line[at]) * 16 + digitValue(line[at + 1]);
}

bool isData(char type) {
    return type == '1' || type == '2' || type == '3';
}

bool isTermination(char type) {
    return type == '7' || type == '8' || type == '9';
}

}  // namespace

namespace {

// What is wrong with the characters themselves, whatever the line's length.
std::string characterProblem(std::string_view line) {
    if (line.empty()) {
        return "it is empty";
    }
    if (line[0] != 'S') {
        return "it does not begin with 'S'";
    }
    // The type digit is checked here so that kAddressBytes can later be indexed by line[1] - '0'
    // within 0 to 9.
    if (line.size() < 2 || line[1] < '0' || line[1] > '9') {
        return line.size() < 2
                   ? std::string("it ends after the 'S'")
                   : characterText(line[1]) + " after the 'S' is not a record type (0 to 9)";
    }
    // Every character from column 3 on must be a digit, whether count, address, data or checksum;
    // an odd number of digits passes here and is caught by the count test.
    for (size_t i = 2; i < line.size(); ++i) {
        if (digitValue(line[i]) < 0) {
            return characterText(line[i]) + " at column " + std::to_string(i + 1) +
                   " is not an upper-case hexadecimal digit";
        }
    }
    return {};
}

}  // namespace

std::string sRecordLineProblem(std::string_view line) {
    std::string problem = characterProblem(line);
    if (!problem.empty()) {
        return problem;
    }
    // The line needs 'S', the type and two count digits.
    if (line.size() < 4) {
        return "it ends before its count";
    }
    const int count = byte(line, 2);
    // Example: an S1 line with count 0x13 needs 38 digits after the count, so 42 characters in
    // all.
    const size_t digits = line.size() - 4;
    if (digits != static_cast<size_t>(2 * count)) {
        return "its count " + hexByteText(count) + " announces " + std::to_string(2 * count) +
               " digits after it, the line holds " + std::to_string(digits);
    }
    const int type = line[1] - '0';
    // S4 has 0 address bytes in the table, so it is refused before its count is weighed.
    if (kAddressBytes[type] == 0) {
        return "record type S4 is not used in firmware files";
    }
    // The count covers the address bytes and the checksum byte, so an S1 record with 2 address
    // bytes needs a count of at least 3.
    if (count < kAddressBytes[type] + 1) {
        return "its count " + hexByteText(count) +
               " is too small for the address and checksum of an S" + std::to_string(type) +
               " record";
    }
    // The sum takes the count, address and data pairs and stops before the last pair, the
    // checksum; the expected checksum is the ones' complement of the sum's low byte.
    unsigned sum = 0;
    for (size_t at = 2; at + 2 < line.size(); at += 2) {
        sum += static_cast<unsigned>(byte(line, at));
    }
    const unsigned expected = ~sum & 0xFFu;
    const auto found = static_cast<unsigned>(byte(line, line.size() - 2));
    if (found != expected) {
        return "checksum " + hexByteText(found) + ", expected " + hexByteText(expected);
    }
    return {};
}

SRecordCheck checkSRecordFile(TextFile& file) {
    SRecordCheck check;
    SRecordSummary& summary = check.summary;
    int terminationLine = 0;
    bool anyData = false;
    std::string line;
    file.rewind();
    // Each refusal rewinds the file as well, so every return leaves it rewound.
    auto refuse = [&](int at, std::string reason) {
        check.line = at;
        check.reason = std::move(reason);
        file.rewind();
        return check;
    };
    while (file.nextLine(line)) {
        // Empty lines are skipped and not counted as records, but their line numbers still
        // advance.
        if (line.empty()) {
            continue;
        }
        const int number = file.lineNumber();
        // A line that goes on past the buffer is refused for its length, unless its first
        // characters already show it is no record at all.
        std::string problem = characterProblem(line);
        // The length is blamed only when the characters pass. A cut line whose characters already
        // fail keeps that reason instead.
        if (problem.empty() && file.lineContinues()) {
            problem = "it is longer than " + std::to_string(TextFile::kMaxLine) + " characters";
        }
        if (problem.empty()) {
            problem = sRecordLineProblem(line);
        }
        if (!problem.empty()) {
            return refuse(number, std::move(problem));
        }
        // Any record after a termination record is refused, including a second termination record.
        // The test comes after the line's own checks, so a malformed line there gets its own
        // reason.
        if (terminationLine != 0) {
            return refuse(number, "a record follows the termination record of line " +
                                      std::to_string(terminationLine));
        }
        ++summary.records;
        const char type = line[1];
        if (isData(type)) {
            // Address bytes are read most significant first: the S2 digits "123456" give 0x123456.
            const int addressBytes = kAddressBytes[type - '0'];
            uint32_t address = 0;
            for (int i = 0; i < addressBytes; ++i) {
                address = address << 8 | static_cast<uint32_t>(byte(line, 4 + 2 * i));
            }
            // Data bytes are the count less the address and checksum bytes: an S1 record with
            // count 0x13 carries 19 - 2 - 1 = 16.
            const int bytes = byte(line, 2) - addressBytes - 1;
            // A data record without data bytes still counts as a data record but leaves the range
            // alone. The first record with bytes sets both ends, since lowest and highest start at
            // 0.
            if (bytes > 0) {
                const uint32_t last = address + static_cast<uint32_t>(bytes - 1);
                summary.lowest = anyData ? std::min(summary.lowest, address) : address;
                summary.highest = anyData ? std::max(summary.highest, last) : last;
                anyData = true;
            }
            ++summary.dataRecords;
            summary.dataBytes += bytes;
        } else if (isTermination(type)) {
            terminationLine = number;
        }
    }
    // The file is rewound before the whole-file checks, so an accepted file is also left at its
    // start.
    file.rewind();
    // These whole-file reasons are tested in this order, so a file of only empty lines gets "holds
    // no records" rather than the data-record reason.
    if (summary.records == 0) {
        return refuse(0, "holds no records");
    }
    if (summary.dataRecords == 0) {
        return refuse(0, "holds no data record (S1, S2 or S3)");
    }
    if (terminationLine == 0) {
        return refuse(0,
                      "has no termination record (S7, S8 or S9) after its data: it may be "
                      "cut short");
    }
    check.ok = true;
    return check;
}

}  // namespace mq
