// One update attempt as the history keeps it: the unit, the step, the file, and how it ended.
// Its "started" line and its "ended" line share the attempt's id; a started attempt that never
// ended (the program killed, the power cut) reads back as interrupted.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace mq {

enum class AttemptOutcome { Succeeded, Failed, Refused, Cancelled, Interrupted };

// "succeeded", "failed", "refused", "cancelled", "interrupted".
const char* outcomeText(AttemptOutcome outcome);
std::optional<AttemptOutcome> outcomeNamed(const std::string& text);

struct UpdateRecord {
    std::string id;       // ties the "started" line to its "ended" line
    std::string started;  // ISO 8601 in UTC, to the millisecond: "2026-12-13T20:24:09.123Z"
    std::string ended;    // empty while it runs, and for an interrupted attempt
    std::string program;  // "mq418" or "mq418-updater"
    std::string serial;   // the serial number the unit reports
    std::string usbSerial;
    std::string port;  // the USB port, or the node where the port is not known
    std::string versionBefore;
    std::string versionAfter;
    std::string step;  // "interface" or "analyser"
    std::string file;
    int64_t fileSize = -1;   // -1: not known
    std::string fileSha256;  // empty: not known
    AttemptOutcome outcome = AttemptOutcome::Interrupted;
    std::string reason;
    int exitCode = -1;        // -1: none (the window program, an interrupted attempt)
    int64_t durationMs = -1;  // -1: not known
    // When it started on the steady clock, for its duration; not written.
    int64_t startedMonotonicMs = 0;
};

// The line's object: "event" ("started" or "ended") and the record's known fields. A started
// line leaves out what only the end knows.
nlohmann::ordered_json recordJson(const UpdateRecord& record, bool ended);

// The record a line's object holds; nothing when it is no history line. `ended` tells which.
std::optional<UpdateRecord> recordFromJson(const nlohmann::json& object, bool& ended);

}  // namespace mq
