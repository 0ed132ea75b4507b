// The progress window's bar as numbers: its range and position and the rules that move them.
// The window copies this state into its Qt bar; the scripted test user keeps one too, so the
// procedure tests check the same arithmetic the user sees.
#pragma once

namespace mq {

class ProgressBar {
  public:
    // Sets the range, keeping the position inside it. A maximum at or below the minimum makes
    // the range one unit wide from the minimum, so the bar stays still and empty.
    void setRange(int minimum, int maximum);
    // Sets the position, taking a value outside the range as its nearest end.
    void setPosition(int position);
    // Advances the position by `step`, stopping at the range's ends.
    void step(int step);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }

  private:
    // The position always lies within the range: every change clamps it.
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

}  // namespace mq
