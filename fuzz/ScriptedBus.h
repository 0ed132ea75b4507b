// The fuzzer's USB bus: the HID transport and the unit locks the device link works through, both
// driven by the fuzzer's bytes. At each listing the bytes say which MQ-418s are there and under
// which node, port, serial and product string (a unit leaves, comes back after a restart under
// another node, port or serial, a second unit comes and goes); at each open whether the unit is
// still there; at each lock whether another program holds it. Every open and every report
// written is logged with the unit it really reached and whether the link held that unit's lock.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "ScriptedUnit.h"
#include "ports/Transport.h"
#include "ports/UnitLocks.h"
#include "protocol/HidReport.h"
#include "protocol/UnitIdentity.h"

namespace mq::fuzz {

// What a run's bus is like, decided once by the input's first bytes. All false: one MQ-418 that
// stays on its port, no locks.
struct BusScene {
    // The listing bytes also move the unit (another port, another serial, another product
    // string, gone) and every change is a new arrival that kills the connections opened before;
    // an open may find the unit gone; a failed write or read means it has left the bus.
    bool driven = false;
    bool secondUnit = false;  // a second MQ-418 comes and goes, with a listing byte of its own
    bool locks = false;       // the link takes its locks from this bus
    bool portKnown[2] = {true, true};
    // The second unit reports the first one's firmware serial (units of one batch). Only with
    // both ports known: where the serial decides, two units sharing one cannot be told apart.
    bool sharedSerial = false;
};

// A device's number on the bus: 0 and 1 the two MQ-418s, kNoUnit every other device.
constexpr int kNoUnit = -1;

// One report written, the unit it reached, and the reply that unit gave before its next write.
struct Exchange {
    HidReport request{};
    int taken = 0;
    bool answered = false;
    HidReport reply{};
    int unit = kNoUnit;
    bool locked = false;  // the link held the unit's lock, or no lock could be made for it
};

// One open asked for.
struct Opening {
    int unit = kNoUnit;
    std::string product;  // the product string the device was listed under
    bool locked = false;  // as for Exchange
    bool opened = false;
};

class ScriptedBus : public Transport, public UnitLocks {
  public:
    ScriptedBus(ByteSource& bytes, VirtualClock& clock, const BusScene& scene)
        : bytes_(bytes), clock_(clock), scene_(scene), units_{{bytes, clock}, {bytes, clock}} {}

    // The write with this number (1 = the first) is refused: taken short, or failed when
    // `failWrite` is set (on a driven bus the unit has left). 0: every write is taken whole.
    int refuseWrite = 0;
    bool failWrite = false;

    std::vector<Exchange> log;
    std::vector<Opening> opens;
    std::vector<size_t> listings;  // for each listing, how many reports had been written before it
    int calls = 0;                 // every call into the bus; a run that makes too many has hung

    // The unit listed at `path`: each unit has nodes of its own (0-3 and 4-7), so a node tells
    // which unit a listed device really is.
    static int unitAt(const std::string& path) {
        const std::string prefix = "/dev/hidraw";
        if (path.size() != prefix.size() + 1 || path.compare(0, prefix.size(), prefix) != 0) {
            return kNoUnit;
        }
        const int node = path.back() - '0';
        return node >= 0 && node < 4 ? 0 : node >= 4 && node < 8 ? 1 : kNoUnit;
    }
    // The unit as a window's choice names it: its USB port where known, its firmware's serial.
    UnitIdentity identityOf(int unit) const {
        return {portKnown(unit) ? homePort(unit) : "", firmwareSerial(unit)};
    }

    std::vector<HidDeviceInfo> enumerate() override {
        ++calls;
        listings.push_back(log.size());
        listing_.clear();
        if (!scene_.driven && !scene_.secondUnit) {
            listOneUnit();
        } else {
            listBus();
        }
        std::vector<HidDeviceInfo> devices;
        for (const Listed& entry : listing_) {
            devices.push_back(entry.device);
        }
        return devices;
    }

    std::unique_ptr<HidConnection> open(const std::string& path) override {
        ++calls;
        denied_ = false;
        const Listed* entry = listed(path);
        if (entry == nullptr || !entry->openable) {
            return nullptr;
        }
        Opening opening;
        opening.unit = entry->unit;
        opening.product = entry->device.product;
        const std::string key = lockKey(mq::identityOf(entry->device), path);
        opening.locked = lockedFor(key);
        if (entry->denied) {
            denied_ = true;
            opens.push_back(opening);
            return nullptr;
        }
        if (scene_.driven && entry->unit != kNoUnit && bytes_.next() == 0xFF) {
            // Gone between the listing and the open.
            units_[entry->unit].leave();
            opens.push_back(opening);
            return nullptr;
        }
        opening.opened = true;
        opens.push_back(opening);
        const int generation = entry->unit == kNoUnit ? 0 : units_[entry->unit].generation();
        return std::make_unique<Connection>(*this, entry->unit, generation, key);
    }

