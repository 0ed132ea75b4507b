// localtime_s, the Windows C runtime's thread-safe local time (arguments the other way round).
#include "LocalTime.h"

namespace mq {

bool toLocalTime(std::time_t seconds, std::tm& local) {
    return localtime_s(&local, &seconds) == 0;
}

}  // namespace mq
