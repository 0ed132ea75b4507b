// Service procedures of the LUMETRA-82 window.
#include "service/Lum82Service.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "program/AppContext.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/DeviceClock.h"
#include "protocol/EepromLayout.h"
#include "protocol/HexDigits.h"
#include "service/E82Load.h"
#include "service/E82Save.h"
#include "service/EepromPages.h"
#include "service/Lum82View.h"
#include "service/QuickDefaults.h"

namespace mq {

namespace {
// Carries out the window's EEPROM, file, clock, serial and front-panel operations on the shared
// link in context_. The public operations do nothing with the link while link.held() is true. Page
// data passes through grid_: readSelected reopens the link and fills the grid from a page read.
// writeGridPage then sends the grid's bytes to the page in page_, so an operation selects and
// fills the grid before writing. Save and Load read pages 0 and 1 whole before touching the file
// or the instrument.
const char* const kErrorCaption = "MQ-418 Updater";
const char* const kNothingWritten = "Nothing was written to the instrument.";

std::string unansweredRead(int page) {
    return "The instrument did not answer the read of EEPROM page " + std::to_string(page) + ".";
}
}  // namespace

// Looks at bytes, not characters: any UTF-8 character beyond ASCII has bytes of 0x80 or more and
// is refused. Only the first 15 bytes are checked.
std::string serialNumberFault(std::string_view serial) {
    for (const char c : serial.substr(0, eeprom::kSerialMax)) {
        const auto code = static_cast<uint8_t>(c);
        if (code < 0x20 || code > 0x7E) {
            return "The serial number may hold only ASCII letters, digits and signs. Nothing was "
                   "written.";
        }
    }
    return {};
}

Lum82Service::Lum82Service(AppContext& context, Lum82View& view) : context_(context), view_(view) {
    e82FieldLabels(camps_);
}

void Lum82Service::selectPage(int page) {
    page_ = page;
    view_.showPage(page);
}

// The grid is filled even after a partial read, so the user sees what came back. The link is
// reopened before every read.
bool Lum82Service::readSelected() {
    context_.link.reopen();
    PageBytes bytes{};
    const bool whole = readPage(context_.link, page_, bytes);
    grid_.fill(bytes);
    view_.showGrid();
    return whole;
}

bool Lum82Service::readPageIntoGrid() {
    if (context_.link.held()) {
        return false;
    }
    if (readSelected()) {
        return true;
    }
    showError(unansweredRead(page_));
    return false;
}

bool Lum82Service::writeGridPage() {
    if (context_.link.held()) {
        return false;
    }
    view_.setBusy(true);
    const int taken = writePage(context_.link, page_, grid_.bytes());
    view_.setBusy(false);
    // A short last report shows no tick, but the refresh still runs and the result is true.
    if (taken == static_cast<int>(kReportSize) && !view_.showTick()) {
        return false;
    }
    view_.refreshConnection();
    return true;
}

bool Lum82Service::readPageFor(int page, const std::string& consequence) {
    selectPage(page);
    if (readSelected()) {
        return true;
    }
    showError(unansweredRead(page) + "\n" + consequence);
    return false;
}

bool Lum82Service::readBothPages(PageBytes& page0, PageBytes& page1,
                                 const std::string& consequence) {
    if (!readPageFor(0, consequence)) {
        return false;
    }
    // Page 0 is taken from the grid before page 1 is read into it and replaces it.
    page0 = grid_.bytes();
    if (!readPageFor(1, consequence)) {
        return false;
    }
    page1 = grid_.bytes();
    return true;
}

bool Lum82Service::writeBack(int page, const PageBytes& bytes) {
    selectPage(page);
    // This read's result is not looked at; the cells it filled are replaced by bytes next.
    readSelected();
    grid_.fill(bytes);
    view_.showGrid();
    return writeGridPage();
}

void Lum82Service::showError(const std::string& text) {
    context_.messages.show(MessageIcon::Error, kErrorCaption, text);
}

void Lum82Service::saveImageFile() {
    if (context_.link.held()) {
        return;
    }
    const std::string path = view_.saveFileName();
    if (path.empty()) {
        return;
    }
    // The file is created (or found writable) first, but emptied only once both pages are
    // in hand: an image saved earlier under this name must survive an instrument that does
    // not answer.
    std::error_code error;
    const bool existed = std::filesystem::exists(path, error);
    {
        // Append mode creates a missing file without emptying an existing one.
        std::ofstream probe(path, std::ios::binary | std::ios::app);
        if (!probe) {
            return;
        }
    }
    PageBytes page0{};
    PageBytes page1{};
    if (!readBothPages(page0, page1, "Nothing was saved in \"" + path + "\".")) {
        if (!existed) {
            // Only a file that this call created is removed.
            std::filesystem::remove(path, error);
        }
        return;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << e82Text(camps_, page0, page1);
    file.flush();
    if (!file) {
        showError("\"" + path + "\" could not be written whole (is the disk full?).");
    }
}

void Lum82Service::loadImageFile() {
    if (context_.link.held()) {
        return;
    }
    const std::string path = view_.openFileName();
    if (path.empty()) {
        return;
    }
    std::ifstream file(path, std::ios::binary);
    // The path is shown before the open is checked; a file that cannot be opened ends the load
    // without a message.
    view_.showLoadedPath(path);
    if (!file) {
        return;
    }
    std::string text;
    // One byte more than the limit is asked for, so a larger file is recognised without reading it
    // all. A 65537-byte file yields 65537 bytes and is refused; a 65536-byte file passes.
    text.resize(kMaxFileSize + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxFileSize) {
        showError("\"" + path + "\" is not an EEPROM image file: it is larger than 64 KB.");
        return;
    }

    PageBytes page0{};
    PageBytes page1{};
    // The file is applied on top of the pages as read, so keys it does not mention keep the
    // instrument's bytes.
    if (!readBothPages(page0, page1, kNothingWritten)) {
        return;
    }
    std::string error;
    if (!applyE82(text, page0, page1, error)) {
        showError(error + "\n" + kNothingWritten);
        return;
    }
    // Each page is read once more just before it is written; what goes out is the page read
    // whole above with the file's values applied.
    if (writeBack(0, page0)) {
        // Page 1 is written only when the write of page 0 returned true.
        writeBack(1, page1);
    }
}

bool Lum82Service::initQuickEEPROM() {
    if (context_.link.held()) {
        return false;
    }
    // The defaults go straight into the grid and out, with no read first; page 1 follows only when
    // page 0's write returned true.
    selectPage(0);
    fillDefaults(grid_, defaultPage0());
    view_.showGrid();
    if (!writeGridPage()) {
        return false;
    }
    selectPage(1);
    fillDefaults(grid_, defaultPage1());
    view_.showGrid();
    return writeGridPage();
}

void Lum82Service::quickInitAndSetClock() {
    if (initQuickEEPROM()) {
        setInstrumentClock();
    }
}

void Lum82Service::setInstrumentClock() {
    if (context_.link.held()) {
        return;  // a clock report in the middle of an update's transfer would corrupt it
    }
    sendClock(context_.link, context_.clock);
}

bool Lum82Service::serialAccepted(const std::string& serial) {
    const std::string fault = serialNumberFault(serial);
    if (!fault.empty()) {
        showError(fault);
        return false;
    }
    // The fault check comes first, so a bad serial is reported even while an update holds the
    // link.
    return !context_.link.held();
}

void Lum82Service::key(uint8_t code) {
    if (!context_.link.held()) {
        sendKey(context_.link, code);
    }
}

void Lum82Service::keyHold(bool pressed) {
    if (!context_.link.held()) {
        sendKeyHold(context_.link, pressed);
    }
}

std::optional<Readings> Lum82Service::readValues() {
    if (context_.link.held()) {
        return std::nullopt;
    }
    return readReadings(context_.link);
}

void Lum82Service::writeSerialNumber(const std::string& serial) {
    if (context_.link.held()) {
        return;
    }
    if (writeSerial(serial)) {
        writeCalibrationMark();
    }
}

bool Lum82Service::writeSerial(const std::string& serial) {
    if (!readPageFor(0, kNothingWritten)) {
        return false;
    }
    // The grid's column c and row r hold page byte 16·(r−1)+(c−1).
    const auto setByte = [this](int index, const std::string& text) {
        grid_.setCell(index % 16 + 1, index / 16 + 1, text);
    };
    int stored = 0;
    // Each of at most 15 characters becomes its two-digit hexadecimal code: "AB" fills bytes 240
    // and 241 with "41" and "42".
    for (; stored < eeprom::kSerialMax && stored < static_cast<int>(serial.size()); ++stored) {
        setByte(eeprom::kSerialStart + stored, hexByte(static_cast<uint8_t>(serial[stored])));
    }
    // The terminator goes right after the last character; with 15 characters it lands on byte 255,
    // the page's last byte.
    setByte(eeprom::kSerialStart + stored, "0");
    view_.showGrid();
    return writeGridPage();
}

bool Lum82Service::writeCalibrationMark() {
    if (!readPageFor(1, "The calibration mark was not written.")) {
        return false;
    }
    // Column 6, row 3 is byte 37, and column 16, row 16 is byte 255. The grid was just filled from
    // the read, so this text comparison tests that byte against zero.
    grid_.setCell(16, 16, grid_.cell(6, 3) != "00" ? "43" : "00");
    view_.showGrid();
    return writeGridPage();
}

}  // namespace mq
