// A history line to and from its JSON object. Reading takes only fields of the right type, so
// a line written by hand or by another version never throws and never stops the reading.
#include "history/UpdateRecord.h"

namespace mq {

namespace {

struct OutcomeName {
    AttemptOutcome outcome;
    const char* text;
};
// One table serves both directions, so a name added here is written and read back alike.
constexpr OutcomeName kOutcomeNames[] = {
    {AttemptOutcome::Succeeded, "succeeded"},     {AttemptOutcome::Failed, "failed"},
    {AttemptOutcome::Refused, "refused"},         {AttemptOutcome::Cancelled, "cancelled"},
    {AttemptOutcome::Interrupted, "interrupted"},
};

// Empty text is left out of the line, and reading it back leaves the field at its empty default.
void putText(nlohmann::ordered_json& object, const char* key, const std::string& value) {
    if (!value.empty()) {
        object[key] = value;
    }
}

// A missing key or a value of another type leaves `value` as it was, so the record's default
// stands.
void takeText(const nlohmann::json& object, const char* key, std::string& value) {
    const auto found = object.find(key);
    if (found != object.end() && found->is_string()) {
        value = found->get<std::string>();
    }
}

template <typename Number>
void takeNumber(const nlohmann::json& object, const char* key, Number& value) {
    const auto found = object.find(key);
    // Only integers are taken: 12.5 or "12" leaves the default, -1 for sizes, codes and durations.
    if (found != object.end() && found->is_number_integer()) {
        value = found->get<Number>();
    }
}

}  // namespace

const char* outcomeText(AttemptOutcome outcome) {
    for (const OutcomeName& row : kOutcomeNames) {
        if (row.outcome == outcome) {
            return row.text;
        }
    }
    // Reached only for a value outside the table, which names all five outcomes.
    return "failed";
}

std::optional<AttemptOutcome> outcomeNamed(const std::string& text) {
    for (const OutcomeName& row : kOutcomeNames) {
        if (text == row.text) {
            return row.outcome;
        }
    }
    return std::nullopt;
}

nlohmann::ordered_json recordJson(const UpdateRecord& record, bool ended) {
    nlohmann::ordered_json object;
    // id, started, program and step are written even when empty; the other fields only when known.
    object["event"] = ended ? "ended" : "started";
    object["id"] = record.id;
    object["started"] = record.started;
    putText(object, "ended", ended ? record.ended : "");
    object["program"] = record.program;
    putText(object, "serial", record.serial);
    putText(object, "usbSerial", record.usbSerial);
    putText(object, "port", record.port);
    object["step"] = record.step;
    putText(object, "versionBefore", record.versionBefore);
    putText(object, "file", record.file);
    // A size of -1 means not known and is left out, so it reads back as -1.
    if (record.fileSize >= 0) {
        object["fileSize"] = record.fileSize;
    }
    putText(object, "fileSha256", record.fileSha256);
    // What only the end knows goes on the "ended" line alone; a "started" line gets its outcome
    // from recordFromJson.
    if (ended) {
        putText(object, "versionAfter", record.versionAfter);
        object["outcome"] = outcomeText(record.outcome);
        putText(object, "reason", record.reason);
        if (record.exitCode >= 0) {
            object["exitCode"] = record.exitCode;
        }
        if (record.durationMs >= 0) {
            object["durationMs"] = record.durationMs;
        }
    }
    return object;
}

std::optional<UpdateRecord> recordFromJson(const nlohmann::json& object, bool& ended) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    std::string event;
    UpdateRecord record;
    takeText(object, "event", event);
    takeText(object, "id", record.id);
    // A line without a known event or without an id cannot be paired with its other half, so it
    // counts as no history line.
    if ((event != "started" && event != "ended") || record.id.empty()) {
        return std::nullopt;
    }
    ended = event == "ended";
    takeText(object, "started", record.started);
    takeText(object, "ended", record.ended);
    takeText(object, "program", record.program);
    takeText(object, "serial", record.serial);
    takeText(object, "usbSerial", record.usbSerial);
    takeText(object, "port", record.port);
    takeText(object, "versionBefore", record.versionBefore);
    takeText(object, "versionAfter", record.versionAfter);
    takeText(object, "step", record.step);
    takeText(object, "file", record.file);
    takeNumber(object, "fileSize", record.fileSize);
    takeText(object, "fileSha256", record.fileSha256);
    std::string outcome;
    // A "started" line reads as Interrupted; readHistory replaces the record when its "ended" line
    // follows.
    takeText(object, "outcome", outcome);
    // An "ended" line whose outcome this version does not know still ended: not interrupted.
    record.outcome = ended ? outcomeNamed(outcome).value_or(AttemptOutcome::Failed)
                           : AttemptOutcome::Interrupted;
    takeText(object, "reason", record.reason);
    takeNumber(object, "exitCode", record.exitCode);
    takeNumber(object, "durationMs", record.durationMs);
    // Fields the line lacks keep UpdateRecord's defaults: empty text, and -1 for the numbers.
    return record;
}

}  // namespace mq
