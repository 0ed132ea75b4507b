// The EEPROM page as the service window shows it: 16 × 16 cells of hexadecimal text, one per
// byte, under fixed headers. Cells hold whatever was read or typed; a cell's text becomes a
// byte only when the page is written, by its first two characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "protocol/EepromLayout.h"

namespace mq {

class EepromGrid {
  public:
    static constexpr int kSide = 17;  // columns and rows, headers included

    EepromGrid();

    // Cells are addressed as the window's grid: column c and row r from 1 to 16 hold byte
    // 16·(r−1)+(c−1). Row 0 and column 0 are the headers; out-of-range cells read as empty
    // and ignore writes.
    const std::string& cell(int column, int row) const;
    void setCell(int column, int row, const std::string& text);

    // The cell of page byte `index` (0..255).
    const std::string& byteCell(int index) const { return cells_[index]; }

    // Every cell from a page: two upper-case hexadecimal digits each.
    void fill(const PageBytes& page);
    // Every cell to the same text ("00" to clear the page).
    void fillText(const std::string& text);
    // The page the cells stand for, each cell converted by CellByte.
    PageBytes bytes() const;

    // Header texts: column c gives the byte offset c−1, row r the offset 16·(r−1).
    static std::string columnHeader(int column);
    static std::string rowHeader(int row);

    // The first two characters as hexadecimal digits: "0"-"9" and "A"-"F" count, anything else
    // (lower-case letters included) and a missing character count as 0. "7" → 0x70,
    // "a5" → 0x05, "123" → 0x12, "" → 0x00.
    static uint8_t cellByte(const std::string& text);

  private:
    std::array<std::string, eeprom::kPageSize> cells_;
};

}  // namespace mq
