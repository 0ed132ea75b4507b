// The connection's diagnosis as every front end shows it: one check per line (what was looked
// at, ok / warning / problem, the finding in words and, for what is wrong, the fix), the verdict
// whether a unit can be updated now, and the one plain-text and JSON rendering of them all.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mq {

enum class CheckLevel { Ok, Warning, Problem };

// "ok", "warning", "problem".
const char* levelName(CheckLevel level);

struct DiagnosisCheck {
    std::string id;       // what kind of check, for scripts: "units", "access", "answers", ...
    std::string subject;  // what was looked at: "MQ-418s on the bus", "Access to /dev/hidraw3"
    CheckLevel level = CheckLevel::Ok;
    std::string finding;  // what was found, in words
    std::string fix;      // what the user can do about it; empty where nothing needs doing
    std::string node;     // the unit's node for a check of one unit; empty otherwise
};

// Why no unit can be updated, or that one can: the first unit's blocking cause where none can.
enum class DiagnosisVerdict {
    Updatable,         // a unit opened, is free and answered
    NoUnit,            // no MQ-418 on the bus (or the HID library is missing)
    PermissionDenied,  // a unit is there but this user may not open its node
    UnitBusy,          // another program holds it
    UnitSilent,        // it opened but answered nothing
    NotOpened,         // it could not be opened for another reason
};

// "updatable", "no-unit", "permission-denied", "unit-busy", "unit-silent", "not-opened".
const char* verdictName(DiagnosisVerdict verdict);

struct Diagnosis {
    std::vector<DiagnosisCheck> checks;
    DiagnosisVerdict verdict = DiagnosisVerdict::NoUnit;

    bool unitCanBeUpdated() const { return verdict == DiagnosisVerdict::Updatable; }
    int count(CheckLevel level) const;
};

// One check as the lines a terminal shows: "problem  Access to /dev/hidraw3: ..." and, for a
// fix, "         Fix: ..." under it.
std::vector<std::string> checkLines(const DiagnosisCheck& check);
// Every check's lines, then the verdict's sentence.
std::string diagnosisText(const Diagnosis& diagnosis);
// The verdict in one sentence: "An MQ-418 can be updated." or what stands in the way.
std::string verdictSentence(const Diagnosis& diagnosis);

// One check as a JSON object: type "check", id, subject, level, finding, fix, node.
nlohmann::ordered_json checkJson(const DiagnosisCheck& check);
// The whole diagnosis: its checks, the verdict and the counts of each level.
nlohmann::ordered_json diagnosisJson(const Diagnosis& diagnosis);

}  // namespace mq
