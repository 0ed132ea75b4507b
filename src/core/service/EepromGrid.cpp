// Cell texts of the EEPROM grid and their conversion to and from bytes.
#include "service/EepromGrid.h"

#include "formats/HexValue.h"
#include "protocol/HexDigits.h"

namespace mq {

namespace {
// Keeps 256 cell strings in byte order and maps grid coordinates onto them. fill and bytes convert
// a whole page through hexByte and cellByte. Reads out of range return the shared kEmpty, which
// outlives any reference a caller keeps.
const std::string kEmpty;

bool inPage(int column, int row) {
    return column >= 1 && column < EepromGrid::kSide && row >= 1 && row < EepromGrid::kSide;
}
}  // namespace

// Cells start empty, and bytes() turns empty cells into zeros.
EepromGrid::EepromGrid() {
    fillText("");
}

const std::string& EepromGrid::cell(int column, int row) const {
    // Column 1, row 1 is byte 0; column 16, row 16 is byte 255.
    return inPage(column, row) ? cells_[16 * (row - 1) + (column - 1)] : kEmpty;
}

void EepromGrid::setCell(int column, int row, const std::string& text) {
    if (inPage(column, row)) {
        cells_[16 * (row - 1) + (column - 1)] = text;
    }
}

void EepromGrid::fill(const PageBytes& page) {
    for (size_t i = 0; i < page.size(); ++i) {
        cells_[i] = hexByte(page[i]);
    }
}

void EepromGrid::fillText(const std::string& text) {
    cells_.fill(text);
}

PageBytes EepromGrid::bytes() const {
    PageBytes page{};
    for (size_t i = 0; i < page.size(); ++i) {
        page[i] = cellByte(cells_[i]);
    }
    return page;
}

std::string EepromGrid::columnHeader(int column) {
    return hexByte(static_cast<uint8_t>(column - 1));
}

std::string EepromGrid::rowHeader(int row) {
    return hexByte(static_cast<uint8_t>(16 * (row - 1)));
}

uint8_t EepromGrid::cellByte(const std::string& text) {
    return static_cast<uint8_t>(hexValue(text, 2));
}

}  // namespace mq
