// The Intel HEX firmware of the input-output interface: parseIntelHex checks every line before
// anything is sent and builds the memory image the update sends in 64-byte blocks, with the end
// address E that decides the last block; a refused file comes back with the line and the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mq {

// A HEX file is read through a line buffer of this many characters.
constexpr size_t kHexLineBuffer = 100;
// hexImage covers 0x00000..0x1FFFF; records fill it from 0x1000 on.
constexpr int64_t kImageSize = 0x20000;
constexpr int64_t kImageStart = 0x1000;

struct HexImage {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(kImageSize, 0);
    // The highest address a data record stored a byte at; -1 when none did. The update
    // compares it with E so that no stored byte is left out of the transfer.
    int64_t lastStored = -1;
    // The lowest address a data record stored a byte at; -1 when none did.
    int64_t firstStored = -1;
    // Bytes the data records stored in 0x1000..0x1FFFF, a byte written twice counted twice.
    int64_t bytesStored = 0;
    // A type-01 record ended the reading. Without one the file was cut short somewhere.
    bool endRecord = false;
    // Bytes of data records that do not lie wholly within 0x1000..0x1FFFF: they are not
    // written, and the user is told so before confirming.
    int64_t bytesOutside = 0;
    // The end address E: a record whose full address A exceeds E sets E to A + N. planBlocks()
    // decides the last block from it.
    int64_t end = 0;
};

// Why a file cannot update the interface.
struct HexRefusal {
    // The 1-based file line the reason is about; 0 when it is about the whole file.
    int line = 0;
    // For a line, what is wrong with it ("checksum 0x3C, expected 0x3D"); for the whole file,
    // what the file lacks, worded to follow its name ("has no end-of-file record: it may be
    // cut short").
    std::string reason;
};

// What parseIntelHex makes of a file: the image to send, or why there is none.
class HexParseResult {
  public:
    explicit HexParseResult(HexImage image) : value_(std::move(image)) {}
    explicit HexParseResult(HexRefusal refusal) : value_(std::move(refusal)) {}

    bool accepted() const { return std::holds_alternative<HexImage>(value_); }
    // The image of an accepted file; null for a refused one.
    const HexImage* image() const { return std::get_if<HexImage>(&value_); }
    // Why the file was refused; null for an accepted one.
    const HexRefusal* refusal() const { return std::get_if<HexRefusal>(&value_); }

  private:
    std::variant<HexImage, HexRefusal> value_;
};

// Reads a whole Intel HEX file from its bytes as the interface update takes it: in text mode
// (see TextFile), every line a record of type 00, 01 or 04 with a right checksum, lines after
// the end-of-file record included. The image is read up to the first type-01 record and must
// hold data for the interface's area. The first line that fails is the one refused.
HexParseResult parseIntelHex(std::string_view bytes);

}  // namespace mq
