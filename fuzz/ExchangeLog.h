// Reading the fuzzer bus's log of reports: what kind of report each was, what the unit answered,
// which units a stretch of the run wrote to, and a page as the unit really sent it, so that what
// a procedure says it read can be compared with what came.
#pragma once

#include <algorithm>
#include <string>

#include "ScriptedBus.h"
#include "protocol/EepromLayout.h"
#include "protocol/HidReport.h"

namespace mq::fuzz {

inline bool isLoaderReport(const Exchange& e) {
    return e.request[1] != kCommandReport;
}
inline bool isCommand(const Exchange& e, uint8_t opcode) {
    return e.request[1] == kCommandReport && e.request[2] == opcode;
}
inline uint8_t statusOf(const Exchange& e) {
    return e.answered ? e.reply[kStatusByte] : 0;
}
// The text a command report carries, up to its CR.
inline std::string requestText(const Exchange& e) {
    std::string text;
    for (size_t i = kPayload; i < e.request.size() && e.request[i] != 13 && e.request[i] != 0;
         ++i) {
        text.push_back(static_cast<char>(e.request[i]));
    }
    return text;
}

// True when every report written from log entry `from` on reached `unit`.
inline bool onlyTo(const ScriptedBus& bus, size_t from, int unit) {
    return std::all_of(bus.log.begin() + static_cast<std::ptrdiff_t>(from), bus.log.end(),
                       [unit](const Exchange& e) { return e.unit == unit; });
}
// True when no report written from `from` on reached `unit` (kNoUnit: none was written at all).
inline bool noneTo(const ScriptedBus& bus, size_t from, int unit) {
    return std::none_of(bus.log.begin() + static_cast<std::ptrdiff_t>(from), bus.log.end(),
                        [unit](const Exchange& e) { return unit == kNoUnit || e.unit == unit; });
}

// The unit of the first device opened from open `from` on; kNoUnit when none was.
inline int firstOpened(const ScriptedBus& bus, size_t from) {
    for (size_t i = from; i < bus.opens.size(); ++i) {
        if (bus.opens[i].opened) {
            return bus.opens[i].unit;
        }
    }
    return kNoUnit;
}
inline const Opening* firstOpening(const ScriptedBus& bus, size_t from) {
    for (size_t i = from; i < bus.opens.size(); ++i) {
        if (bus.opens[i].opened) {
            return &bus.opens[i];
        }
    }
    return nullptr;
}

// EEPROM page `page` as the block reads of log entries `from` up to `to` got it, up to the first
// read that went unanswered or the first report of another kind (zeros from there), as a reader
// that stops at a silent block holds it. Only reports that reached `unit` count.
inline PageBytes pageAsAnswered(const ScriptedBus& bus, size_t from, size_t to, int unit,
                                int page) {
    PageBytes bytes{};
    for (size_t i = from; i < std::min(to, bus.log.size()); ++i) {
        const Exchange& e = bus.log[i];
        if (e.unit != unit) {
            continue;
        }
        if (!isCommand(e, op::kReadBlock) || e.request[3] != page || !e.answered ||
            e.request[4] >= eeprom::kBlocks) {
            break;
        }
        std::copy_n(e.reply.begin() + kPayload, eeprom::kBlockSize,
                    bytes.begin() + e.request[4] * eeprom::kBlockSize);
    }
    return bytes;
}

}  // namespace mq::fuzz
