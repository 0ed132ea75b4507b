// The testbed's device descriptions, the analysers' plugging, restarts and unplugging, and the
// device thread that answers on their nodes.
#include "HidrawHarness.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace mq::test {

namespace {

constexpr size_t kHostReport = 65;  // what hidapi writes: report ID 0, then 64 bytes
constexpr size_t kWireReport = 64;  // what crosses USB: the kernel drops report ID 0

// A vendor-defined collection with one 64-byte input and one 64-byte output report and no
// report IDs: 27 bytes, the size the HIDIOCGRDESCSIZE answer gives.
constexpr const char* kReportDescriptor =
    "0600FF0901A101150026FF0075089540090181029540090191"
    "02C0";
constexpr int kReportDescriptorSize = 27;

constexpr const char* kHostController = "/devices/pci0000:00/0000:00:14.0/usb1";

// The keyboard every PC has, listed before the analyser; its node is never answered.
std::string keyboardDescription() {
    const std::string usb = std::string(kHostController) + "/1-1";
    const std::string hid = usb + "/1-1:1.0/0003:1C4F:0002.0001";
    return "P: " + usb +
           "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DEVNAME=/dev/bus/usb/001/002\n"
           "A: product=USB Keyboard\nA: manufacturer=Generic\nA: idVendor=1c4f\n"
           "A: idProduct=0002\nA: bcdDevice=0110\nA: busnum=1\nA: devnum=2\n\n"
           "P: " +
           usb +
           "/1-1:1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n"
           "P: " +
           hid +
           "\nE: SUBSYSTEM=hid\nE: HID_ID=0003:00001C4F:00000002\n"
           "E: HID_NAME=Generic USB Keyboard\nE: HID_UNIQ=\n\n"
           "P: " +
           hid +
           "/hidraw/hidraw0\nN: hidraw0\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/hidraw0\n"
           "A: dev=243:0\n";
}

}  // namespace

HidrawHarness::HidrawHarness(sim::SimInstrument& instrument) {
    addInstrument(instrument);
}

HidrawHarness::~HidrawHarness() {
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (testbed_ != nullptr) {
        // Closes the device sides and removes the testbed's directory.
        g_object_unref(testbed_);
    }
}

int HidrawHarness::addInstrument(sim::SimInstrument& instrument) {
    Unit unit;
    unit.instrument = &instrument;
    units_.push_back(unit);
    return static_cast<int>(units_.size()) - 1;
}

bool HidrawHarness::start(bool needPreload) {
    // umockdev_in_mock_environment() caches its first answer, so it is asked only once the
    // testbed exists.
    testbed_ = umockdev_testbed_new();
    gchar* root = umockdev_testbed_get_root_dir(testbed_);
    rootDir_ = root;
    g_free(root);
    if (needPreload && !umockdev_in_mock_environment()) {
        preloadMissing_ = true;
        problem_ =
            "libumockdev-preload.so.0 is not loaded (LD_PRELOAD), so the emulated hidraw nodes "
            "cannot be reached from this process";
        return false;
    }
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(testbed_, keyboardDescription().c_str(), &error)) {
        problem_ = std::string("cannot add the keyboard: ") + error->message;
        g_error_free(error);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Unit& unit : units_) {
            followInstrumentLocked(unit);
            if (unit.instrument->present() && unit.node.empty()) {
                return false;  // problem_ set while adding
            }
        }
    }
    thread_ = std::thread([this] { Run(); });
    return true;
}

bool HidrawHarness::writeIoctlAnswer(const std::string& node) {
    // hidapi opens only nodes that answer HIDIOCGRDESCSIZE, as every real hidraw node does.
    const std::string file = rootDir() + "/ioctl-" + node.substr(node.rfind('/') + 1);
    {
        std::ofstream out(file);
        char size[16];
        std::snprintf(size, sizeof size, "%02x000000", kReportDescriptorSize);
        out << "@DEV " << node << "\nHIDIOCGRDESCSIZE 0 " << size << "\n";
        if (!out) {
            problem_ = "cannot write " + file;
            return false;
        }
    }
    GError* error = nullptr;
    if (!umockdev_testbed_load_ioctl(testbed_, node.c_str(), file.c_str(), &error)) {
        problem_ = "cannot load the ioctl answer: " + std::string(error->message);
        g_error_free(error);
        return false;
    }
    return true;
}

