// The confirmation's facts: the file's date from the disk, the image's range and CRC-32, and the
// lines both programs show.
#include "update/ConfirmFacts.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "formats/Crc32.h"
#include "formats/IntelHex.h"
#include "formats/SRecordCheck.h"
#include "ports/Clock.h"
#include "texts/ComposedTexts.h"
#include "texts/TranslatableText.h"
#include "update/InterfaceLoader.h"
#include "util/CivilDate.h"
#include "util/HexText.h"

namespace mq {

namespace {

// The file's modification time in seconds since 1970; false when it cannot be read.
bool modifiedSeconds(const std::string& path, int64_t& seconds) {
    std::error_code error;
    // The error_code overload reports a missing or unreadable file through `error` instead of
    // throwing; u8path reads the path as UTF-8 so names outside the local code page resolve.
    const auto written = std::filesystem::last_write_time(std::filesystem::u8path(path), error);
    if (error) {
        return false;
    }
    // C++17 has no conversion between the file clock and the system clock: both are read now
    // and the difference carried over, which is exact to well under the minute shown.
    using namespace std::chrono;
    // The file time's distance from the file clock's now is added to the system clock's now; a
    // file written an hour ago lands one hour before system_clock::now().
    const auto onSystemClock = system_clock::now() + duration_cast<system_clock::duration>(
                                                         written - decltype(written)::clock::now());
    seconds = duration_cast<std::chrono::seconds>(onSystemClock.time_since_epoch()).count();
    return true;
}

// Formats the time as "YYYY-MM-DD HH:MM", in local time when the clock can convert it, else in UTC
// with " UTC" appended.
std::string dateText(int64_t seconds, Clock& clock) {
    LocalDateTime shown;
    const bool local = clock.toLocal(seconds, shown);
    if (!local) {
        // Division rounds toward zero, so negative seconds are first pulled back a day less one
        // second to floor them: seconds = -1 gives days = -1 and ofDay = 86399, so 23:59 on the
        // day before day 0.
        const int64_t days = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
        const int64_t ofDay = seconds - days * 86400;
        const CivilDate date = civilDate(days);
        shown.year = date.year;
        shown.month = date.month;
        shown.day = date.day;
        shown.hour = static_cast<int>(ofDay / 3600);
        shown.minute = static_cast<int>(ofDay / 60 % 60);
    }
    // "9999-12-31 23:59 UTC" needs 21 bytes with its terminator; the spare room holds wider year
    // or field values that %04d and %02d do not cut.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d%s", shown.year, shown.month,
                  shown.day, shown.hour, shown.minute, local ? "" : " UTC");
    return text;
}

// Name, size and date shared by both kinds; an unreadable date leaves `modified` empty, which
// confirmFactLines turns into the line without "modified".
FileFacts commonFacts(const std::string& path, int64_t size, Clock& clock) {
    FileFacts facts;
    facts.name = std::filesystem::u8path(path).filename().u8string();
    facts.size = size;
    int64_t seconds = 0;
    if (modifiedSeconds(path, seconds)) {
        facts.modified = dateText(seconds, clock);
    }
    return facts;
}

}  // namespace

// The range always starts at kImageStart and spans whole blocks as planBlocks counts them, so the
// CRC-32 covers every byte sent, block padding included.
SentImage sentImage(const HexImage& image) {
    const BlockPlan plan = planBlocks(image.end, image.lastStored);
    SentImage sent;
    sent.first = kImageStart;
    // With zero blocks, last is kImageStart - 1 and the CRC runs over no bytes; confirmFactLines
    // then leaves out the "Writes" line.
    sent.last = kImageStart + kBlockSize * plan.blocks - 1;
    sent.crc32 =
        crc32Of(image.bytes.data() + kImageStart, static_cast<size_t>(sent.last + 1 - kImageStart));
    return sent;
}

// The interface kind's facts: the common ones plus the range and CRC-32 of sentImage.
FileFacts hexFileFacts(const std::string& path, int64_t size, const HexImage& image, Clock& clock) {
    FileFacts facts = commonFacts(path, size, clock);
    const SentImage sent = sentImage(image);
    facts.firstSent = sent.first;
    facts.lastSent = sent.last;
    facts.crc32 = sent.crc32;
    return facts;
}

