// A small reader and matcher for udev rules: the subset of the syntax rule files for device
// access use, checked strictly.
#include "UdevRules.h"

#include <fnmatch.h>
#include <libudev.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace mq::test {

namespace {

// Keys accepted with "==" or "!="; parseKey rejects any other key name used with those operators.
const std::set<std::string> kMatchKeys = {"ACTION", "SUBSYSTEM", "SUBSYSTEMS", "KERNEL", "KERNELS",
                                          "ATTR",   "ATTRS",     "ENV",        "TAG"};
// Keys accepted with an assignment operator ("=", "+=", "-=", ":="); TAG and ENV appear in both
// sets, so the operator decides which set is checked.
const std::set<std::string> kAssignKeys = {"TAG", "MODE", "GROUP",  "OWNER",
                                           "ENV", "RUN",  "SYMLINK"};
// Exactly these keys must carry a braced attribute: ATTRS{idVendor}=="x" passes, while ATTRS=="x"
// and SUBSYSTEM{a}=="x" both fail.
const std::set<std::string> kWithAttribute = {"ATTR", "ATTRS", "ENV", "RUN"};

// Reads one key starting at `at`, skipping leading blanks, and leaves `at` just past the closing
// quote of its value; false on any malformed or unknown key.
bool parseKey(const std::string& text, size_t& at, RuleKey& key) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    const size_t start = at;
    while (at < text.size() &&
           (std::isupper(static_cast<unsigned char>(text[at])) != 0 || text[at] == '_')) {
        ++at;
    }
    key.name = text.substr(start, at - start);
    if (key.name.empty()) {
        return false;
    }
    // A brace without its closing "}" fails the key.
    if (at < text.size() && text[at] == '{') {
        const size_t close = text.find('}', at);
        if (close == std::string::npos) {
            return false;
        }
        key.attribute = text.substr(at + 1, close - at - 1);
        at = close + 1;
    }
    // The two-character operators are tried before "=", so "==" is never read as "=" followed by a
    // stray "=".
    for (const char* op : {"==", "!=", "+=", "-=", ":=", "="}) {
        if (text.compare(at, std::char_traits<char>::length(op), op) == 0) {
            key.op = op;
            at += key.op.size();
            break;
        }
    }
    // The quoted value must follow the operator directly; a blank between them fails the key.
    if (key.op.empty() || at >= text.size() || text[at] != '"') {
        return false;
    }
    // There is no escape handling: the value ends at the next quote.
    const size_t close = text.find('"', at + 1);
    if (close == std::string::npos) {
        return false;
    }
    key.value = text.substr(at + 1, close - at - 1);
    at = close + 1;
    const bool match = key.op == "==" || key.op == "!=";
    const std::set<std::string>& known = match ? kMatchKeys : kAssignKeys;
    return known.count(key.name) == 1 &&
           (kWithAttribute.count(key.name) == 1) == !key.attribute.empty();
}

// A value matches when any "|"-separated alternative matches it as an fnmatch shell pattern, e.g.
// "hidraw*|usb" matches "hidraw3". A null value, such as an absent attribute, matches nothing, so
// a "!=" test on it holds.
bool matches(const std::string& pattern, const char* value) {
    if (value == nullptr) {
        return false;
    }
    std::stringstream alternatives(pattern);
    std::string one;
    while (std::getline(alternatives, one, '|')) {
        if (fnmatch(one.c_str(), value, 0) == 0) {
            return true;
        }
    }
    return false;
}

// Whether the device itself (or, for the plural keys, it or a parent) has a matching value.
bool keyHolds(const RuleKey& key, udev_device* device, const std::string& action) {
    // The plural keys climb the parent chain until one device matches or the root is passed; the
    // other keys test only `device` itself.
    const bool walk = key.name == "ATTRS" || key.name == "SUBSYSTEMS" || key.name == "KERNELS";
    bool found = false;
    if (key.name == "ACTION") {
        found = matches(key.value, action.c_str());
    } else {
        for (udev_device* d = device; d != nullptr && !found;
             d = walk ? udev_device_get_parent(d) : nullptr) {
            if (key.name == "SUBSYSTEM" || key.name == "SUBSYSTEMS") {
                found = matches(key.value, udev_device_get_subsystem(d));
            } else if (key.name == "KERNEL" || key.name == "KERNELS") {
                found = matches(key.value, udev_device_get_sysname(d));
            } else if (key.name == "ATTR" || key.name == "ATTRS") {
                found = matches(key.value, udev_device_get_sysattr_value(d, key.attribute.c_str()));
            } else if (key.name == "ENV") {
                found =
                    matches(key.value, udev_device_get_property_value(d, key.attribute.c_str()));
            }
        }
    }
    // For "!=" the result is inverted, so a walking key then holds only when no device in the
    // chain matches.
    return key.op == "==" ? found : !found;
}

}  // namespace

std::string readRulesFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each non-blank, non-comment line is one rule of comma-separated keys. Parsing stops at the first
// bad line, and any rules already appended stay in `rules`.
bool parseUdevRules(const std::string& text, std::vector<UdevRule>& rules, std::string& error) {
    std::stringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        UdevRule rule;
        size_t at = 0;
        while (true) {
            RuleKey key;
            if (!parseKey(line, at, key)) {
                error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
                return false;
            }
            rule.keys.push_back(key);
            // After a key, only blanks may come before a comma or the end of the line; a trailing
            // comma fails, because the next parseKey reads an empty name.
            at = line.find_first_not_of(" \t", at);
            if (at == std::string::npos) {
                break;
            }
            if (line[at] != ',') {
                error = "line " + std::to_string(number) + ": expected a comma";
                return false;
            }
            ++at;
        }
        rules.push_back(rule);
    }
    return true;
}

// A rule applies when every match key in it holds; its assignment keys play no part in the match.
// The tags of every applying rule are collected in rule order, and duplicates are kept.
std::vector<std::string> tagsFor(const std::vector<UdevRule>& rules, udev_device* device,
                                 const std::string& action) {
    std::vector<std::string> tags;
    for (const UdevRule& rule : rules) {
        const bool applies = std::all_of(rule.keys.begin(), rule.keys.end(), [&](const RuleKey& k) {
            const bool match = k.op == "==" || k.op == "!=";
            return !match || keyHolds(k, device, action);
        });
        if (!applies) {
            continue;
        }
        for (const RuleKey& key : rule.keys) {
            if (key.name == "TAG" && (key.op == "+=" || key.op == "=")) {
                tags.push_back(key.value);
            }
        }
    }
    return tags;
}

}  // namespace mq::test
