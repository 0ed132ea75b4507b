// Service procedures of the LUMETRA-82 window.
#include "service/Lum82Service.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "protocol/ConnectionInfo.h"
#include "protocol/HexDigits.h"
#include "service/E82Load.h"
#include "service/E82Save.h"
#include "service/EepromLayout.h"
#include "service/EepromPages.h"
#include "service/Lum82View.h"
#include "service/QuickDefaults.h"
#include "shell/AppContext.h"
#include "update/DeviceClock.h"

namespace mq {

namespace {
const char* const kErrorCaption = "MQ-418 Updater";
const char* const kNothingWritten = "Nothing was written to the instrument.";

std::string UnansweredRead(int page) {
    return "The instrument did not answer the read of EEPROM page " + std::to_string(page) + ".";
}
}  // namespace

std::string SerialNumberFault(std::string_view serial) {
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
    OmplirCamps(camps_);
}

void Lum82Service::SelectPage(int page) {
    page_ = page;
    view_.ShowPage(page);
}

bool Lum82Service::ReadSelected() {
    context_.link.CercaDispositiu();
    PageBytes bytes{};
    const bool whole = ReadPage(context_.link, page_, bytes);
    grid_.Fill(bytes);
    view_.ShowGrid();
    return whole;
}

bool Lum82Service::ReadEEPROM() {
    if (context_.link.Held()) {
        return false;
    }
    if (ReadSelected()) {
        return true;
    }
    ShowError(UnansweredRead(page_));
    return false;
}

bool Lum82Service::WriteEEPROM() {
    if (context_.link.Held()) {
        return false;
    }
    view_.SetBusy(true);
    const int taken = WritePage(context_.link, page_, grid_.Bytes());
    view_.SetBusy(false);
    if (taken == static_cast<int>(kReportSize) && !view_.ShowTick()) {
        return false;
    }
    view_.RefreshConnection();
    return true;
}

bool Lum82Service::ReadPageFor(int page, const std::string& consequence) {
    SelectPage(page);
    if (ReadSelected()) {
        return true;
    }
    ShowError(UnansweredRead(page) + "\n" + consequence);
    return false;
}

bool Lum82Service::ReadBothPages(PageBytes& page0, PageBytes& page1,
                                 const std::string& consequence) {
    if (!ReadPageFor(0, consequence)) {
        return false;
    }
    page0 = grid_.Bytes();
    if (!ReadPageFor(1, consequence)) {
        return false;
    }
    page1 = grid_.Bytes();
    return true;
}

bool Lum82Service::WriteBack(int page, const PageBytes& bytes) {
    SelectPage(page);
    ReadSelected();
    grid_.Fill(bytes);
    view_.ShowGrid();
    return WriteEEPROM();
}

void Lum82Service::ShowError(const std::string& text) {
    context_.messages.Show(MessageIcon::Error, kErrorCaption, text);
}

void Lum82Service::Save() {
    if (context_.link.Held()) {
        return;
    }
    const std::string path = view_.SaveFileName();
    if (path.empty()) {
        return;
    }
    // The file is created (or found writable) first, but emptied only once both pages are
    // in hand: an image saved earlier under this name must survive an instrument that does
    // not answer.
    std::error_code error;
    const bool existed = std::filesystem::exists(path, error);
    {
        std::ofstream probe(path, std::ios::binary | std::ios::app);
        context_.pump.Pump();
        if (!probe) {
            return;
        }
    }
    PageBytes page0{};
    PageBytes page1{};
    if (!ReadBothPages(page0, page1, "Nothing was saved in \"" + path + "\".")) {
        if (!existed) {
            std::filesystem::remove(path, error);
        }
        return;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << E82Text(camps_, page0, page1);
    file.flush();
    if (!file) {
        ShowError("\"" + path + "\" could not be written whole (is the disk full?).");
    }
}

void Lum82Service::Load() {
    if (context_.link.Held()) {
        return;
    }
    const std::string path = view_.OpenFileName();
    if (path.empty()) {
        return;
    }
    std::ifstream file(path, std::ios::binary);
    context_.pump.Pump();
    view_.ShowLoadedPath(path);
    if (!file) {
        return;
    }
    std::string text;
    text.resize(kMaxFileSize + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxFileSize) {
        ShowError("\"" + path + "\" is not an EEPROM image file: it is larger than 64 KB.");
        return;
    }

    PageBytes page0{};
    PageBytes page1{};
    if (!ReadBothPages(page0, page1, kNothingWritten)) {
        return;
    }
    std::string error;
    if (!ApplyE82(text, page0, page1, error)) {
        ShowError(error + "\n" + kNothingWritten);
        return;
    }
    // Each page is read once more just before it is written; what goes out is the page read
    // whole above with the file's values applied.
    if (WriteBack(0, page0)) {
        WriteBack(1, page1);
    }
}

bool Lum82Service::InitQuickEEPROM() {
    if (context_.link.Held()) {
        return false;
    }
    SelectPage(0);
    FillDefaults(grid_, DefaultPage0());
    view_.ShowGrid();
    if (!WriteEEPROM()) {
        return false;
    }
    SelectPage(1);
    FillDefaults(grid_, DefaultPage1());
    view_.ShowGrid();
    return WriteEEPROM();
}

void Lum82Service::Button5() {
    if (InitQuickEEPROM()) {
        TimeButton();
    }
}

void Lum82Service::TimeButton() {
    if (context_.link.Held()) {
        return;  // a clock report in the middle of an update's transfer would corrupt it
    }
    SendClock(context_.link, context_.clock);
}

bool Lum82Service::SerialAccepted(const std::string& serial) {
    const std::string fault = SerialNumberFault(serial);
    if (!fault.empty()) {
        ShowError(fault);
        return false;
    }
    return !context_.link.Held();
}

void Lum82Service::Key(uint8_t code) {
    if (!context_.link.Held()) {
        SendKey(context_.link, code);
    }
}

void Lum82Service::KeyHold(bool pressed) {
    if (!context_.link.Held()) {
        SendKeyHold(context_.link, pressed);
    }
}

std::optional<Readings> Lum82Service::ReadValues() {
    if (context_.link.Held()) {
        return std::nullopt;
    }
    return ReadReadings(context_.link);
}

void Lum82Service::WriteSerialN(const std::string& serial) {
    if (context_.link.Held()) {
        return;
    }
    if (WriteSerial(serial)) {
        MirarSiCalibrat();
    }
}

bool Lum82Service::WriteSerial(const std::string& serial) {
    if (!ReadPageFor(0, kNothingWritten)) {
        return false;
    }
    // The grid's column c and row r hold page byte 16·(r−1)+(c−1).
    const auto setByte = [this](int index, const std::string& text) {
        grid_.SetCell(index % 16 + 1, index / 16 + 1, text);
    };
    int stored = 0;
    for (; stored < eeprom::kSerialMax && stored < static_cast<int>(serial.size()); ++stored) {
        setByte(eeprom::kSerialStart + stored, HexByte(static_cast<uint8_t>(serial[stored])));
    }
    setByte(eeprom::kSerialStart + stored, "0");
    view_.ShowGrid();
    return WriteEEPROM();
}

bool Lum82Service::MirarSiCalibrat() {
    if (!ReadPageFor(1, "The calibration mark was not written.")) {
        return false;
    }
    grid_.SetCell(16, 16, grid_.Cell(6, 3) != "00" ? "43" : "00");
    view_.ShowGrid();
    return WriteEEPROM();
}

}  // namespace mq
