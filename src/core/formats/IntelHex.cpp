// Intel HEX check and image. Every field is read at its fixed position through HexValue, and
// a position past the end of the line reads as zero, so no line is ever read beyond its end.
#include "formats/IntelHex.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "formats/HexValue.h"
#include "formats/TextFile.h"

namespace mq {

namespace {

constexpr size_t kFixedPart = 11;  // ":" NN AAAA TT CC
constexpr int kData = 0;
constexpr int kEndOfFile = 1;
constexpr int kExtendedLinear = 4;

// The `n`-digit value at `position`; digits beyond the line count as 0.
int32_t Field(std::string_view line, size_t position, int n) {
    return HexValue(position < line.size() ? line.substr(position) : std::string_view(), n);
}

}  // namespace

bool ProvaCheckSum(TextFile& file) {
    std::string piece;
    while (file.NextPiece(piece, kHexLineBuffer)) {
        std::string_view line(piece);
        if (!line.empty() && line.back() == '\n') {
            line.remove_suffix(1);
        }
        if (line.empty() || line[0] != ':') {
            return false;
        }
        if (line.size() < kFixedPart) {
            return false;
        }
        const int type = Field(line, 7, 2);
        if (type != kData && type != kEndOfFile && type != kExtendedLinear) {
            return false;
        }
        // Every pair from position 1 while the pair starts inside the line: count, address,
        // type, data and checksum. A lone last digit is the high digit of its byte.
        int sum = 0;
        for (size_t pair = 1; pair < line.size(); pair += 2) {
            sum += Field(line, pair, 2);
        }
        if (sum % 256 != 0) {
            return false;
        }
    }
    return true;
}

int64_t CarregaImatge(TextFile& file, HexImage& image) {
    std::fill(image.bytes.begin(), image.bytes.end(), 0);
    image.lastStored = -1;
    image.endRecord = false;
    image.bytesOutside = 0;
    int64_t upper = 0;
    int64_t end = 0;
    std::string piece;
    while (file.NextPiece(piece, kHexLineBuffer)) {
        const std::string_view line(piece);  // the LF stays; only fixed positions are read
        const int64_t count = Field(line, 1, 2);
        const int type = Field(line, 7, 2);
        const int64_t address = Field(line, 3, 4) + upper * 65536;
        if (address > end) {
            end = address + count;
        }
        if (type == kData) {
            if (address >= kImageStart && address + count <= kImageSize) {
                for (int64_t i = 0; i < count; ++i) {
                    image.bytes[static_cast<size_t>(address + i)] =
                        static_cast<uint8_t>(Field(line, static_cast<size_t>(9 + 2 * i), 2));
                }
                if (count > 0) {
                    image.lastStored = std::max(image.lastStored, address + count - 1);
                }
            } else {
                image.bytesOutside += count;
            }
        } else if (type == kExtendedLinear) {
            upper = Field(line, 9, 4);
        } else if (type == kEndOfFile) {
            image.endRecord = true;
            return end;
        }
    }
    return end;
}

HexContent CheckContent(const HexImage& image) {
    if (!image.endRecord) {
        return HexContent::NoEndRecord;
    }
    return image.lastStored >= 0 ? HexContent::Firmware : HexContent::NoData;
}

}  // namespace mq
