// What the diagnosis is made from: the facts the system's probes and the units' probes gather,
// in plain terms, so that the deciding (DiagnosisChecks) can be tested with facts of any kind
// and every system fills in what applies to it.
#pragma once

#include <string>
#include <vector>

#include "history/UpdateRecord.h"
#include "ports/Transport.h"
#include "ports/UnitLocks.h"

namespace mq {

// A yes or no the system may not be able to give.
enum class Known { Yes, No, CannotTell };

// A udev rules file that names the MQ-418, in the folder udev reads it from.
struct RuleFile {
    std::string folder;
    std::string name;
};

// The seat of this user's session (logind), which the udev rule's access list follows.
struct SeatFacts {
    bool seatManager = false;          // logind runs (its seats' folder is there)
    Known onSeat = Known::CannotTell;  // a session of this user is the active one on a seat
    std::string detail;                // "seat0, session 3", or why it cannot tell
};

// What the system says of a unit's node before anything is opened (Linux's hidraw nodes).
struct NodeFacts {
    bool checked = false;                    // the system has such nodes and they were looked at
    bool mayOpen = true;                     // this user may open it for reading and writing
    std::string modeText;                    // "crw------- root:root"
    Known aclNamesUser = Known::CannotTell;  // the node's access list names this user
    std::string aclDetail;                   // why it cannot tell, where it cannot
};

struct ProcessUsingNode {
    long long pid = 0;
    std::string program;
};

// Which processes have the node open (Linux: /proc/*/fd), this process left out.
struct NodeOpeners {
    bool checked = false;
    std::vector<ProcessUsingNode> processes;
    int unreadable = 0;  // processes whose open files this user may not look at (other users')
};

// One MQ-418 as the diagnosis found it.
struct UnitProbe {
    HidDeviceInfo device;
    NodeFacts node;
    NodeOpeners openers;
    bool opened = false;  // found under its pin and opened, its lock taken
    bool denied = false;  // this user may not open its node
    bool busy = false;    // another program holds its lock
    LockHolder holder;
    bool answered = false;  // it answered the connection panel's version request
    std::string version;
    std::string serial;  // from its EEPROM, where it answered
    std::string
        silence;  // why it did not answer, in words ("the MQ-418 did not answer within 2 s")
};

struct SystemFacts {
    bool hidLibrary = true;  // the HID library could be bound
    std::string programVersion;
    std::string qtVersion;  // empty: the caller has none to name
    std::string hidapiVersion;
    // The udev side (Linux): the rules that name the MQ-418 and where udev was looked at.
    bool udevApplies = false;
    std::vector<RuleFile> rules;
    std::vector<std::string> ruleFolders;
    SeatFacts seat;
    Known udevDaemon = Known::CannotTell;
    bool unitLocksByMutex = false;  // Windows: the lock is a Global\ mutex (no holder's files)
    std::vector<UnitProbe> units;
    // The unit the diagnosis was asked about (a node, USB serial or serial number); empty: all.
    std::string wanted;
    // The update history, for the hint on a silent unit.
    std::vector<UpdateRecord> history;
};

}  // namespace mq
