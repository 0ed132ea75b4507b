// mq418-device-harness: serves the simulated MQ-418 on an emulated hidraw node and runs a
// program (the real, unmodified updater) under libumockdev-preload so that it finds the
// analyser there. Used by scripts/screenshot-connected.sh and by a test of the real binary.
//
//   mq418-device-harness [--version TEXT] [--serial TEXT] [--usb-serial TEXT] [--until-reports N]
//                        [--second-unit SERIAL] [--hang-after N] [--refuse-command TEXT]
//                        [--usb-serial TEXT] [--loader-serial TEXT] [--second-usb-serial TEXT]
//                        [--deny] [--in-loader] [--unplugged] [--report FILE]
//                        [--expect-flash FILE.hex] [--expect-analyser FILE.mq418] [--flash FILE]
//                        [--node-link NAME] [--signal-at N SIGNAL]... -- PROGRAM ARGS
//
// With --until-reports the harness ends the program once the analyser has received N reports
// and exits 0, or 1 when the program ended before that or the guard time ran out. It exits 77
// when programs here cannot run under the preload at all. Otherwise it exits with the
// program's exit code.
//
// --second-unit puts a second analyser on the bus (node /dev/hidraw20, its serial number in
// its EEPROM and as its USB serial string). --usb-serial and --second-usb-serial set the USB
// serial strings the analysers report; --loader-serial the one the first analyser's loader
// reports (empty: none) when it comes back from its restart into the loader. The faults are the
// first analyser's: it hangs after N reports, or refuses the text command TEXT; --in-loader starts
// it in its loader, as an interrupted Step 1 leaves it; --unplugged takes it off the bus before
// the program starts. --deny leaves the
// first analyser's node to root alone (mode 0600) and lets others into the testbed: run the program
// as another user (setpriv) and its open fails for want of permission. --report writes, when the
// program has ended, one line per analyser: "unit N reports R erased E completed C"; with
// --expect-flash each line goes on with " in-loader L flash-differs D": the command reports that
// reached the analyser while its loader ran, and how many bytes of its interface's flash (0x1000 up
// to 0x20000) differ from the HEX file's image; with --expect-analyser each line goes on with
// " records A records-differ D restarts R": the firmware records the analyser accepted, how many
// of the file's records it lacks or holds otherwise (in order), and its restarts.
// --flash writes the first analyser's interface flash, byte for byte. --node-link makes
// /dev/NAME a symbolic link to the first analyser's node, as a udev rule's SYMLINK does.
// --signal-at sends the program SIGNAL (TERM, HUP or INT) once the analyser has received N
// reports; the program is then left to end by itself.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "HidrawHarness.h"
#include "formats/IntelHex.h"

extern char** environ;

namespace {

volatile sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: mq418-device-harness [--version TEXT] [--serial TEXT] "
                 "[--until-reports N] [--second-unit SERIAL] [--hang-after N] "
                 "[--refuse-command TEXT] [--usb-serial TEXT] [--loader-serial TEXT] "
                 "[--second-usb-serial TEXT] [--deny] [--in-loader] [--unplugged] [--report FILE] "
                 "[--expect-flash FILE.hex] [--expect-analyser FILE.mq418] [--flash FILE] "
                 "[--node-link NAME] [--signal-at N SIGNAL]... "
                 "-- PROGRAM [ARGS...]\n");
    return 2;
}

struct SignalAt {
    size_t reports;
    int signal;
    bool sent = false;
};

// Whether `signal` sent to `pid` waits to be handled: another of its kind sent meanwhile would
// merge with it, so the next one waits until it has been taken.
bool signalPending(pid_t pid, int signal) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return false;
    }
    bool pending = false;
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        unsigned long long mask = 0;
        if (std::sscanf(line, "SigPnd: %llx", &mask) == 1 ||
            std::sscanf(line, "ShdPnd: %llx", &mask) == 1) {
            pending = pending || ((mask >> (signal - 1)) & 1) != 0;
        }
    }
    std::fclose(file);
    return pending;
}

