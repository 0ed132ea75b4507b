// What the system says about reaching an MQ-418, for the diagnosis: on Linux the udev rules that
// name it, the seat of this user's session, whether a udev daemon runs, each hidraw node's
// permissions and access list, and which processes have a node open; on Windows none of these
// apply (its HID devices have no such nodes) and the facts say so.
#pragma once

#include <string>
#include <vector>

#include "diagnosis/DiagnosisFacts.h"

namespace mq {

// The environment variable naming the udev rules folders to look in instead of the system's,
// separated by ':' (tests use folders of their own).
constexpr const char* kUdevRulesDirsVariable = "MQ418_UDEV_RULES_DIRS";

// Fills in the system's side of `facts`: the udev fields, and for each unit its node and the
// processes that have it open. Call it after the units were probed.
void probeSystem(SystemFacts& facts);

// The folders udev reads rules from, in the order it prefers a file of one name
// (/etc/udev/rules.d first), or those $MQ418_UDEV_RULES_DIRS names.
std::vector<std::string> udevRuleFolders();

// The rules files among `folders` that udev reads (of several files of one name, the first
// folder's) and that name the MQ-418 on a line that is not a comment.
std::vector<RuleFile> rulesNamingTheAnalyser(const std::vector<std::string>& folders);

// The seat facts from logind's record of this user (/run/systemd/users/UID: SESSIONS=, SEATS=,
// ACTIVE_SEATS=, ACTIVE_SESSIONS=), `record` empty when there is none.
SeatFacts seatFromUserRecord(const std::string& record, bool seatManager);

// Whether a POSIX access list in its system.posix_acl_access form gives user `uid` an entry of
// its own with read and write.
Known aclGivesUser(const std::string& xattr, unsigned uid);

}  // namespace mq
