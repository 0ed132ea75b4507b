// The words the diagnosis's checks share: lists joined into a sentence, a fix begun with a
// capital, the rules files named, and the fixes that install or apply the udev rule.
#pragma once

#include <string>
#include <vector>

#include "diagnosis/DiagnosisFacts.h"

namespace mq {

std::string joined(const std::vector<std::string>& parts, const std::string& between);
std::string capitalised(std::string text);
// "70-mq418-updater.rules in /usr/lib/udev/rules.d; ..."
std::string rulesText(const std::vector<RuleFile>& rules);

// Without a seat manager: a group rule instead of the uaccess tag.
extern const char* const kGroupRuleFix;
// The rule is there but the node does not show it yet.
extern const char* const kTriggerFix;

}  // namespace mq