int signalNamed(const std::string& name) {
    return name == "TERM" ? SIGTERM : name == "HUP" ? SIGHUP : name == "INT" ? SIGINT : 0;
}

// The program's environment: ours (which holds UMOCKDEV_DIR now), with the preload appended to
// any LD_PRELOAD already set, since a sanitizer runtime listed there must stay first.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> env;
    std::string preload = "libumockdev-preload.so.0";
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "LD_PRELOAD=", 11) == 0) {
            if ((*e)[11] != 0) {
                preload = std::string(*e + 11) + ":" + preload;
            }
        } else {
            env.emplace_back(*e);
        }
    }
    env.push_back("LD_PRELOAD=" + preload);
    return env;
}

}  // namespace

// How many bytes of the interface's flash differ from the image of the HEX file `hex`; -1
// when the file cannot be read as one.
long flashDifferences(const mq::sim::SimInstrument& unit, const std::string& hex) {
    std::ifstream in(hex, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const mq::HexParseResult parsed = mq::parseIntelHex(text);
    if (parsed.image() == nullptr) {
        return -1;
    }
    const std::vector<uint8_t>& image = parsed.image()->bytes;
    const std::vector<uint8_t>& flash = unit.loader.flash;
    long differing = 0;
    for (size_t address = 0x1000; address < 0x20000; ++address) {
        const bool same =
            address < flash.size() && address < image.size() && flash[address] == image[address];
        differing += same ? 0 : 1;
    }
    return differing;
}

// The records an analyser accepts for the S-record file `path`, in order: "*SXS", the kind's
// digit, then the line's bytes from its count on.
std::vector<std::vector<uint8_t>> expectedRecords(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::vector<uint8_t>> records;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.pop_back();
        }
        if (line.size() < 4 || line[0] != 'S') {
            continue;
        }
        std::vector<uint8_t> record = {'*', 'S', 'X', 'S', static_cast<uint8_t>(line[1])};
        for (size_t i = 2; i + 1 < line.size(); i += 2) {
            record.push_back(static_cast<uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16)));
        }
        records.push_back(std::move(record));
    }
    return records;
}

// How many of `expected` the analyser lacks or holds otherwise, position by position, plus
// any it holds beyond them.
size_t recordDifferences(const mq::sim::SimInstrument& unit,
                         const std::vector<std::vector<uint8_t>>& expected) {
    const std::vector<std::vector<uint8_t>>& accepted = unit.analyser.accepted;
    size_t differing = 0;
    for (size_t i = 0; i < std::max(accepted.size(), expected.size()); ++i) {
        differing +=
            i < accepted.size() && i < expected.size() && accepted[i] == expected[i] ? 0 : 1;
    }
    return differing;
}

// What each analyser received, for the test that ran the program.
void writeReport(const std::string& path, mq::test::HidrawHarness& harness,
                 const std::vector<mq::sim::SimInstrument*>& units,
                 const std::string& expectedFlash, const std::string& expectedAnalyser) {
    const std::vector<std::vector<uint8_t>> records = expectedAnalyser.empty()
                                                          ? std::vector<std::vector<uint8_t>>{}
                                                          : expectedRecords(expectedAnalyser);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        std::perror("mq418-device-harness: the report cannot be written");
        return;
    }
    harness.with([&](mq::sim::SimInstrument&) {
        for (size_t i = 0; i < units.size(); ++i) {
            std::fprintf(file, "unit %zu reports %zu erased %zu completed %d", i,
                         units[i]->written().size(), units[i]->loader.erasedPages.size(),
                         units[i]->loader.completed);
            if (!expectedFlash.empty()) {
                std::fprintf(file, " in-loader %d flash-differs %ld", units[i]->commandsInLoader,
                             flashDifferences(*units[i], expectedFlash));
            }
            if (!expectedAnalyser.empty()) {
                std::fprintf(file, " records %zu records-differ %zu restarts %d",
                             units[i]->analyser.accepted.size(),
                             recordDifferences(*units[i], records), units[i]->analyser.restarts);
            }
            std::fprintf(file, "\n");
        }
        return 0;
    });
    std::fclose(file);
}

