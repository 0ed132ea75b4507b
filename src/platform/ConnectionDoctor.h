// The one entry point of the connection's diagnosis, for the command line's "doctor", the
// window's "Diagnose the connection…" and the support report alike: it probes the units through
// the caller's device link, asks the system, reads the update history and decides the checks.
#pragma once

#include <string>

#include "diagnosis/Diagnosis.h"
#include "diagnosis/LoaderHint.h"
#include "ports/HistoryStore.h"

namespace mq {

class DeviceLink;

struct DoctorSettings {
    // The Qt version the caller runs with (the window program's qVersion()); the command line,
    // which runs without Qt, names the one the window program was built with. Empty: none.
    std::string qtVersion;
    // What brings back an interface left in its loader, in the caller's terms.
    std::string recovery = kCommandLineRecovery;
    // The update history; null: none is read.
    HistoryStore* history = nullptr;
    // False for simulated units: the system's udev, seat and nodes have nothing to do with them.
    bool probeTheSystem = true;
    // Only the unit with this node path, USB serial string or serial number; empty: every one.
    std::string device;
};

// `link` works on the caller's transport (null when the HID library could not be bound) and
// takes the system's unit locks, so that a unit another program holds is found so.
Diagnosis diagnoseConnection(DeviceLink& link, bool hidLibraryBound,
                             const DoctorSettings& settings);

}  // namespace mq
