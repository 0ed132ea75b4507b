// Any file given to Step 1: the checksum check and, for a file it passes, the image and the
// block plan built from it never read or write outside their buffers.
#include <cstdlib>

#include "FuzzFile.h"
#include "formats/IntelHex.h"
#include "formats/TextFile.h"
#include "update/InterfaceLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mq::TextFile file;
    if (!file.Open(mq::fuzz::ScratchFile(data, size))) {
        return 0;
    }
    if (mq::ProvaCheckSum(file)) {
        file.Rewind();
        mq::HexImage image;
        const int64_t end = mq::CarregaImatge(file, image);
        const mq::BlockPlan plan = mq::PlanBlocks(end, image.lastStored);
        // The image keeps its size and the last address the blocks cover lies inside it, and
        // with E past the image no block goes beyond the stored data.
        if (image.bytes.size() != static_cast<size_t>(mq::kImageSize) ||
            plan.last >= mq::kImageSize || plan.blocks < 1 ||
            (end >= mq::kImageSize && plan.last > image.lastStored)) {
            std::abort();
        }
    }
    file.Close();
    return 0;
}
