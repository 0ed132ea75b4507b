// The diagnosis's renderings, the same for the command line, the window and the support report.
#include "diagnosis/Diagnosis.h"

namespace mq {

// Every enumerator has its case. The return after the switch only catches a value outside the
// enum, and reports it as "problem".
const char* levelName(CheckLevel level) {
    switch (level) {
        case CheckLevel::Ok:
            return "ok";
        case CheckLevel::Warning:
            return "warning";
        case CheckLevel::Problem:
            return "problem";
    }
    return "problem";
}

// As with levelName, a value outside the enum falls through to "not-opened".
const char* verdictName(DiagnosisVerdict verdict) {
    switch (verdict) {
        case DiagnosisVerdict::Updatable:
            return "updatable";
        case DiagnosisVerdict::NoUnit:
            return "no-unit";
        case DiagnosisVerdict::PermissionDenied:
            return "permission-denied";
        case DiagnosisVerdict::UnitBusy:
            return "unit-busy";
        case DiagnosisVerdict::UnitSilent:
            return "unit-silent";
        case DiagnosisVerdict::NotOpened:
            return "not-opened";
    }
    return "not-opened";
}

// This counts only the checks whose level equals `level`. For example, with two warnings and one
// problem, count(CheckLevel::Warning) is 2.
int Diagnosis::count(CheckLevel level) const {
    int n = 0;
    for (const DiagnosisCheck& check : checks) {
        n += check.level == level ? 1 : 0;
    }
    return n;
}

namespace {
// The level's word padded to one width, so the subjects line up under each other.
std::string levelColumn(CheckLevel level) {
    // The longest words, "warning" and "problem", have 7 letters and so get 2 spaces; "ok" gets 7
    // spaces. Every column ends up 9 characters wide.
    std::string word = levelName(level);
    return word + std::string(9 - word.size(), ' ');
}
}  // namespace

// The first line is the level column, then the subject, then the finding. The fix line appears
// only when there is a fix, indented 9 spaces so that "Fix:" lines up under the subject.
std::vector<std::string> checkLines(const DiagnosisCheck& check) {
    std::vector<std::string> lines = {levelColumn(check.level) + check.subject + ": " +
                                      check.finding};
    if (!check.fix.empty()) {
        lines.push_back(std::string(9, ' ') + "Fix: " + check.fix);
    }
    return lines;
}

// A value outside the enum gives an empty sentence.
std::string verdictSentence(const Diagnosis& diagnosis) {
    switch (diagnosis.verdict) {
        case DiagnosisVerdict::Updatable:
            return "An MQ-418 can be updated.";
        case DiagnosisVerdict::NoUnit:
            return "No MQ-418 can be updated: none was found on the USB bus.";
        case DiagnosisVerdict::PermissionDenied:
            return "No MQ-418 can be updated: this user may not open its node.";
        case DiagnosisVerdict::UnitBusy:
            return "No MQ-418 can be updated now: another program holds it.";
        case DiagnosisVerdict::UnitSilent:
            return "No MQ-418 answered: see the fix above.";
        case DiagnosisVerdict::NotOpened:
            return "No MQ-418 could be opened.";
    }
    return {};
}

// Every line of every check is ended with a newline, in the order of the checks, and then the
// verdict sentence follows. With no checks, the text is just the verdict sentence.
std::string diagnosisText(const Diagnosis& diagnosis) {
    std::string text;
    for (const DiagnosisCheck& check : diagnosis.checks) {
        for (const std::string& line : checkLines(check)) {
            text += line + "\n";
        }
    }
    return text + verdictSentence(diagnosis) + "\n";
}

// Every key is present even when the fix or the node is empty, so each check object has the same
// keys in the same order.
nlohmann::ordered_json checkJson(const DiagnosisCheck& check) {
    return {{"type", "check"},          {"id", check.id},
            {"subject", check.subject}, {"level", levelName(check.level)},
            {"finding", check.finding}, {"fix", check.fix},
            {"node", check.node}};
}

// The checks stay an array even when there are none. Only problems and warnings are counted; ok
// checks appear in the array but in neither count.
nlohmann::ordered_json diagnosisJson(const Diagnosis& diagnosis) {
    nlohmann::ordered_json checks = nlohmann::ordered_json::array();
    for (const DiagnosisCheck& check : diagnosis.checks) {
        checks.push_back(checkJson(check));
    }
    return {{"checks", checks},
            {"verdict", verdictName(diagnosis.verdict)},
            {"updatable", diagnosis.unitCanBeUpdated()},
            {"problems", diagnosis.count(CheckLevel::Problem)},
            {"warnings", diagnosis.count(CheckLevel::Warning)}};
}

}  // namespace mq
