// "check FILE": the firmware file read and judged exactly as the update that takes it would,
// and what it holds described, without touching any device.
#include <cstdio>

#include "Commands.h"
#include "formats/AnalyserFile.h"
#include "formats/IntelHex.h"
#include "formats/RefusalText.h"
#include "formats/SRecordCheck.h"
#include "formats/TextFile.h"
#include "update/ConfirmFacts.h"
#include "update/InterfaceLoader.h"
#include "update/UpdateSteps.h"
#include "util/EndsWith.h"

namespace mq::cli {

namespace {

std::string hex5(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%05llX", static_cast<unsigned long long>(value));
    return text;
}

std::string hex8(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

int checkHex(const std::string& path, const TextFile& file, Output& output) {
    const HexParseResult parsed = parseIntelHex(file.text());
    if (const HexRefusal* refusal = parsed.refusal()) {
        return output.finish("check", ExitCode::FileRefused, hexRefusalText(*refusal, path),
                             {{"file", path}, {"format", "intel-hex"}, {"line", refusal->line}});
    }
    const HexImage& image = *parsed.image();
    const BlockPlan plan = planBlocks(image.end, image.lastStored);
    // The range and CRC-32 the confirmation of Step 1 names too.
    const SentImage sent = sentImage(image);
    const int64_t sentEnd = sent.last + 1;
    const std::string crc = crc32Text(sent.crc32);
    const int reports = loaderReportCount(plan);
    output.line(path + ": Intel HEX firmware for the interface (Step 1)");
    output.line("  stored data:        " + hex5(image.firstStored) + " to " +
                hex5(image.lastStored) + ", " + std::to_string(image.bytesStored) + " bytes");
    output.line("  end address E:      " + hex5(image.end));
    output.line("  blocks:             " + std::to_string(plan.blocks) + " of 64 bytes, " +
                hex5(kImageStart) + " to " + hex5(sentEnd - 1));
    output.line("  reports of Step 1:  " + std::to_string(reports));
    output.line("  CRC-32 of the image sent: " + crc);
    if (image.bytesOutside > 0) {
        output.line("  not written:        " + std::to_string(image.bytesOutside) +
                    " bytes outside the interface's area (0x01000 to 0x1FFFF)");
    }
    return output.finish("check", ExitCode::Success, "",
                         {{"file", path},
                          {"format", "intel-hex"},
                          {"firstAddress", image.firstStored},
                          {"lastAddress", image.lastStored},
                          {"storedBytes", image.bytesStored},
                          {"endAddress", image.end},
                          {"blocks", plan.blocks},
                          {"sentFrom", kImageStart},
                          {"sentTo", sentEnd - 1},
                          {"reports", reports},
                          {"crc32", crc},
                          {"bytesOutside", image.bytesOutside}});
}

int checkAnalyserFile(const std::string& path, TextFile& file, Output& output) {
    const SRecordCheck check = checkSRecordFile(file);
    if (!check.ok) {
        return output.finish("check", ExitCode::FileRefused, sRecordRefusalText(check, path),
                             {{"file", path}, {"format", "mq418"}, {"line", check.line}});
    }
    const SRecordSummary& summary = check.summary;
    output.line(path + ": analyser firmware, Motorola S-records (Step 2)");
    output.line("  records:            " + std::to_string(summary.records) + " (" +
                std::to_string(summary.dataRecords) + " data records)");
    output.line("  data bytes:         " + std::to_string(summary.dataBytes));
    output.line("  address range:      " + hex8(summary.lowest) + " to " + hex8(summary.highest));
    return output.finish("check", ExitCode::Success, "",
                         {{"file", path},
                          {"format", "mq418"},
                          {"records", summary.records},
                          {"dataRecords", summary.dataRecords},
                          {"dataBytes", summary.dataBytes},
                          {"firstAddress", summary.lowest},
                          {"lastAddress", summary.highest}});
}

}  // namespace

std::string firmwareRefusal(const std::string& path, Command command) {
    const bool hex = command == Command::UpdateInterface;
    // The reasons are the window's own (UpdateSteps), so the two programs cannot drift apart.
    if (hex ? !endsWith(path, ".hex") : !isAnalyserFileName(path)) {
        return path + ": unrecognizable file format: " +
               wrongExtensionReason(hex ? UpdateKind::Interface : UpdateKind::Analyser);
    }
    TextFile file;
    if (!file.open(path)) {
        return unopenedFileReason(path, file);
    }
    if (hex) {
        const HexParseResult parsed = parseIntelHex(file.text());
        return parsed.refusal() != nullptr ? hexRefusalText(*parsed.refusal(), path) : "";
    }
    const SRecordCheck check = checkSRecordFile(file);
    return check.ok ? "" : sRecordRefusalText(check, path);
}

int runCheck(const CliOptions& options, Output& output) {
    const std::string& path = options.file;
    const bool hex = endsWith(path, ".hex");
    if (!hex && !isAnalyserFileName(path)) {
        return output.finish("check", ExitCode::FileRefused,
                             path +
                                 ": unrecognizable file format: Step 1 takes a .hex file, "
                                 "Step 2 a .mq418 file",
                             {{"file", path}});
    }
    TextFile file;
    if (!file.open(path)) {
        return output.finish("check", ExitCode::FileRefused, unopenedFileReason(path, file),
                             {{"file", path}});
    }
    return hex ? checkHex(path, file, output) : checkAnalyserFile(path, file, output);
}

}  // namespace mq::cli
