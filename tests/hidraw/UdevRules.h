// Reads udev rule files and applies their match keys to a device the way udev does for the
// keys our rule uses (SUBSYSTEM(S), KERNEL, ATTR(S), ACTION, with shell patterns and "|"
// alternatives), so tests can check the shipped rule against emulated devices.
#pragma once

#include <string>
#include <vector>

struct udev_device;

namespace mq::test {

struct RuleKey {
    std::string name;       // SUBSYSTEM, ATTRS, TAG...
    std::string attribute;  // the part in braces, if any
    std::string op;         // ==, !=, =, +=, -=, :=
    std::string value;
};

struct UdevRule {
    std::vector<RuleKey> keys;
};

// The whole text of the file at `path`; empty when it cannot be read.
std::string readRulesFile(const std::string& path);

// Parses a rules file. False, with `error` naming the line, on any line udev would reject or
// that uses a key this checker does not know.
bool parseUdevRules(const std::string& text, std::vector<UdevRule>& rules, std::string& error);

// The tags the rules add to `device` for an event with `action`.
std::vector<std::string> tagsFor(const std::vector<UdevRule>& rules, udev_device* device,
                                 const std::string& action);

}  // namespace mq::test
