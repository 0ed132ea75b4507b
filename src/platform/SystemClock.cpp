// The PC's own clock.
#include "SystemClock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "LocalTime.h"

namespace mq {

void SystemClock::sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {
// std::tm counts years from 1900 and months from 0, so tm_mon 0 becomes month 1.
LocalDateTime fromTm(const std::tm& local) {
    LocalDateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}
}  // namespace

LocalDateTime SystemClock::now() {
    const auto now = std::chrono::system_clock::now();
    // to_time_t drops the fraction of a second.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    toLocalTime(seconds, local);
    return fromTm(local);
}

bool SystemClock::toLocal(int64_t secondsSince1970, LocalDateTime& local) {
    std::tm converted{};
    // On a failed conversion, `local` is left unchanged and false is returned.
    if (!toLocalTime(static_cast<std::time_t>(secondsSince1970), converted)) {
        return false;
    }
    local = fromTm(converted);
    return true;
}

int64_t SystemClock::monotonicMs() {
    // steady_clock is never moved by changes to the wall clock, so differences between two
    // readings measure waits. Its zero point has no meaning of its own.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace mq
