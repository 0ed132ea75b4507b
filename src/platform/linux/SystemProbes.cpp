// The Linux probes: udev rules files, logind's files under /run/systemd, libudev's daemon test,
// the node's stat(2), access(2) and system.posix_acl_access, and /proc/*/fd. Each says "cannot
// tell" with its reason where the system does not let it look.
#include "SystemProbes.h"

#include <dirent.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "linux/UdevMonitor.h"

namespace mq {

namespace {

// Reads the whole file as bytes; a missing or unreadable file gives an empty string, which callers
// treat as nothing there.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// True when some line that is not blank, and whose first non-blank character is not '#', contains
// MQ-418 with its double quotes, as a rule's match value is written; a commented-out rule does not
// count.
bool namesTheAnalyser(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] != '#' &&
            line.find("\"MQ-418\"") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Builds ls-style text from a type letter, the nine permission bits tested from 0400 downwards,
// and owner:group, falling back to numeric ids: mode 020660 with owner root and group plugdev
// gives "crw-rw---- root:plugdev". Types other than character device and folder show '-'.
std::string modeText(const struct stat& info) {
    std::string text = S_ISCHR(info.st_mode) ? "c" : S_ISDIR(info.st_mode) ? "d" : "-";
    const char* letters = "rwxrwxrwx";
    for (int bit = 0; bit < 9; ++bit) {
        text += (info.st_mode & (0400 >> bit)) != 0 ? letters[bit] : '-';
    }
    const passwd* owner = getpwuid(info.st_uid);
    const group* group = getgrgid(info.st_gid);
    return text + " " + (owner != nullptr ? owner->pw_name : std::to_string(info.st_uid)) + ":" +
           (group != nullptr ? group->gr_name : std::to_string(info.st_gid));
}

// When stat fails, checked stays false and every other field keeps its default. An access list
// longer than the 1024-byte buffer makes getxattr fail with ERANGE, and that lands in aclDetail as
// its message like any other error.
NodeFacts probeNode(const std::string& path) {
    NodeFacts node;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return node;  // no such node (a simulated unit): nothing to look at
    }
    node.checked = true;
    node.mayOpen = access(path.c_str(), R_OK | W_OK) == 0;
    node.modeText = modeText(info);
    char buffer[1024];
    const ssize_t size = getxattr(path.c_str(), "system.posix_acl_access", buffer, sizeof buffer);
    if (size >= 0) {
        node.aclNamesUser = aclGivesUser(std::string(buffer, static_cast<size_t>(size)), getuid());
    } else if (errno == ENODATA) {
        node.aclNamesUser = Known::No;  // no access list: it names nobody
    } else {
        node.aclDetail = std::strerror(errno);
    }
    return node;
}

// Character devices match by device number alone, so two nodes with the same major and minor count
// as one under any path; anything else matches by filesystem and inode.
bool sameNode(const struct stat& a, const struct stat& b) {
    if (S_ISCHR(a.st_mode) && S_ISCHR(b.st_mode)) {
        return a.st_rdev == b.st_rdev;
    }
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The command name from comm with line endings cut; it is empty once the process has gone.
std::string programOf(const std::string& pid) {
    std::string name = fileText("/proc/" + pid + "/comm");
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) {
        name.pop_back();
    }
    return name;
}

// Walks every numeric /proc entry except this process and lists those holding a descriptor on the
// node. checked stays false when the node cannot be stat'ed or /proc cannot be opened; unreadable
// counts processes whose fd folder was refused.
NodeOpeners openersOf(const std::string& path) {
    NodeOpeners openers;
    struct stat node {};
    DIR* proc = opendir("/proc");
    if (stat(path.c_str(), &node) != 0 || proc == nullptr) {
        if (proc != nullptr) {
            closedir(proc);
        }
        return openers;
    }
    openers.checked = true;
    // A process's open file names its node; where the node itself reads as a link (the test
    // emulation's node, whose stat(2) is made up, stands for a terminal), its target too.
    std::set<std::string> names = {path};
    // Zero-filled and read with one byte to spare, so the link text is always terminated; only an
    // absolute target is added.
    char target[PATH_MAX] = {};
    if (readlink(path.c_str(), target, sizeof target - 1) > 0 && target[0] == '/') {
        names.insert(target);
    }
    const std::string self = std::to_string(getpid());
    while (const dirent* entry = readdir(proc)) {
        const std::string pid = entry->d_name;
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ||
            pid == self) {
            continue;
        }
        const std::string fdFolder = "/proc/" + pid + "/fd";
        DIR* fds = opendir(fdFolder.c_str());
        if (fds == nullptr) {
            // Gone meanwhile (ENOENT) is no process; another user's cannot be looked at.
            openers.unreadable += errno == EACCES || errno == EPERM ? 1 : 0;
            continue;
        }
        bool holds = false;
        while (const dirent* fd = readdir(fds)) {
            if (fd->d_name[0] == '.') {
                continue;
            }
            const std::string entryPath = fdFolder + "/" + fd->d_name;
            struct stat opened {};
            char name[PATH_MAX] = {};
            // The link text is compared first; the stat comparison catches the node opened under
            // any other name, for example through another link.
            const bool named =
                readlink(entryPath.c_str(), name, sizeof name - 1) > 0 && names.count(name) > 0;
            if (named || (stat(entryPath.c_str(), &opened) == 0 && sameNode(node, opened))) {
                holds = true;
                break;
            }
        }
        closedir(fds);
        if (holds) {
            openers.processes.push_back({std::strtoll(pid.c_str(), nullptr, 10), programOf(pid)});
        }
    }
    closedir(proc);
    return openers;
}