// The analyser kind's facts: the common ones plus the count of S-records from the summary.
FileFacts analyserFileFacts(const std::string& path, int64_t size, const SRecordSummary& summary,
                            Clock& clock) {
    FileFacts facts = commonFacts(path, size, clock);
    facts.records = summary.records;
    return facts;
}

namespace {
// The lines' patterns (texts/ComposedTexts.h); "not read" stands in for a value not read.
constexpr const char* kNotRead = MQ_TRANSLATABLE("Core", "not read");
constexpr const char* kUnitLine =
    MQ_TRANSLATABLE("Core", "Unit: serial number %1, interface version %2");
constexpr const char* kFileLine = MQ_TRANSLATABLE("Core", "File: %1, %2 bytes");
constexpr const char* kFileLineOneByte = MQ_TRANSLATABLE("Core", "File: %1, 1 byte");
constexpr const char* kFileLineModified =
    MQ_TRANSLATABLE("Core", "File: %1, %2 bytes, modified %3");
constexpr const char* kFileLineOneByteModified =
    MQ_TRANSLATABLE("Core", "File: %1, 1 byte, modified %2");
constexpr const char* kWritesLine =
    MQ_TRANSLATABLE("Core", "Writes %1 to %2, CRC-32 of the image sent %3");
constexpr const char* kHoldsLine =
    MQ_TRANSLATABLE("Core", "Holds %1 S-records, each sent as one report");
constexpr const char* kHoldsOneLine =
    MQ_TRANSLATABLE("Core", "Holds 1 S-record, each sent as one report");
}  // namespace

// Each pattern listed has a placeholder; kNotRead and kHoldsOneLine, which have none, are left
// out.
std::vector<const char*> confirmFactPatterns() {
    return {kUnitLine,   kFileLine, kFileLineOneByte, kFileLineModified, kFileLineOneByteModified,
            kWritesLine, kHoldsLine};
}

// Builds the lines in a fixed order: unit, file, then the one line of the request's kind; an empty
// serial or version is shown as "not read".
std::vector<std::string> confirmFactLines(const ConfirmRequest& request, const UnitSide& unit) {
    auto orNotRead = [](const std::string& value) {
        return value.empty() ? std::string(kNotRead) : value;
    };
    const FileFacts& file = request.facts;
    std::vector<std::string> lines;
    lines.push_back(fillPattern(kUnitLine, {orNotRead(unit.serial), orNotRead(unit.version)}));
    // A size of exactly 1 takes the singular pattern, which carries no number; 0 and 2 take
    // "bytes".
    const bool oneByte = file.size == 1;
    if (file.modified.empty()) {
        lines.push_back(oneByte ? fillPattern(kFileLineOneByte, {file.name})
                                : fillPattern(kFileLine, {file.name, std::to_string(file.size)}));
    } else {
        lines.push_back(oneByte
                            ? fillPattern(kFileLineOneByteModified, {file.name, file.modified})
                            : fillPattern(kFileLineModified,
                                          {file.name, std::to_string(file.size), file.modified}));
    }
    // An empty range (last below first) gives no "Writes" line.
    if (request.kind == UpdateKind::Interface && file.lastSent >= file.firstSent) {
        lines.push_back(
            fillPattern(kWritesLine, {interfaceAddressText(file.firstSent),
                                      interfaceAddressText(file.lastSent), crc32Text(file.crc32)}));
    }
    if (request.kind == UpdateKind::Analyser) {
        lines.push_back(file.records == 1
                            ? std::string(kHoldsOneLine)
                            : fillPattern(kHoldsLine, {std::to_string(file.records)}));
    }
    return lines;
}

// Addresses are written as hexadecimal with 5 digits; crc32Text below uses 8.
std::string interfaceAddressText(int64_t address) {
    return hexText(static_cast<uint64_t>(address), 5);
}

std::string crc32Text(uint32_t crc) {
    return hexText(crc, 8);
}

}  // namespace mq
