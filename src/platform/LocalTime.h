// The thread-safe conversion of a calendar time to local time, named differently by each system.
#pragma once

#include <ctime>

namespace mq {

// False when the time cannot be represented; `local` is then left as it was.
bool toLocalTime(std::time_t seconds, std::tm& local);

}  // namespace mq
