// Windows' named pipes live in their own namespace (\\.\pipe\), not in the file system.
#include "Fifo.h"

namespace mq::test {

bool systemHasFifos() {
    return false;
}

bool makeFifo(const std::string& /*path*/) {
    return false;
}

}  // namespace mq::test
