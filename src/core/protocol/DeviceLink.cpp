// Device search and raw exchanges on the one handle.
#include "protocol/DeviceLink.h"

#include "protocol/ReportTrace.h"

namespace mq {

namespace {
// Upper bound on stray reports discarded before one exchange, so a babbling device cannot
// keep the program in the drain loop.
constexpr int kMaxDrained = 64;

// Whether the unit open may be written to under `pin`: only when it is provably the pinned unit.
// A handle an earlier search left open (another job's, before the pin) may be another unit's. A
// pin taken from the unit open names it even where nothing tells units apart.
bool openUnitPinned(const std::optional<UnitIdentity>& pin, const UnitIdentity& open) {
    if (!pin) {
        return true;
    }
    const bool nothingKnown =
        pin->port.empty() && pin->serial.empty() && open.port.empty() && open.serial.empty();
    return nothingKnown || compareUnits(*pin, open) == UnitMatch::Same;
}
}  // namespace

DeviceLink::DeviceLink(Transport* transport) : transport_(transport) {}

DeviceLink::~DeviceLink() {
    // The handle closes before the lock drops, so the next program never shares the unit.
    handle_.reset();
    lock_.reset();
}

bool DeviceLink::reopen() {
    fault_ = LinkFault::NotFound;
    busyHolder_ = {};
    if (transport_ == nullptr) {
        return false;
    }
    handle_.reset();
    unit_ = {};
    openPath_.clear();
    deniedPath_.clear();
    lockless_ = false;
    if (claims_ == 0) {
        // Outside a claim every search decides anew which unit, and so which lock.
        lock_.reset();
        lockKey_.clear();
    }
    bool skipped = false;
    bool busy = false;
    std::string denied;
    for (const HidDeviceInfo& device : transport_->enumerate()) {
        if (device.product != kProductName) {
            continue;
        }
        if (!pinAllows(device)) {
            skipped = true;
            continue;
        }
        // The lock before the open: a unit another program holds is not even opened, as
        // every open handle of a HID device receives every report the unit sends. Going on
        // without a lock is this device's case alone, not that of the next one tried.
        lockless_ = false;
        if (!lockFor(device)) {
            busy = true;
            continue;
        }
        std::unique_ptr<HidConnection> connection = transport_->open(device.path);
        if (connection == nullptr) {
            if (claims_ == 0) {
                lock_.reset();
                lockKey_.clear();
            }
            const bool noPermission = transport_->lastOpenDenied();
            if (noPermission && denied.empty()) {
                denied = device.path;
            }
            note("search: cannot open " + device.path +
                 (noPermission ? " (permission denied), skipped" : ", skipped"));
            continue;
        }
        handle_ = std::move(connection);
        model_ = device.product;
        unit_ = identityOf(device);
        openPath_ = device.path;
        note("search: " + model_ + " opened at " + device.path);
        fault_ = LinkFault::None;
        return true;
    }
    if (busy) {
        // Not "absent" either: the unit is there, and free again once the other program ends.
        fault_ = LinkFault::Busy;
        note("search: the MQ-418 is in use by another program");
        return false;
    }
    if (!denied.empty()) {
        // Not "absent": the user can mend this, and must be told how.
        fault_ = LinkFault::PermissionDenied;
        deniedPath_ = denied;
    }
    note(skipped ? "search: the pinned MQ-418 (" + describeUnit(*pin_) + ") is not present"
                 : "search: no MQ-418 present");
    return false;
}

bool DeviceLink::lockFor(const HidDeviceInfo& device) {
    if (locks_ == nullptr) {
        return true;
    }
    // Under a claim, the lock taken for the pinned unit is that unit's, whatever name it
    // comes back under after a restart; but not a lock taken for another unit, pinned before
    // within the same claim (the window surveys every unit on the bus in one job).
    const UnitIdentity found = identityOf(device);
    if (lock_ != nullptr && claims_ > 0 && pin_ && compareUnits(*pin_, found) == UnitMatch::Same &&
        compareUnits(lockedUnit_, found) == UnitMatch::Same) {
        return true;
    }
    return take(lockKey(found, device.path), device.path, found);
}

std::vector<HidDeviceInfo> DeviceLink::listAnalysers() {
    std::vector<HidDeviceInfo> analysers;
    if (transport_ == nullptr) {
        return analysers;
    }
    for (HidDeviceInfo& device : transport_->enumerate()) {
        if (device.product == kProductName) {
            analysers.push_back(std::move(device));
        }
    }
    return analysers;
}

bool DeviceLink::take(const std::string& key, const std::string& path, const UnitIdentity& unit) {
    if (lock_ != nullptr && lockKey_ == key) {
        return true;
    }
    LockAttempt attempt = locks_->tryTake(key);
    if (attempt.lock != nullptr) {
        lock_ = std::move(attempt.lock);
        lockKey_ = key;
        lockedUnit_ = unit;
        return true;
    }
    if (attempt.busy) {
        busyHolder_ = attempt.holder;
        std::string holder;
        if (!attempt.holder.program.empty()) {
            holder = " " + attempt.holder.program;
        }
        if (attempt.holder.pid != 0) {
            holder += " (process " + std::to_string(attempt.holder.pid) + ")";
        }
        note("lock: the MQ-418 at " + path + " (" + key + ") is held by another program" + holder +
             ", skipped");
        return false;
    }
    // No lock can be made on this system (no folder to keep it in): the program goes on as
    // it would without locks, and the trace says why.
    note("lock: none can be taken for " + key + " (" + attempt.problem + "), going on without");
    lockless_ = true;
    return true;
}

void DeviceLink::endClaim() {
    if (--claims_ == 0) {
        lock_.reset();
        lockKey_.clear();
    }
}

bool DeviceLink::pinAllows(const HidDeviceInfo& device) {
    if (!pin_) {
        return true;
    }
    const UnitIdentity found = identityOf(device);
    std::string why;
    switch (compareUnits(*pin_, found)) {
        case UnitMatch::Same:
            return true;
        case UnitMatch::OtherPort:
            why = "it is on port " + found.port + ", the pinned unit on " + pin_->port;
            break;
        case UnitMatch::OtherSerial:
            why = "its serial is " + found.serial + ", the pinned unit's " + pin_->serial;
            break;
        case UnitMatch::CannotTell:
            why = "nothing to compare it with the pinned unit by (it: " + describeUnit(found) +
                  "; pinned: " + describeUnit(*pin_) + ")";
            break;
    }
    note("search: MQ-418 at " + device.path + " skipped: " + why);
    return false;
}

void DeviceLink::release() {
    handle_.reset();
    lock_.reset();
    lockKey_.clear();
    unit_ = {};
    transport_ = nullptr;
}

int DeviceLink::write(const HidReport& report) {
    if (handle_ != nullptr && !openUnitPinned(pin_, unit_)) {
        note("write: the MQ-418 open (" + describeUnit(unit_) + ") is not the pinned unit (" +
             describeUnit(*pin_) + "), nothing sent");
        fault_ = LinkFault::NoHandle;
        taken_ = 0;
        return 0;
    }
    // A handle left open after a claim ended is written to only once the lock is taken again:
    // another program may have taken the unit meanwhile.
    if (handle_ != nullptr && locks_ != nullptr && lock_ == nullptr && !lockless_ &&
        !take(lockKey(unit_, openPath_), openPath_, unit_)) {
        fault_ = LinkFault::Busy;
        taken_ = 0;
        return 0;
    }
    if (trace_ != nullptr) {
        trace_->written(report);
    }
    if (handle_ == nullptr) {
        note("write: no device open");
        fault_ = LinkFault::NoHandle;
        taken_ = 0;
        return 0;
    }
    const int taken = handle_->write(report.data(), report.size());
    taken_ = taken < 0 ? 0 : taken;
    fault_ = taken < 0                                  ? LinkFault::WriteFailed
             : taken != static_cast<int>(report.size()) ? LinkFault::ShortWrite
                                                        : LinkFault::None;
    if (fault_ != LinkFault::None) {
        note("write took " + std::to_string(taken_) + " bytes");
    }
    return taken_;
}

void DeviceLink::drain() {
    HidReport stray{};
    for (int i = 0; i < kMaxDrained && handle_ != nullptr; ++i) {
        if (handle_->read(stray.data(), stray.size(), 0) <= 0) {
            return;
        }
        note("stray report discarded:");
        if (trace_ != nullptr) {
            trace_->read(stray);
        }
    }
}

bool DeviceLink::exchange(const HidReport& request, HidReport& reply) {
    return exchange(request, reply, kReplyTimeoutMs);
}

bool DeviceLink::exchange(const HidReport& request, HidReport& reply, int timeoutMs) {
    reply.fill(0);
    if (handle_ != nullptr) {
        drain();
    }
    if (write(request) != static_cast<int>(request.size()) || handle_ == nullptr) {
        return false;
    }
    const int got = handle_->read(reply.data(), reply.size(), timeoutMs);
    if (got <= 0) {
        reply.fill(0);
        fault_ = got == 0 ? LinkFault::NoReply : LinkFault::ReadFailed;
        note(got == 0 ? "no reply within " + std::to_string(timeoutMs) + " ms" : "read failed");
        return false;
    }
    if (trace_ != nullptr) {
        trace_->read(reply);
    }
    return true;
}

void DeviceLink::note(const std::string& text) {
    if (trace_ != nullptr) {
        trace_->note(text);
    }
}

}  // namespace mq
