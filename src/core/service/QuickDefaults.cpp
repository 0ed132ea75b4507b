// Default page tables. Page 0: beep, backlight and contrast in row 1, one threshold per row
// from row 3 (limits ×10 high byte first, the name ended by 00 and padded with FF), the fixed
// row 13; the serial number field is cleared. Page 1: the count and wavelengths 1310, 1490,
// 1550, 1610 (low byte first); the calibration mark is cleared.
#include "service/QuickDefaults.h"

namespace mq {

namespace {
const char* const kZeros = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
}  // namespace

const PageTexts& defaultPage0() {
    static const PageTexts rows = {
        "00 00 00 00 00 00 00 01 01 05 00 00 00 00 00 00", kZeros,
        "FF CE 00 32 4F 4E 54 20 55 50 00 FF FF FF FF FF",  // -5, 5, ONT UP
        "FF 38 00 00 4F 4E 54 20 44 57 00 FF FF FF FF FF",  // -20, 0, ONT DW
        "FF 06 FF 6A 48 46 44 20 55 50 00 FF FF FF FF FF",  // -25, -15, HFD UP
        "FF 6A 00 32 48 46 44 20 44 57 00 FF FF FF FF FF",  // -15, 5, HFD DW
        "FE D4 FF 38 4F 4C 54 20 55 50 00 FF FF FF FF FF",  // -30, -20, OLT UP
        "FF 9C 00 64 4F 4C 54 20 44 57 00 FF FF FF FF FF",  // -10, 10, OLT DW
        "FE D4 FF 9C 54 48 31 00 FF FF FF FF FF FF FF FF",  // -30, -10, TH1
        "FF 6A 00 00 54 48 32 00 FF FF FF FF FF FF FF FF",  // -15, 0, TH2
        "FF CE 00 32 54 48 33 00 FF FF FF FF FF FF FF FF",  // -5, 5, TH3
        "FF 9C 00 64 54 48 34 00 FF FF FF FF FF FF FF FF",  // -10, 10, TH4
        "00 01 00 02 02 FF FF FF FF FF FF FF FF FF FF FF", kZeros, kZeros, kZeros,
    };
    return rows;
}

const PageTexts& defaultPage1() {
    static const PageTexts rows = {
        "04 1E 05 D2 05 0E 06 4A 06 00 00 00 00 00 00 00",
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
        kZeros,
    };
    return rows;
}

void fillDefaults(EepromGrid& grid, const PageTexts& rows) {
    for (int row = 1; row <= 16; ++row) {
        const std::string text = rows[row - 1];
        for (int column = 1; column <= 16; ++column) {
            grid.setCell(column, row, text.substr(3 * (column - 1), 2));
        }
    }
}

}  // namespace mq