bool HidrawHarness::addUsbLocked(Unit& unit) {
    ++usbPlugs_;
    // Each plug gets its own port: a device is never re-added under the names of a removed
    // one (the testbed would abort on the links the removed one left behind).
    unit.port = "1-" + std::to_string(usbPlugs_ + 1);
    const std::string usb = std::string(kHostController) + "/" + unit.port;
    const std::string devnum = std::to_string(10 + usbPlugs_);
    const std::string& serial = unit.instrument->usbSerial;
    const std::string description =
        "P: " + usb + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DEVNAME=/dev/bus/usb/001/0" +
        devnum + "\nA: product=MQ-418\nA: manufacturer=MQ Instruments\n" +
        (serial.empty() ? std::string() : "A: serial=" + serial + "\n") +
        "A: idVendor=04d8\nA: idProduct=f418\nA: bcdDevice=0214\nA: busnum=1\nA: devnum=" + devnum +
        "\n\nP: " + usb + "/" + unit.port +
        ":1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n";
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(testbed_, description.c_str(), &error)) {
        problem_ = "cannot add the analyser's USB device: " + std::string(error->message);
        g_error_free(error);
        return false;
    }
    unit.usbPath = "/sys" + usb;
    return true;
}

void HidrawHarness::addHidLocked(Unit& unit) {
    sim::SimInstrument& instrument = *unit.instrument;
    const std::string node = instrument.path();
    const std::string name = node.substr(node.rfind('/') + 1);
    const std::string minor = name.substr(6);
    ++hidPlugs_;
    // Each plug, a restart too, gets its own HID instance, as the kernel numbers them anew.
    char instance[8];
    std::snprintf(instance, sizeof instance, "%04X", hidPlugs_ + 1);
    const std::string interface = unit.usbPath.substr(4) + "/" + unit.port + ":1.0";
    const std::string hid = interface + "/0003:04D8:F418." + instance;
    // The kernel gives the HID device the USB serial string as its unique id, and hidapi
    // reports that as the serial number.
    const std::string description =
        "P: " + hid +
        "\nE: SUBSYSTEM=hid\nE: HID_ID=0003:000004D8:0000F418\nE: HID_NAME=MQ Instruments "
        "MQ-418\nE: HID_UNIQ=" +
        instrument.listedUsbSerial() + "\nH: report_descriptor=" + kReportDescriptor +
        "\n\nP: " + hid + "/hidraw/" + name + "\nN: " + name +
        "\nE: SUBSYSTEM=hidraw\nE: DEVNAME=" + node + "\nA: dev=243:" + minor + "\n";
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(testbed_, description.c_str(), &error)) {
        problem_ = "cannot add the analyser: " + std::string(error->message);
        g_error_free(error);
        return;
    }
    if (!writeIoctlAnswer(node)) {
        return;
    }
    unit.hidPath = "/sys" + hid;
    unit.masterFd = umockdev_testbed_get_dev_fd(testbed_, node.c_str());
    // A PTY's line discipline would act on control bytes (^C, ^S, ^Q, ^V...) in reports;
    // hidraw passes every byte through, so the host's side is made fully raw.
    termios mode{};
    if (unit.masterFd >= 0 && tcgetattr(unit.masterFd, &mode) == 0) {
        cfmakeraw(&mode);
        tcsetattr(unit.masterFd, TCSANOW, &mode);
    }
    unit.node = node;
    unit.listedGeneration = instrument.generation();
    unit.pending.clear();
}

void HidrawHarness::leaveBusLocked(Unit& unit) {
    // The kernel announces the children first. A restart takes the USB device off the bus as
    // an unplug does; only its entry stays, for it to come back on the same port.
    const std::string interface = unit.hidPath.substr(0, unit.hidPath.rfind('/'));
    const std::string hidraw =
        unit.hidPath + "/hidraw/" + unit.node.substr(unit.node.rfind('/') + 1);
    for (const std::string& path : {hidraw, unit.hidPath, interface, unit.usbPath}) {
        umockdev_testbed_uevent(testbed_, path.c_str(), "remove");
    }
    umockdev_testbed_remove_device(testbed_, unit.hidPath.c_str());
    unit.usbAway = true;
    // The testbed maps the node's PTY by name and keeps that entry; the kernel hands the same
    // PTY number to the next plug once this one is closed, so the entry must go with it.
    char pty[64];
    if (ptsname_r(unit.masterFd, pty, sizeof pty) == 0) {
        std::string entry(pty);
        std::replace(entry.begin(), entry.end(), '/', '_');
        unlink((rootDir() + "/dev/.ptymap/" + entry).c_str());
    }
    // The testbed keeps the master side's descriptor and closes it when it is destroyed;
    // putting /dev/null in its place hangs up the host's side now without a double close.
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, unit.masterFd);
        close(null);
    }
    unit.masterFd = -1;
    unit.node.clear();
    unit.hidPath.clear();
    unit.pending.clear();
}

