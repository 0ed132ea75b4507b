// Any .e82 file given to the service window's load: it is either applied within the two
// pages or refused with the pages untouched and a reason.
#include <cstdlib>
#include <string_view>

#include "service/E82Load.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    mq::PageBytes page0{};
    mq::PageBytes page1{};
    page0.fill(0x5A);
    std::string error;
    if (!mq::applyE82(text, page0, page1, error)) {
        for (uint8_t byte : page0) {
            if (byte != 0x5A) {
                std::abort();
            }
        }
        if (error.empty()) {
            std::abort();
        }
    }
    (void)mq::parseE82Value(text);
    return 0;
}
