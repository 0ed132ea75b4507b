// The diagnosis's shared words.
#include "diagnosis/CheckWords.h"

namespace mq {

const char* const kGroupRuleFix =
    "without a seat manager the rule's uaccess tag gives nobody the node: use "
    "MODE=\"0660\", GROUP=\"plugdev\" in a copy of the rule in /etc/udev/rules.d, add the user "
    "to that group (sudo usermod -aG plugdev USER), log in again and plug the MQ-418 in again.";

const char* const kTriggerFix =
    "have udev apply the rule to the node: sudo udevadm control --reload-rules and sudo udevadm "
    "trigger --subsystem-match=hidraw, or plug the MQ-418 in again.";

// The separator goes before every part except the first, so {"a","b","c"} with ", " gives "a, b,
// c". An empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : between) + parts[i];
    }
    return text;
}

std::string capitalised(std::string text) {
    // Only an ASCII lowercase first letter is changed, so "use it" becomes "Use it". Empty text,
    // or text that starts with a capital or a digit, comes back unchanged.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// Each rule becomes "name in folder", and the rules are joined with "; ". An empty list gives an
// empty string.
std::string rulesText(const std::vector<RuleFile>& rules) {
    std::vector<std::string> parts;
    for (const RuleFile& rule : rules) {
        parts.push_back(rule.name + " in " + rule.folder);
    }
    return joined(parts, "; ");
}

}  // namespace mq