    bool lastOpenDenied() const override { return denied_; }

    // One byte per lock: below 0xC0 it is free and taken; up to 0xF7 another program holds it;
    // from 0xF8 no lock can be made for it. A lock this bus gave out and that still lives is
    // held by the asker's own program.
    LockAttempt tryTake(const std::string& key) override {
        ++calls;
        LockAttempt attempt;
        if (ours_.count(key) != 0) {
            attempt.busy = true;
            attempt.holder = {"mq418-updater", 4242};
            return attempt;
        }
        const uint8_t b = bytes_.next();
        if (b < 0xC0) {
            ours_.insert(key);
            lockless_.erase(key);
            attempt.lock = std::make_unique<Lock>(*this, key);
        } else if (b < 0xF8) {
            static constexpr const char* kPrograms[] = {"", "mq418", "mq418-updater",
                                                        "odd\x1B[2Jname"};
            lockless_.erase(key);
            attempt.busy = true;
            attempt.holder = {kPrograms[(b >> 1) & 3], (b & 1) != 0 ? 1234 : 0};
        } else {
            lockless_.insert(key);
            attempt.problem = "no folder to keep the lock in";
        }
        return attempt;
    }

  private:
    struct Listed {
        HidDeviceInfo device;
        int unit = kNoUnit;
        bool openable = true;
        bool denied = false;
    };

    class Lock : public UnitLock {
      public:
        Lock(ScriptedBus& bus, std::string key) : bus_(bus), key_(std::move(key)) {}
        ~Lock() override { bus_.ours_.erase(key_); }

      private:
        ScriptedBus& bus_;
        std::string key_;
    };

    class Connection : public HidConnection {
      public:
        Connection(ScriptedBus& bus, int unit, int generation, std::string key)
            : bus_(bus), unit_(unit), generation_(generation), key_(std::move(key)) {}
        int write(const uint8_t* data, size_t length) override {
            return bus_.write(*this, data, length);
        }
        int read(uint8_t* buffer, size_t length, int timeoutMs) override {
            return bus_.read(*this, buffer, length, timeoutMs);
        }

      private:
        friend class ScriptedBus;
        ScriptedBus& bus_;
        int unit_;
        int generation_;
        std::string key_;
    };

    bool portKnown(int unit) const { return scene_.portKnown[unit]; }
    static std::string homePort(int unit) { return unit == 0 ? "usb1/1-1" : "usb1/1-2"; }
    std::string firmwareSerial(int unit) const {
        return unit == 0 || scene_.sharedSerial ? "A1B2" : "B1";
    }
    bool lockedFor(const std::string& key) const {
        return !scene_.locks || ours_.count(key) != 0 || lockless_.count(key) != 0;
    }
    bool live(const Connection& connection) const {
        return connection.unit_ == kNoUnit ||
               connection.generation_ == units_[connection.unit_].generation();
    }
    const Listed* listed(const std::string& path) const {
        for (const Listed& entry : listing_) {
            if (entry.device.path == path) {
                return &entry;
            }
        }
        return nullptr;
    }

    // One byte per listing: 0xFF nobody on the bus, 0xFE the unit under a node that cannot be
    // opened, otherwise the unit under a node and USB serial the byte chooses. The port stays.
    void listOneUnit() {
        const uint8_t choice = bytes_.next();
        if (choice == 0xFF) {
            return;
        }
        listing_.push_back({{"/dev/hidraw9", "USB Keyboard"}, kNoUnit, false, false});
        Listed unit;
        unit.device = {"/dev/hidraw" + std::to_string(choice & 3), "MQ-418",
                       portKnown(0) ? homePort(0) : "", (choice & 4) != 0 ? "A1B2" : ""};
        unit.unit = 0;
        unit.denied = choice == 0xFE;
        listing_.push_back(unit);
    }

