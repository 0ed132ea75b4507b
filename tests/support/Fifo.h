// FIFOs for the cases where a file the user names is one: opening it would wait for the other
// end. Windows has no FIFOs in the file system, so there those cases are skipped.
#pragma once

#include <string>

namespace mq::test {

bool systemHasFifos();
// Makes a FIFO at `path`; false when it cannot.
bool makeFifo(const std::string& path);

}  // namespace mq::test
