// localtime_r, the POSIX thread-safe local time.
#include "LocalTime.h"

namespace mq {

bool toLocalTime(std::time_t seconds, std::tm& local) {
    return localtime_r(&seconds, &local) != nullptr;
}

}  // namespace mq
