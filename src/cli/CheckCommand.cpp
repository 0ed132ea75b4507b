// "check FILE": the firmware file read and judged exactly as the update that takes it would,
// and what it holds described, without touching any device.
#include <cstdio>

#include "Commands.h"
#include "formats/AnalyserFile.h"
#include "update/ConfirmFacts.h"
#include "update/FirmwareCheck.h"
#include "update/InterfaceLoader.h"
#include "util/EndsWith.h"
#include "util/HexText.h"

namespace mq::cli {

namespace {

// The same facts go to the printed lines and to the fields handed to finish, so text and
// structured output agree.
int describeHex(const std::string& path, const HexImage& image, Output& output) {
    // The block plan depends only on the end address E and the last stored address.
    const BlockPlan plan = planBlocks(image.end, image.lastStored);
    // The range and CRC-32 the confirmation of Step 1 names too.
    const SentImage sent = sentImage(image);
    // sent.last is inclusive, so sentEnd is one past it: a last of 0x1FFFF gives 0x20000, and both
    // the printed range and sentTo end at sentEnd - 1 again.
    const int64_t sentEnd = sent.last + 1;
    const std::string crc = crc32Text(sent.crc32);
    // Counted from the plan, as the loader would send it, not from the bytes stored.
    const int reports = loaderReportCount(plan);
    output.line(path + ": Intel HEX firmware for the interface (Step 1)");
    output.line("  stored data:        " + hexText(image.firstStored, 5) + " to " +
                hexText(image.lastStored, 5) + ", " + std::to_string(image.bytesStored) + " bytes");
    output.line("  end address E:      " + hexText(image.end, 5));
    output.line("  blocks:             " + std::to_string(plan.blocks) + " of 64 bytes, " +
                hexText(kImageStart, 5) + " to " + hexText(sentEnd - 1, 5));
    output.line("  reports of Step 1:  " + std::to_string(reports));
    output.line("  CRC-32 of the image sent: " + crc);
    // The line appears only when some bytes fall outside, but the bytesOutside field is always
    // given, as 0 when none do.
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

// A Step 2 file is described only from its S-record summary. Its addresses print with 8 hex
// digits, where a Step 1 image uses 5.
int describeAnalyserFile(const std::string& path, const SRecordSummary& summary, Output& output) {
    output.line(path + ": analyser firmware, Motorola S-records (Step 2)");
    output.line("  records:            " + std::to_string(summary.records) + " (" +
                std::to_string(summary.dataRecords) + " data records)");
    output.line("  data bytes:         " + std::to_string(summary.dataBytes));
    output.line("  address range:      " + hexText(summary.lowest, 8) + " to " +
                hexText(summary.highest, 8));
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

int runCheck(const CliOptions& options, Output& output) {
    const std::string& path = options.file;
    // The format is chosen from the name alone: a ".hex" ending means Step 1, and any name
    // isAnalyserFileName accepts means Step 2. Any other name is refused before the file is
    // opened.
    const bool hex = endsWith(path, ".hex");
    if (!hex && !isAnalyserFileName(path)) {
        return output.finish("check", ExitCode::FileRefused,
                             path +
                                 ": unrecognizable file format: Step 1 takes a .hex file, "
                                 "Step 2 a .mq418 file",
                             {{"file", path}});
    }
    // The same check the update runs, so a file this command accepts is judged exactly as the
    // update would judge it.
    const FirmwareCheck check =
        checkFirmwareFile(path, hex ? UpdateKind::Interface : UpdateKind::Analyser);
    if (const FileRefusal* refusal = check.refusal()) {
        // Refusals other than bad content carry only the file. Bad content also gives the format
        // and the line the refusal points to.
        if (refusal->cause != UpdateCause::BadContent) {
            return output.finish("check", ExitCode::FileRefused, refusal->text, {{"file", path}});
        }
        return output.finish(
            "check", ExitCode::FileRefused, refusal->text,
            {{"file", path}, {"format", hex ? "intel-hex" : "mq418"}, {"line", refusal->line}});
    }
    // Reached only when refusal() is null. The same hex flag then picks the image or the summary
    // from what the check produced.
    const CheckedFirmware& firmware = *check.firmware();
    return hex ? describeHex(path, firmware.image, output)
               : describeAnalyserFile(path, firmware.summary, output);
}

}  // namespace mq::cli
