// FIFOs through mkfifo.
#include "Fifo.h"

#include <sys/stat.h>

namespace mq::test {

bool systemHasFifos() {
    return true;
}

bool makeFifo(const std::string& path) {
    return mkfifo(path.c_str(), 0600) == 0;
}

}  // namespace mq::test
