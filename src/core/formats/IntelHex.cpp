// Intel HEX check and image. Every field is read at its fixed position through HexValue, and
// a position past the end of the line reads as zero, so no line is ever read beyond its end.
#include "formats/IntelHex.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "formats/HexValue.h"
#include "formats/RefusalText.h"
#include "formats/TextFile.h"

namespace mq {

namespace {

constexpr size_t kFixedPart = 11;  // ":" NN AAAA TT CC
constexpr int kData = 0;
constexpr int kEndOfFile = 1;
constexpr int kExtendedLinear = 4;

// The `n`-digit value at `position`; digits beyond the line count as 0.
int32_t field(std::string_view line, size_t position, int n) {
    return hexValue(position < line.size() ? line.substr(position) : std::string_view(), n);
}

// The two-digit value at `position`, as field(line, position, 2) reads it, without the loop:
// it runs for every byte of every record.
int byteAt(std::string_view line, size_t position) {
    const auto digit = [&](size_t at) {
        return at < line.size() ? hexdigits::kValues[static_cast<unsigned char>(line[at])] : 0;
    };
    return digit(position) << 4 | digit(position + 1);
}

bool isDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Why one piece of a line (its line feed removed) is refused, or the empty text when it is
// taken. Whether it is taken does not depend on the reasons: digits are read through HexValue,
// so a stray character that adds nothing to the sum passes. Only for a refused piece are the
// reasons weighed, the one the user can act on first.
std::string recordProblem(std::string_view line) {
    if (line.empty()) {
        return "it is empty";
    }
    if (line[0] != ':') {
        return "it does not begin with ':'";
    }
    if (line.size() < kFixedPart) {
        return "it is shorter than a record";
    }
    const int type = field(line, 7, 2);
    const bool typeTaken = type == kData || type == kEndOfFile || type == kExtendedLinear;
    // Every pair from position 1 while the pair starts inside the line: count, address,
    // type, data and checksum. A lone last digit is the high digit of its byte.
    int sum = 0;
    for (size_t pair = 1; pair < line.size(); pair += 2) {
        sum += byteAt(line, pair);
    }
    if (typeTaken && sum % 256 == 0) {
        return {};
    }
    for (size_t i = 1; i < line.size(); ++i) {
        if (!isDigit(line[i])) {
            return characterText(line[i]) + " at column " + std::to_string(i + 1) +
                   " is not an upper-case hexadecimal digit";
        }
    }
    if (!typeTaken) {
        return "record type " + std::string(line.substr(7, 2)) + " is not supported";
    }
    if (line.size() % 2 == 0) {
        return "it has an odd number of digits after ':'";
    }
    const auto found = static_cast<unsigned>(field(line, line.size() - 2, 2));
    const unsigned expected = (0x100u - ((static_cast<unsigned>(sum) - found) & 0xFFu)) & 0xFFu;
    return "checksum " + hexByteText(found) + ", expected " + hexByteText(expected);
}

// Builds the image from the records up to the first type-01 record, as the update sends it.
class ImageBuilder {
  public:
    // Takes one record that passed recordProblem; false once the end-of-file record is read.
    bool take(std::string_view line) {
        const int64_t count = field(line, 1, 2);
        const int type = field(line, 7, 2);
        const int64_t address = field(line, 3, 4) + upper_ * 65536;
        if (address > image_.end) {
            image_.end = address + count;
        }
        if (type == kData) {
            store(line, address, count);
        } else if (type == kExtendedLinear) {
            upper_ = field(line, 9, 4);
        } else if (type == kEndOfFile) {
            image_.endRecord = true;
            return false;
        }
        return true;
    }
    HexImage& image() { return image_; }

  private:
    // Data digits the line does not hold count as 0; a record reaching outside
    // 0x1000..0x1FFFF is left out whole.
    void store(std::string_view line, int64_t address, int64_t count) {
        if (address < kImageStart || address + count > kImageSize) {
            image_.bytesOutside += count;
            return;
        }
        for (int64_t i = 0; i < count; ++i) {
            image_.bytes[static_cast<size_t>(address + i)] =
                static_cast<uint8_t>(byteAt(line, static_cast<size_t>(9 + 2 * i)));
        }
        if (count > 0) {
            image_.lastStored = std::max(image_.lastStored, address + count - 1);
            image_.firstStored =
                image_.firstStored < 0 ? address : std::min(image_.firstStored, address);
            image_.bytesStored += count;
        }
    }

    HexImage image_;
    int64_t upper_ = 0;
};

HexParseResult refuse(int line, std::string reason) {
    return HexParseResult(HexRefusal{line, std::move(reason)});
}

}  // namespace

HexParseResult parseIntelHex(std::string_view bytes) {
    // The buffer holds a line, its line feed and the terminating zero.
    static_assert(kHexLineBuffer == TextFile::kMaxLine + 2);
    TextFile text;
    text.setContent(bytes);
    ImageBuilder builder;
    bool reading = true;
    int previousLine = 0;
    std::string piece;
    while (text.nextPiece(piece, kHexLineBuffer)) {
        const int number = text.lineNumber();
        const bool firstPiece = number != previousLine;
        previousLine = number;
        // Each piece of a line cut by the buffer is judged as a record of its own, so such a
        // line passes only when every piece happens to be one.
        const bool cut = text.lineContinues() || !firstPiece;
        std::string_view line(piece);
        if (!line.empty() && line.back() == '\n') {
            line.remove_suffix(1);
        }
        std::string problem = recordProblem(line);
        if (!problem.empty()) {
            // A cut line is refused for its length, unless its first characters already show
            // it is no record at all.
            if (cut && !(firstPiece && line[0] != ':')) {
                problem = "it is longer than " + std::to_string(TextFile::kMaxLine) + " characters";
            }
            return refuse(number, std::move(problem));
        }
        if (reading) {
            reading = builder.take(line);
        }
    }
    // A copy cut short, or one with nothing for the interface's area, would leave the
    // interface erased with a partial or empty image.
    const HexImage& image = builder.image();
    if (!image.endRecord) {
        return refuse(0, "has no end-of-file record: it may be cut short");
    }
    if (image.lastStored < 0) {
        return refuse(0, "holds no data for the interface");
    }
    return HexParseResult(std::move(builder.image()));
}

}  // namespace mq
