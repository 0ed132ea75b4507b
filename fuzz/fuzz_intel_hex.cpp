// Any file given to Step 1: the parser ends with a verdict for every input, a refusal names a
// line of the file (or the whole file) and a reason, and for a file it takes, the image and the
// block plan built from it never read or write outside their buffers.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "formats/IntelHex.h"
#include "update/InterfaceLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const mq::HexParseResult parsed = mq::parseIntelHex(bytes);
    if (const mq::HexRefusal* refusal = parsed.refusal()) {
        const auto lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
        if (refusal->reason.empty() || refusal->line < 0 || refusal->line > lines) {
            std::abort();
        }
        return 0;
    }
    const mq::HexImage& image = *parsed.image();
    const mq::BlockPlan plan = mq::planBlocks(image.end, image.lastStored);
    // A file taken is whole and holds data for the interface; the image keeps its size and
    // the last address the blocks cover lies inside it, and with E past the image no block
    // goes beyond the stored data.
    if (!image.endRecord || image.lastStored < mq::kImageStart ||
        image.bytes.size() != static_cast<size_t>(mq::kImageSize) || plan.last >= mq::kImageSize ||
        plan.blocks < 1 || (image.end >= mq::kImageSize && plan.last > image.lastStored)) {
        std::abort();
    }
    return 0;
}
