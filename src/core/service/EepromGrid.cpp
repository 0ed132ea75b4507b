// Cell texts of the EEPROM grid and their conversion to and from bytes.
#include "service/EepromGrid.h"

#include "formats/HexValue.h"
#include "protocol/HexDigits.h"

namespace mq {

namespace {
const std::string kEmpty;

bool InPage(int column, int row) {
    return column >= 1 && column < EepromGrid::kSide && row >= 1 && row < EepromGrid::kSide;
}
}  // namespace

EepromGrid::EepromGrid() {
    FillText("");
}

const std::string& EepromGrid::Cell(int column, int row) const {
    return InPage(column, row) ? cells_[16 * (row - 1) + (column - 1)] : kEmpty;
}

void EepromGrid::SetCell(int column, int row, const std::string& text) {
    if (InPage(column, row)) {
        cells_[16 * (row - 1) + (column - 1)] = text;
    }
}

void EepromGrid::Fill(const PageBytes& page) {
    for (size_t i = 0; i < page.size(); ++i) {
        cells_[i] = HexByte(page[i]);
    }
}

void EepromGrid::FillText(const std::string& text) {
    cells_.fill(text);
}

PageBytes EepromGrid::Bytes() const {
    PageBytes page{};
    for (size_t i = 0; i < page.size(); ++i) {
        page[i] = CellByte(cells_[i]);
    }
    return page;
}

std::string EepromGrid::ColumnHeader(int column) {
    return HexByte(static_cast<uint8_t>(column - 1));
}

std::string EepromGrid::RowHeader(int row) {
    return HexByte(static_cast<uint8_t>(16 * (row - 1)));
}

uint8_t EepromGrid::CellByte(const std::string& text) {
    return static_cast<uint8_t>(HexValue(text, 2));
}

}  // namespace mq