void writeFlash(const std::string& path, mq::test::HidrawHarness& harness) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror("mq418-device-harness: the flash cannot be written");
        return;
    }
    harness.with([&](mq::sim::SimInstrument& instrument) {
        const std::vector<uint8_t>& flash = instrument.loader.flash;
        return std::fwrite(flash.data(), 1, flash.size(), file);
    });
    std::fclose(file);
}

int main(int argc, char** argv) {
    mq::sim::SimInstrument instrument;
    mq::sim::SimInstrument second;
    bool withSecond = false;
    bool deny = false;
    bool unplugged = false;
    std::string reportPath;
    std::string expectedFlash;
    std::string expectedAnalyser;
    std::string flashPath;
    std::string nodeLink;
    std::vector<SignalAt> signalsDue;
    long untilReports = 0;
    int at = 1;
    for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        const std::string option = argv[at];
        if (option == "--deny") {
            deny = true;
            continue;
        }
        if (option == "--in-loader") {
            instrument.loader.leaveInUpdateMode();
            continue;
        }
        if (option == "--unplugged") {
            unplugged = true;
            continue;
        }
        if (at + 1 >= argc) {
            return usage();
        }
        if (option == "--version") {
            instrument.version = argv[++at];
        } else if (option == "--serial") {
            instrument.setSerial(argv[++at]);
        } else if (option == "--flash") {
            flashPath = argv[++at];
        } else if (option == "--node-link") {
            nodeLink = argv[++at];
        } else if (option == "--signal-at") {
            if (at + 2 >= argc || signalNamed(argv[at + 2]) == 0) {
                return usage();
            }
            signalsDue.push_back({static_cast<size_t>(std::strtol(argv[at + 1], nullptr, 10)),
                                  signalNamed(argv[at + 2])});
            at += 2;
        } else if (option == "--until-reports") {
            untilReports = std::strtol(argv[++at], nullptr, 10);
        } else if (option == "--second-unit") {
            withSecond = true;
            second.setSerial(argv[++at]);
            second.usbSerial = argv[at];
            second.setNode(20);
        } else if (option == "--usb-serial") {
            instrument.usbSerial = argv[++at];
        } else if (option == "--loader-serial") {
            instrument.loaderUsbSerial = argv[++at];
        } else if (option == "--second-usb-serial") {
            second.usbSerial = argv[++at];
        } else if (option == "--hang-after") {
            instrument.hangAfter(static_cast<int>(std::strtol(argv[++at], nullptr, 10)));
        } else if (option == "--refuse-command") {
            instrument.commandStatus[argv[++at]] = 0;
        } else if (option == "--report") {
            reportPath = argv[++at];
        } else if (option == "--expect-flash") {
            expectedFlash = argv[++at];
        } else if (option == "--expect-analyser") {
            expectedAnalyser = argv[++at];
        } else {
            return usage();
        }
    }
    if (at + 1 >= argc) {
        return usage();
    }

    mq::test::HidrawHarness harness(instrument);
    std::vector<mq::sim::SimInstrument*> units = {&instrument};
    if (withSecond) {
        harness.addInstrument(second);
        units.push_back(&second);
    }
    if (!harness.start(false)) {
        std::fprintf(stderr, "mq418-device-harness: %s\n", harness.problem().c_str());
        return 2;
    }
    if (deny) {
        // The testbed open to everyone (its folders, and the sockets through which the preload
        // answers ioctls), the analyser's node to root alone.
        chmod(harness.rootDir().c_str(), 0755);
        std::error_code error;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(harness.rootDir() + "/ioctl", error)) {
            if (entry.is_socket(error)) {
                chmod(entry.path().c_str(), 0777);
            }
        }
        chmod((harness.rootDir() + harness.node()).c_str(), 0600);
    }
    // The programs it serves lock the emulated units in a folder of this testbed's own (unless
    // told otherwise), so that harnesses running side by side, whose units share port names,
    // never meet; programs started under one harness meet there as on one PC.
    const std::string lockFolder = harness.rootDir() + "/locks";
    if (mkdir(lockFolder.c_str(), 0777) == 0) {
        chmod(lockFolder.c_str(), 01777);
    }
    setenv("MQ418_LOCK_DIR", lockFolder.c_str(), 0);
    if (!nodeLink.empty()) {
        const std::string node = harness.node();
        std::error_code error;
        std::filesystem::create_symlink(node.substr(node.rfind('/') + 1),
                                        harness.rootDir() + "/dev/" + nodeLink, error);
        if (error) {
            std::fprintf(stderr, "mq418-device-harness: the link cannot be made: %s\n",
                         error.message().c_str());
            return 2;
        }
    }
    std::fprintf(stderr, "mq418-device-harness: MQ-418 at %s, testbed %s\n", harness.node().c_str(),
                 harness.rootDir().c_str());

    std::vector<std::string> env = childEnvironment();
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    signal(SIGINT, requestStop);
    signal(SIGTERM, requestStop);
    // The preload cannot work everywhere (static or set-uid programs, some sandboxes): a shell
    // under it must see the analyser's sysfs entry, or the run is reported as skipped.
    const std::string probeCommand = "grep -qx f418 " + harness.usbPath() + "/idProduct";
    char* probe[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                     const_cast<char*>(probeCommand.c_str()), nullptr};
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "sh", nullptr, nullptr, probe, envp.data()) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr,
                     "mq418-device-harness: SKIP: libumockdev-preload.so.0 does not "
                     "show the emulated devices to programs here\n");
        return 77;
    }
    if (unplugged) {
        // After the probe above, which looks for the analyser's sysfs entry.
        harness.unplug();
        harness.settle();
    }
    if (posix_spawnp(&child, argv[at + 1], nullptr, nullptr, argv + at + 1, envp.data()) != 0) {
        std::perror("mq418-device-harness: cannot start the program");
        return 2;
    }

    // A guard against a program that never talks to the analyser, not a timing goal.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool reached = false;
    while (true) {
        if (waitpid(child, &status, WNOHANG) == child) {
            break;
        }
        const size_t received =
            harness.with([](mq::sim::SimInstrument& sim) { return sim.written().size(); });
        for (SignalAt& due : signalsDue) {
            if (!due.sent && received >= due.reports) {
                if (signalPending(child, due.signal)) {
                    break;
                }
                due.sent = true;
                kill(child, due.signal);
            }
        }
        if (untilReports > 0 && !reached && received >= static_cast<size_t>(untilReports)) {
            reached = true;
            stopRequested = 1;
        }
        if (stopRequested != 0 || (untilReports > 0 && std::chrono::steady_clock::now() > guard)) {
            kill(child, SIGTERM);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const size_t received =
        harness.with([](mq::sim::SimInstrument& sim) { return sim.written().size(); });
    std::fprintf(stderr, "mq418-device-harness: the analyser received %zu reports\n", received);
    if (!reportPath.empty()) {
        harness.settle();
        writeReport(reportPath, harness, units, expectedFlash, expectedAnalyser);
    }
    if (!flashPath.empty()) {
        harness.settle();
        writeFlash(flashPath, harness);
    }
    if (untilReports > 0) {
        return reached ? 0 : 1;
    }
    if (stopRequested != 0) {
        return 0;  // ended on request (SIGINT, SIGTERM)
    }
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "mq418-device-harness: the program was ended by signal %d\n",
                     WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
