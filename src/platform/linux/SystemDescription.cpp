// The system as a support report names it on Linux: the distribution's own name from
// os-release, the kernel's release and the processor from uname.
#include <sys/utsname.h>

#include <fstream>
#include <string>

#include "SupportFacts.h"

namespace mq {

namespace {

// PRETTY_NAME of os-release ("Debian GNU/Linux 12 (bookworm)"), its quotes taken off.
std::string distribution() {
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("PRETTY_NAME=", 0) != 0) {
                continue;
            }
            std::string value = line.substr(12);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return "Linux (no os-release)";
}

}  // namespace

std::vector<ReportValue> systemDescription() {
    std::vector<ReportValue> facts{{"Operating system", distribution()}};
    utsname names{};
    if (uname(&names) == 0) {
        facts.push_back({"Kernel", std::string(names.sysname) + " " + names.release});
        facts.push_back({"Architecture", names.machine});
    }
    return facts;
}

}  // namespace mq