    // A keyboard that cannot be opened and a near miss that can, then the units, each from its
    // byte. The first unit's: bit 7 gone; bits 0-1 its node; bit 2 its firmware's serial, bit 3
    // another one (its loader's; none with neither); bit 4 on another port; bit 5 listed under
    // another product string; bit 6 its node cannot be opened. The second unit's: bit 7 gone;
    // bits 0-1 its node; bit 2 its serial; bit 3 listed before the first; bit 4 its node cannot
    // be opened; bit 5 listed under another product string.
    void listBus() {
        listing_.push_back({{"/dev/hidraw9", "USB Keyboard"}, kNoUnit, false, false});
        listing_.push_back({{"/dev/hidraw8", "mq-418", "usb1/1-4", "A1B2"}, kNoUnit, true, false});
        const uint8_t first = bytes_.next();
        const uint8_t second = scene_.secondUnit ? bytes_.next() : 0x80;
        std::vector<Listed> units;
        if ((first & 0x80) == 0) {
            Listed unit;
            unit.unit = 0;
            unit.device.path = "/dev/hidraw" + std::to_string(first & 3);
            unit.device.product = (first & 0x20) != 0 ? "MQ-418 " : "MQ-418";
            unit.device.port = !portKnown(0) ? "" : (first & 0x10) != 0 ? "usb1/1-3" : homePort(0);
            unit.device.serial = (first & 8) != 0   ? "L0"
                                 : (first & 4) != 0 ? firmwareSerial(0)
                                                    : "";
            unit.denied = (first & 0x40) != 0;
            units.push_back(unit);
        }
        arrive(0, units.empty() ? nullptr : &units.back());
        if ((second & 0x80) == 0) {
            Listed unit;
            unit.unit = 1;
            unit.device.path = "/dev/hidraw" + std::to_string(4 + (second & 3));
            unit.device.product = (second & 0x20) != 0 ? "MQ-4180" : "MQ-418";
            unit.device.port = portKnown(1) ? homePort(1) : "";
            unit.device.serial = (second & 4) != 0 ? firmwareSerial(1) : "";
            unit.denied = (second & 0x10) != 0;
            arrive(1, &unit);
            units.insert((second & 8) != 0 ? units.begin() : units.end(), unit);
        } else {
            arrive(1, nullptr);
        }
        listing_.insert(listing_.end(), units.begin(), units.end());
    }

    // A unit listed otherwise than last time, or gone, has left the bus since: the connections
    // opened before are dead. One that stays as it was listed keeps them.
    void arrive(int unit, const Listed* now) {
        Seen& seen = seen_[unit];
        const bool same = now != nullptr && seen.present && seen.device.path == now->device.path &&
                          seen.device.port == now->device.port &&
                          seen.device.serial == now->device.serial &&
                          seen.device.product == now->device.product;
        if (!same && (seen.present || now != nullptr)) {
            units_[unit].leave();
        }
        seen.present = now != nullptr;
        if (now != nullptr) {
            seen.device = now->device;
        }
    }

    int write(const Connection& connection, const uint8_t* data, size_t length) {
        ++calls;
        Exchange exchange;
        std::copy_n(data, std::min(length, exchange.request.size()), exchange.request.begin());
        exchange.unit = connection.unit_;
        exchange.locked = lockedFor(connection.key_);
        exchange.taken = static_cast<int>(length);
        if (!live(connection)) {
            exchange.taken = -1;
        } else if (static_cast<int>(log.size()) + 1 == refuseWrite) {
            exchange.taken = failWrite ? -1 : static_cast<int>(length) - 1;
            if (failWrite && scene_.driven && connection.unit_ != kNoUnit) {
                units_[connection.unit_].leave();
            }
        }
        log.push_back(exchange);
        if (connection.unit_ != kNoUnit) {
            lastWrite_[connection.unit_] = static_cast<int>(log.size()) - 1;
        }
        return exchange.taken;
    }

    int read(const Connection& connection, uint8_t* buffer, size_t length, int timeoutMs) {
        ++calls;
        if (connection.unit_ == kNoUnit) {
            clock_.nowMs += std::max(timeoutMs, 0);
            return 0;
        }
        if (!live(connection)) {
            return -1;
        }
        ScriptedUnit& unit = units_[connection.unit_];
        HidReport reply{};
        const int n = unit.read(buffer, length, timeoutMs, reply);
        if (n < 0 && scene_.driven) {
            unit.leave();
        }
        // A read without a time limit is the link discarding stray input before a write; only
        // a reply the link waited for answers the report before it.
        const int last = lastWrite_[connection.unit_];
        if (n > 0 && timeoutMs > 0 && last >= 0 && !log[last].answered) {
            log[last].answered = true;
            log[last].reply = reply;
        }
        return n;
    }

    struct Seen {
        bool present = false;
        HidDeviceInfo device;
    };

    ByteSource& bytes_;
    VirtualClock& clock_;
    BusScene scene_;
    ScriptedUnit units_[2];
    Seen seen_[2];
    int lastWrite_[2] = {-1, -1};
    std::vector<Listed> listing_;
    bool denied_ = false;
    std::set<std::string> ours_;      // the keys of the locks given out that still live
    std::set<std::string> lockless_;  // the keys whose last attempt found no lock could be made
};

}  // namespace mq::fuzz