// Splits each line at its first '='; lines without one are dropped, a repeated key keeps its last
// value, and quotes stay: "ACTIVE_SEATS=seat0" gives ACTIVE_SEATS → "seat0".
std::map<std::string, std::string> keyValues(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return values;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

// A non-empty variable replaces the defaults entirely; its colon-separated entries keep their
// order with empty ones dropped, so "a::b" gives a and b. Order matters, since an earlier folder's
// file hides a later one of the same name.
std::vector<std::string> udevRuleFolders() {
    const char* chosen = std::getenv(kUdevRulesDirsVariable);
    if (chosen != nullptr && chosen[0] != 0) {
        std::vector<std::string> folders;
        std::istringstream list(chosen);
        std::string folder;
        while (std::getline(list, folder, ':')) {
            if (!folder.empty()) {
                folders.push_back(folder);
            }
        }
        return folders;
    }
    return {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/local/lib/udev/rules.d",
            "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};
}

// Folders are read in the given order and the names within each are sorted; only names longer than
// ".rules" that end in it count, and missing or unreadable folders are skipped.
std::vector<RuleFile> rulesNamingTheAnalyser(const std::vector<std::string>& folders) {
    std::vector<RuleFile> rules;
    std::set<std::string> seen;
    for (const std::string& folder : folders) {
        DIR* dir = opendir(folder.c_str());
        if (dir == nullptr) {
            continue;
        }
        std::set<std::string> names;
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 6 && name.compare(name.size() - 6, 6, ".rules") == 0) {
                names.insert(name);
            }
        }
        closedir(dir);
        for (const std::string& name : names) {
            // A file of the same name in a folder udev prefers hides this one (an empty one or
            // a link to /dev/null switches it off).
            if (seen.insert(name).second && namesTheAnalyser(fileText(folder + "/" + name))) {
                rules.push_back({folder, name});
            }
        }
    }
    return rules;
}

// Without a seat manager only seatManager is set. An empty record means logind keeps no file for
// this uid. Otherwise a non-empty ACTIVE_SEATS puts the user on a seat: ACTIVE_SEATS=seat0 and
// ACTIVE_SESSIONS=3 give the detail "seat0, session 3".
SeatFacts seatFromUserRecord(const std::string& record, bool seatManager) {
    SeatFacts seat;
    seat.seatManager = seatManager;
    if (!seatManager) {
        return seat;
    }
    if (record.empty()) {
        seat.onSeat = Known::No;
        seat.detail = "logind knows no session of this user";
        return seat;
    }
    std::map<std::string, std::string> values = keyValues(record);
    const std::string activeSeats = values["ACTIVE_SEATS"];
    if (!activeSeats.empty()) {
        seat.onSeat = Known::Yes;
        seat.detail =
            activeSeats +
            (values["ACTIVE_SESSIONS"].empty() ? "" : ", session " + values["ACTIVE_SESSIONS"]);
        return seat;
    }
    seat.onSeat = Known::No;
    seat.detail =
        values["SEATS"].empty()
            ? "this user's sessions (" +
                  (values["SESSIONS"].empty() ? std::string("none") : values["SESSIONS"]) +
                  ") are on no seat: a remote or background login"
            : "this user's session on " + values["SEATS"] + " is not the active one";
    return seat;
}

// Anything but the version-2 header followed by whole 8-byte entries gives CannotTell. Only
// named-user entries count, and only with both read (4) and write (2): tag 2, permissions 6 and id
// 1000 give Yes for uid 1000, while permissions 4 do not. Owner and group entries are never looked
// at.
Known aclGivesUser(const std::string& xattr, unsigned uid) {
    // A 4-byte version (2), then entries of a 2-byte tag, 2-byte permissions, 4-byte id, all
    // little-endian; tag 2 is a named user's entry.
    constexpr size_t kHeader = 4;
    constexpr size_t kEntry = 8;
    // Assembles `bytes` bytes from `offset`, lowest first: bytes 0x02 0x00 give 2.
    auto at = [&xattr](size_t offset, size_t bytes) {
        unsigned value = 0;
        for (size_t i = 0; i < bytes; ++i) {
            value |= static_cast<unsigned>(static_cast<unsigned char>(xattr[offset + i]))
                     << (8 * i);
        }
        return value;
    };
    if (xattr.size() < kHeader || (xattr.size() - kHeader) % kEntry != 0 || at(0, 4) != 2) {
        return Known::CannotTell;
    }
    for (size_t offset = kHeader; offset < xattr.size(); offset += kEntry) {
        const unsigned tag = at(offset, 2);
        const unsigned permissions = at(offset + 2, 2);
        if (tag == 2 && at(offset + 4, 4) == uid && (permissions & 6) == 6) {
            return Known::Yes;
        }
    }
    return Known::No;
}

// Fills the system-wide facts first, then each unit's node and openers in turn. Seat facts come
// from logind only when /run/systemd/seats exists, reading the user record named after this uid
// under /run/systemd/users.
void probeSystem(SystemFacts& facts) {
    facts.udevApplies = true;
    facts.ruleFolders = udevRuleFolders();
    facts.rules = rulesNamingTheAnalyser(facts.ruleFolders);
    const bool seatManager = isFolder("/run/systemd/seats");
    facts.seat = seatFromUserRecord(
        seatManager ? fileText("/run/systemd/users/" + std::to_string(getuid())) : "", seatManager);
    // seatFromUserRecord leaves the detail empty in this case, so the reason is set here.
    if (!seatManager) {
        facts.seat.detail = "no /run/systemd/seats";
    }
    facts.udevDaemon = UdevMonitor::daemonRuns() ? Known::Yes : Known::No;
    for (UnitProbe& unit : facts.units) {
        unit.node = probeNode(unit.device.path);
        unit.openers = openersOf(unit.device.path);
    }
}

}  // namespace mq
