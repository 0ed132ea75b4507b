// Filling the core's composed-text patterns.
#include "texts/ComposedTexts.h"

namespace mq {

// The pattern is scanned once. "%N" with N from 1 to 9 takes parts[N-1], so at most nine parts can
// be used. A "%N" with no such part, or a '%' not followed by a digit, is copied as it stands.
// Inserted text is never scanned again: "%1 of %3" with the single part "a" gives "a of %3".
std::string fillPattern(const char* pattern, const std::vector<std::string>& parts) {
    std::string text;
    for (const char* at = pattern; *at != '\0'; ++at) {
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9') {
            const size_t index = static_cast<size_t>(at[1] - '1');
            if (index < parts.size()) {
                text += parts[index];
                ++at;
                continue;
            }
        }
        text.push_back(*at);
    }
    return text;
}

}  // namespace mq
