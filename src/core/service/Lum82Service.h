// The LUMETRA-82 service procedures behind the window: page read and write through the grid,
// .e82 save and load, quick initialisation, serial number and calibration mark, the clock, and
// the front-panel keys and readings.
// Every EEPROM operation sets the page, reads it into the grid, changes cells, writes it back.
// While an update holds the link, the window's own operations do nothing.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "service/E82FieldLabels.h"
#include "service/EepromGrid.h"
#include "service/PanelKeys.h"

namespace mq {

struct AppContext;
class Lum82View;

// Why a typed serial number (UTF-8) cannot be written, or empty when it can: the characters
// stored, the first 15, must be printable ASCII. Those after them are never stored, so they
// are not looked at.
std::string serialNumberFault(std::string_view serial);

class Lum82Service {
  public:
    Lum82Service(AppContext& context, Lum82View& view);

    EepromGrid& grid() { return grid_; }
    int page() const { return page_; }
    // Moves the selector (and the window's drop-down with it).
    void selectPage(int page);
    // The user picked a page in the drop-down; an operation queued meanwhile takes it.
    void pagePicked(int page) { page_ = page; }

    // "Read" of the page: device search, then the selected page into all 256 cells. False, after
    // telling the user, when a block went unanswered (it and the blocks after it show 00).
    bool readPageIntoGrid();
    // "Write" of the page: the grid to the selected page; the tick when the last report went out
    // whole; then the connection refresh. False only when the tick picture could not be
    // loaded: the refresh is then skipped and the caller stops.
    bool writeGridPage();

    // Saving and loading .e82 image files.
    void saveImageFile();
    void loadImageFile();

    // "Init Quick EEPROM": default pages 0 and 1, no read first. False when it stopped early.
    bool initQuickEEPROM();
    // "Init Quick EEPROM" and then the clock: the defaults written, then the clock set.
    void quickInitAndSetClock();
    // "Set clock": the PC's date and time into the instrument's clock.
    void setInstrumentClock();

    // Writing the serial number, first half: true when the joined serial number is to be written.
    // False after telling the user when SerialNumberFault finds a fault; false without a word
    // while an update holds the link (the typed number then stays in the window).
    bool serialAccepted(const std::string& serial);
    // Writing the joined serial number: writeSerial, then writeCalibrationMark.
    void writeSerialNumber(const std::string& serial);

    // The front panel from the PC: a key press, press-and-hold, and the readings (nothing
    // while an update holds the link).
    void key(uint8_t code);
    void keyHold(bool pressed);
    std::optional<Readings> readValues();

    // Largest file Load reads; an image file is a few kilobytes.
    static constexpr size_t kMaxFileSize = 64 * 1024;

  private:
    // The steps of WriteSerialN: the serial number into page 0, then the calibration mark.
    bool writeSerial(const std::string& serial);
    bool writeCalibrationMark();

    // The selected page into the grid; false when a block went unanswered. It does not look at
    // the link: every public operation returns at its start while an update holds it.
    bool readSelected();
    // Selects and reads a page an operation is about to change or save. A page not read whole
    // is never written back or saved: its unread blocks would be zeros, not the instrument's
    // bytes. The user is told why, and what did not happen (`consequence`).
    bool readPageFor(int page, const std::string& consequence);
    // Pages 0 and 1, each read whole, as Save and Load start from.
    bool readBothPages(PageBytes& page0, PageBytes& page1, const std::string& consequence);
    // Selects the page, reads it once more, then writes `bytes` in its place: WriteEEPROM's
    // result.
    bool writeBack(int page, const PageBytes& bytes);
    void showError(const std::string& text);

    AppContext& context_;
    Lum82View& view_;
    EepromGrid grid_;
    Camps camps_;
    std::atomic<int> page_{0};  // picked on the window's thread, used where the operations run
};

}  // namespace mq