void HidrawHarness::followInstrumentLocked(Unit& unit) {
    const sim::SimInstrument& instrument = *unit.instrument;
    if (!unit.node.empty() &&
        (!instrument.present() || unit.listedGeneration != instrument.generation())) {
        leaveBusLocked(unit);
    }
    if (unit.usbAway && instrument.unplugged()) {
        umockdev_testbed_remove_device(testbed_, unit.usbPath.c_str());
        unit.usbPath.clear();
        unit.usbAway = false;
    }
    if (!instrument.present() || !unit.node.empty()) {
        return;
    }
    if (unit.usbPath.empty()) {
        if (!addUsbLocked(unit)) {
            return;
        }
    } else if (unit.usbAway) {
        for (const std::string& path : {unit.usbPath, unit.usbPath + "/" + unit.port + ":1.0"}) {
            umockdev_testbed_uevent(testbed_, path.c_str(), "add");
        }
        unit.usbAway = false;
    }
    addHidLocked(unit);
}

void HidrawHarness::unplug(int unit) {
    std::lock_guard<std::mutex> lock(mutex_);
    units_.at(unit).instrument->unplug();
    followInstrumentLocked(units_.at(unit));
}

void HidrawHarness::plug(int unit) {
    std::lock_guard<std::mutex> lock(mutex_);
    units_.at(unit).instrument->plug();
    followInstrumentLocked(units_.at(unit));
}

std::string HidrawHarness::node(int unit) {
    std::lock_guard<std::mutex> lock(mutex_);
    return units_.at(unit).node;
}

std::string HidrawHarness::usbPath(int unit) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Unit& listed = units_.at(unit);
    return listed.node.empty() ? std::string() : listed.usbPath;
}

bool HidrawHarness::settle() {
    // A PTY hands written bytes to the other side asynchronously, so "nothing pending" must
    // hold for a few checks in a row.
    int quiet = 0;
    for (int i = 0; i < 2000 && quiet < 5; ++i) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            bool idle = true;
            for (const Unit& unit : units_) {
                int waiting = 0;
                idle =
                    idle && (unit.masterFd < 0 || (ioctl(unit.masterFd, FIONREAD, &waiting) == 0 &&
                                                   waiting == 0 && unit.pending.empty()));
            }
            quiet = idle ? quiet + 1 : 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return quiet >= 5;
}

void HidrawHarness::Run() {
    while (!stop_) {
        std::vector<pollfd> pollers;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (Unit& unit : units_) {
                followInstrumentLocked(unit);
                if (unit.masterFd >= 0) {
                    pollers.push_back({unit.masterFd, POLLIN, 0});
                }
            }
        }
        if (pollers.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        const int ready = poll(pollers.data(), pollers.size(), 5);
        bool served = false;
        for (const pollfd& poller : pollers) {
            if (ready > 0 && (poller.revents & POLLIN) != 0) {
                std::lock_guard<std::mutex> lock(mutex_);
                for (Unit& unit : units_) {
                    if (unit.masterFd == poller.fd) {
                        serveLocked(unit);
                    }
                }
                served = true;
            }
        }
        if (ready > 0 && !served) {
            // POLLHUP until the host opens a node.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

void HidrawHarness::serveLocked(Unit& unit) {
    char buffer[4096];
    const ssize_t got = read(unit.masterFd, buffer, sizeof buffer);
    if (got <= 0) {
        return;
    }
    // The node is a byte stream: cut it back into the host's 65-byte writes.
    unit.pending.append(buffer, static_cast<size_t>(got));
    while (unit.pending.size() >= kHostReport && unit.masterFd >= 0) {
        const std::string raw = unit.pending.substr(0, kHostReport);
        unit.pending.erase(0, kHostReport);
        if (raw[0] != 0) {
            // The analyser declares no report IDs; the kernel would send such a report whole
            // and the analyser would not understand it.
            ++foreignIds_;
            continue;
        }
        // The kernel strips report ID 0, so the analyser receives 64 bytes; the simulated
        // instrument takes them in the host's layout, with the ID put back in front.
        HidReport report{};
        std::copy_n(raw.begin() + 1, kWireReport, report.begin() + 1);
        unit.instrument->receive(report.data(), report.size());
        HidReport reply{};
        while (unit.instrument->popReply(reply)) {
            // One 64-byte input report per reply, without the report-ID byte, as hidraw delivers.
            if (write(unit.masterFd, reply.data() + 1, kWireReport) !=
                static_cast<ssize_t>(kWireReport)) {
                break;
            }
        }
        followInstrumentLocked(unit);
    }
}

}  // namespace mq::test
