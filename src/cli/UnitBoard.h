// The bars of several units updated at once on a terminal: one line per unit, redrawn in place
// under whatever else is written (a unit's own lines, problems, a unit done), which goes above
// them. Every call comes with the output's lock held (Output::write, or the caller taking
// Output::lock()), so the board and the lines never cut into each other.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace mq::cli {

class UnitBoard {
  public:
    // `columns`: the terminal's width; a line is cut to fit it, so none wraps and the redraw
    // knows how many rows it covers.
    UnitBoard(std::FILE* out, int columns) : out_(out), columns_(columns) {}

    // A line for a new unit; returns its slot.
    int add(const std::string& text);
    // Replaces the line of `slot` and redraws.
    void set(int slot, const std::string& text);
    // Takes the line of `slot` off the board (its unit is done).
    void remove(int slot);
    // Writes `text` as a line of its own above the board, on `stream`.
    void above(std::FILE* stream, const std::string& text);

  private:
    void erase();
    void draw();

    struct Row {
        std::string text;
        bool shown = true;
    };
    std::FILE* out_;
    int columns_;
    std::vector<Row> rows_;
    int drawn_ = 0;  // rows on the screen now, under the cursor's line
};

}  // namespace mq::cli
