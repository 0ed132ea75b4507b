// Drawing the units' lines with the terminal's cursor movements: up over the rows drawn, clear
// to the end of the screen, draw again.
#include "UnitBoard.h"

namespace mq::cli {

int UnitBoard::add(const std::string& text) {
    rows_.push_back({text, true});
    erase();
    draw();
    return static_cast<int>(rows_.size()) - 1;
}

void UnitBoard::set(int slot, const std::string& text) {
    if (slot < 0 || slot >= static_cast<int>(rows_.size())) {
        return;
    }
    rows_[static_cast<size_t>(slot)].text = text;
    erase();
    draw();
}

void UnitBoard::remove(int slot) {
    if (slot < 0 || slot >= static_cast<int>(rows_.size())) {
        return;
    }
    erase();
    rows_[static_cast<size_t>(slot)].shown = false;
    draw();
}

void UnitBoard::above(std::FILE* stream, const std::string& text) {
    erase();
    std::fflush(out_);
    std::fprintf(stream, "%s\n", text.c_str());
    std::fflush(stream);
    draw();
}

void UnitBoard::erase() {
    if (drawn_ > 0) {
        std::fprintf(out_, "\033[%dA\r\033[J", drawn_);
    }
    drawn_ = 0;
}

void UnitBoard::draw() {
    const size_t width = columns_ > 1 ? static_cast<size_t>(columns_ - 1) : 79;
    for (const Row& row : rows_) {
        if (row.shown) {
            std::fprintf(out_, "%s\n", row.text.substr(0, width).c_str());
            ++drawn_;
        }
    }
    std::fflush(out_);
}

}  // namespace mq::cli
