// The bar's range and position rules.
#include "update/ProgressBar.h"

#include <algorithm>
#include <climits>

namespace mq {

void ProgressBar::setRange(int minimum, int maximum) {
    // Qt draws a range of no width as a busy indicator that never stops moving; the window
    // keeps a still bar, empty for such a range. A minimum of INT_MAX has no room to widen.
    const int top = maximum > minimum || minimum == INT_MAX ? maximum : minimum + 1;
    minimum_ = minimum;
    maximum_ = std::max(minimum, top);
    setPosition(position_);
}

void ProgressBar::setPosition(int position) {
    position_ = std::clamp(position, minimum_, maximum_);
}

void ProgressBar::step(int step) {
    // In 64 bits, so a step near the int limits stops at the end instead of wrapping.
    const long long next = static_cast<long long>(position_) + step;
    position_ = static_cast<int>(std::clamp<long long>(next, minimum_, maximum_));
}

}  // namespace mq
