// What the fuzzer's bus must have seen for each way an update ends: a success earned report by
// report (Step 1's loader got the image's reports byte for byte and in order; Step 2's analyser
// accepted every step and record, and an erase it refused counts as refused, not erased), and a
// failure that says nothing was erased or sent said so truly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ExchangeLog.h"
#include "Require.h"
#include "ScriptedBus.h"
#include "formats/AnalyserFile.h"
#include "formats/IntelHex.h"
#include "protocol/InstrumentText.h"
#include "update/InterfaceLoader.h"
#include "update/UpdateRequest.h"

namespace mq::fuzz {

// The causes of a run that ended before its transfer: nothing but the search (and Step 2's
// clock report) may have reached the unit.
inline bool endedBeforeTransfer(UpdateCause cause) {
    return cause != UpdateCause::Succeeded && !transferBrokeOff(cause);
}

inline bool says(const std::string& text, const char* words) {
    return text.find(words) != std::string::npos;
}

// The reports Step 1 owes the loader for `image`, made here from the image itself: the mode
// command, the erase of every flash page, each block in two halves (its address in bytes 2-5,
// 32 data bytes from byte 7) from 0x1040 up and the block at 0x1000 last, the closing mode
// command. The loader reports are built in one buffer, so a byte a report does not set keeps
// what the report before it left there.
inline std::vector<HidReport> loaderReportsOf(const HexImage& image) {
    std::vector<HidReport> reports;
    HidReport buffer{};
    auto put = [&](uint8_t command) {
        buffer[1] = command;
        reports.push_back(buffer);
    };
    auto halves = [&](int64_t address) {
        for (int i = 0; i < 4; ++i) {
            buffer[2 + i] = static_cast<uint8_t>(address >> (8 * i));
        }
        for (int half = 0; half < 2; ++half) {
            for (int i = 0; i < 32; ++i) {
                buffer[7 + i] = image.bytes[static_cast<size_t>(address + half * 32 + i)];
            }
            put(half == 0 ? loader::kFirstHalf : loader::kSecondHalf);
        }
    };
    buffer[7] = 1;
    put(loader::kMode);
    for (int page = kFirstErasePage; page <= kLastErasePage; ++page) {
        buffer[7] = static_cast<uint8_t>(page);
        put(loader::kErase);
    }
    const BlockPlan plan = planBlocks(image.end, image.lastStored);
    for (int64_t address = kImageStart + kBlockSize; address <= plan.last; address += kBlockSize) {
        halves(address);
    }
    halves(kImageStart);
    buffer[7] = 0;
    put(loader::kMode);
    return reports;
}

// Step 1 from log entry `from` on, against its outcome. Nothing goes to the loader after a report
// it did not take whole (the closing command aside: the interface restarts with it, and whether
// it did shows only in the version request after it). A failure that says nothing was erased sent
// no erase. A success sent the loader exactly the image's reports, every one but the closing
// taken whole, and the version request after the closing command was answered with the very
// text the result names, a readable one.
inline void checkInterfaceUpdate(const ScriptedBus& bus, size_t from, const std::string& hexFile,
                                 const UpdateOutcome& outcome) {
    if (endedBeforeTransfer(outcome.cause)) {
        require(bus.log.size() == from);
        return;
    }
    bool refused = false;
    std::vector<HidReport> sent;
    size_t closing = bus.log.size();
    bool erased = false;
    for (size_t i = from; i < bus.log.size(); ++i) {
        const Exchange& e = bus.log[i];
        if (!isLoaderReport(e)) {
            continue;
        }
        require(!refused);
        sent.push_back(e.request);
        erased = erased || (e.request[1] == loader::kErase && e.taken > 0);
        if (e.request[1] == loader::kMode && e.request[7] == 0) {
            closing = i;
        } else {
            refused = e.taken != static_cast<int>(kReportSize);
        }
    }
    // A failure's words are the program's own; a success's carry the unit's version text.
    if (outcome.cause != UpdateCause::Succeeded && says(outcome.text, "Nothing was erased")) {
        require(!erased);
    }
    if (outcome.cause != UpdateCause::Succeeded) {
        return;
    }
    require(!refused);
    const HexParseResult parsed = parseIntelHex(hexFile);
    require(sent == loaderReportsOf(*parsed.image()));
    require(closing < bus.log.size());
    std::optional<std::string> answer;
    for (size_t i = closing + 1; i < bus.log.size(); ++i) {
        const Exchange& e = bus.log[i];
        if (isCommand(e, op::kVersion) && e.answered) {
            answer = replyText(e.reply, kPayload);
        }
    }
    require(answer.has_value() && isPrintableText(*answer));
    require(latin1ToUtf8(*answer) == outcome.version);
}

// The records `file` owes the analyser: every non-empty line, the termination record too.
inline std::vector<std::vector<uint8_t>> analyserRecordsOf(const std::string& file) {
    std::vector<std::vector<uint8_t>> records;
    std::vector<uint8_t> record = newAnalyserRecord();
    for (size_t at = 0; at < file.size();) {
        const size_t end = std::min(file.find('\n', at), file.size());
        const std::string line = file.substr(at, end - at);
        at = end + 1;
        if (line.empty()) {
            continue;
        }
        lineToRecord(line, record);
        records.emplace_back(record.begin(), record.begin() + record[5] + 6);
    }
    return records;
}

// Step 2 from log entry `from` on, against its outcome and the boxes shown. Before the transfer
// only the clock report went out; a failure that says nothing was erased sent no erase. A success
// saw the update mode, every sector 2-7 either erased (status 1) or refused (status 2) with the
// box that says so, every record of the file accepted in order and the restart, each answered.
inline void checkAnalyserUpdate(const ScriptedBus& bus, size_t from, const std::string& file,
                                const UpdateOutcome& outcome,
                                const std::vector<std::string>& boxes) {
    if (endedBeforeTransfer(outcome.cause)) {
        for (size_t i = from; i < bus.log.size(); ++i) {
            require(isCommand(bus.log[i], op::kClock) && i == from);
        }
        return;
    }
    bool eraseSent = false;
    bool updateMode = false;
    bool restarted = false;
    std::vector<bool> erased(8, false);
    std::vector<bool> refused(8, false);
    std::vector<std::vector<uint8_t>> accepted;
    const size_t records = analyserRecordsOf(file).size();
    for (size_t i = from; i < bus.log.size(); ++i) {
        const Exchange& e = bus.log[i];
        if (isCommand(e, op::kCommand) && statusOf(e) != 0) {
            const std::string text = requestText(e);
            updateMode = updateMode || text == "*RS2";
            restarted = restarted || (text == "*RS0" && accepted.size() == records);
        } else if (isCommand(e, op::kErase)) {
            eraseSent = eraseSent || e.taken > 0;
            const std::string text = requestText(e);
            const uint8_t status = statusOf(e);
            if (text.size() == 4 && text[3] >= '2' && text[3] <= '7') {
                erased[text[3] - '0'] = status == 1;
                refused[text[3] - '0'] = status == 2;
            }
        } else if (isCommand(e, op::kRecord) && statusOf(e) == 1) {
            const size_t count = e.request[kPayload + 5];
            accepted.emplace_back(e.request.begin() + kPayload,
                                  e.request.begin() + kPayload + count + 6);
        }
    }
    if (outcome.cause != UpdateCause::Succeeded && says(outcome.text, "Nothing was erased")) {
        require(!eraseSent);
    }
    if (outcome.cause != UpdateCause::Succeeded) {
        return;
    }
    require(updateMode && restarted);
    for (int sector = 2; sector <= 7; ++sector) {
        const std::string told =
            "The analyser refused to erase sector " + std::to_string(sector) + " of its memory.";
        const bool toldRefused = std::find(boxes.begin(), boxes.end(), told) != boxes.end();
        require(erased[sector] || (refused[sector] && toldRefused));
    }
    require(accepted == analyserRecordsOf(file));
}

}  // namespace mq::fuzz
