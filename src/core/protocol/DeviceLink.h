// The one open handle of the instrument (DeviceHandle), the device search that replaces it
// (reopen), the model string of the last success (model), the unit a search may
// be pinned to (UnitPin), the unit's lock that keeps other programs off it (UnitClaim), the
// updates' gate (LinkHold, UpdateBooking), and the raw write and write-then-read exchanges
// every other routine is built on. Every read has a time limit.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/Transport.h"
#include "ports/UnitLocks.h"
#include "protocol/HidReport.h"
#include "protocol/UnitIdentity.h"

namespace mq {

class ReportTrace;

// Why the last search, write or exchange on the link failed; None after a success. The update
// procedures turn it into the reason the user reads beside "Updating failed".
enum class LinkFault {
    None,
    NotFound,          // the search found no MQ-418 (none on the bus, or none that could be opened)
    PermissionDenied,  // an MQ-418 is on the bus but this user may not open its node
    NoHandle,          // nothing was open to write on
    WriteFailed,       // the write was refused: the device has left the bus or restarted
    ShortWrite,        // the device took fewer than 65 bytes
    NoReply,           // nothing came back within the reply time limit
    ReadFailed,        // reading the answer failed: the device has left the bus or restarted
    Busy,              // another program holds the unit's lock: nothing was sent (busyHolder)
};

class DeviceLink {
  public:
    // Long enough for the analyser to erase a flash sector before it answers.
    static constexpr int kReplyTimeoutMs = 6000;
    // The product string that identifies the analyser, compared whole and case-sensitively.
    static constexpr const char* kProductName = "MQ-418";

    // `transport` null means the HID library could not be bound: every search returns false.
    explicit DeviceLink(Transport* transport);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // Closes the previous handle, then opens the first present device whose product string is
    // exactly "MQ-418". Devices that cannot be opened are skipped. While a UnitPin is held,
    // only a device that is provably the pinned unit is taken; any other MQ-418 is skipped
    // with a note in the trace, and when none is provably that unit the search fails.
    bool reopen();
    // Closes the handle and unbinds the transport; later searches return false.
    void release();
    // False when the HID library could not be bound (or the link was released).
    bool hasTransport() const { return transport_ != nullptr; }
    // The MQ-418s present now (product string exactly "MQ-418"), in the transport's order;
    // nothing is opened. Empty when the HID library could not be bound.
    std::vector<HidDeviceInfo> listAnalysers();

    // The system's unit locks (null: none, as for the simulated instrument, whose units live in
    // this process alone). With them, a search opens only a unit whose lock it could take, and
    // no report is written without the lock of the unit open: one held by another program
    // ends the search or the write with LinkFault::Busy, before anything reaches the unit.
    void setLocks(UnitLocks* locks) { locks_ = locks; }
    // Whether the link holds the lock of a unit now.
    bool locked() const { return lock_ != nullptr; }
    // After LinkFault::Busy: the program holding the unit, where known.
    const LockHolder& busyHolder() const { return busyHolder_; }

    bool hasHandle() const { return handle_ != nullptr; }
    const std::string& model() const { return model_; }
    // The unit the last search opened; empty when it found nothing.
    const UnitIdentity& unit() const { return unit_; }
    // The node of the unit the last search opened; empty when it found nothing.
    const std::string& openPath() const { return openPath_; }
    // After a search that found nothing because an MQ-418's node could not be opened for want
    // of permission (LinkFault::PermissionDenied): that node; empty otherwise.
    const std::string& deniedPath() const { return deniedPath_; }
    bool pinned() const { return pin_.has_value(); }

    // Writes one report on the handle; returns the bytes taken (0 without a handle or on error).
    int write(const HidReport& report);
    // Discards pending input, writes `request` and reads one reply within kReplyTimeoutMs.
    // On any failure `reply` is all zeros (status 0, empty texts) and false is returned.
    bool exchange(const HidReport& request, HidReport& reply);
    // The same with a shorter time limit, for probes that must not hold a run up for long.
    bool exchange(const HidReport& request, HidReport& reply, int timeoutMs);

    // Why the last search, write or exchange failed (None when it succeeded), and for a short
    // write how many bytes were taken.
    LinkFault lastFault() const { return fault_; }
    int lastTaken() const { return taken_; }

    void setTrace(ReportTrace* trace) { trace_ = trace; }
    ReportTrace* trace() const { return trace_; }

    // The updates' gate, the one place that says an update holds this unit; either thread may
    // read it. held(): an update procedure runs (LinkHold), so a second one is refused and the
    // service, test and clock exchanges leave the link alone. updateBooked(): a window has
    // queued an update and not yet shown its end (UpdateBooking), so the windows queue nothing
    // else behind it, refresh nothing and close only after it. The booking starts before the
    // procedure runs and ends after it, as the windows see the update from the click to the
    // result.
    bool held() const { return held_.load(); }
    bool updateBooked() const { return booked_.load(); }

  private:
    friend class LinkHold;
    friend class UpdateBooking;
    friend class UnitPin;
    friend class UnitClaim;
    // True when `device` may be opened under the pin; notes why not otherwise.
    bool pinAllows(const HidDeviceInfo& device);
    // True when the link holds, or could take, the lock of `device`; notes who holds it
    // otherwise. Under a claim, the lock already held for the pinned unit stands for it.
    bool lockFor(const HidDeviceInfo& device);
    // Takes the lock named `key` for `unit` unless held; false when another program holds it.
    bool take(const std::string& key, const std::string& path, const UnitIdentity& unit);
    void endClaim();
    void drain();
    void note(const std::string& text);

    Transport* transport_;
    std::unique_ptr<HidConnection> handle_;
    std::string model_;
    UnitIdentity unit_;
    std::string openPath_;
    std::string deniedPath_;
    std::optional<UnitIdentity> pin_;
    ReportTrace* trace_ = nullptr;
    std::atomic<bool> held_{false};
    std::atomic<bool> booked_{false};
    LinkFault fault_ = LinkFault::None;
    int taken_ = 0;
    UnitLocks* locks_ = nullptr;
    std::unique_ptr<UnitLock> lock_;
    std::string lockKey_;
    UnitIdentity lockedUnit_;  // the unit lock_ was taken for
    int claims_ = 0;
    bool lockless_ = false;  // no lock can be made for the unit open: go on without
    LockHolder busyHolder_;
};

// Keeps the lock the link takes for its unit from the first search to the end of the object,
// across the unit's restarts (searches that find it gone, or back under a new node), so that
// no other program reaches the unit in between: an update from its first report to its result,
// a service or test exchange, a panel refresh. When the last claim ends the lock is dropped;
// the handle stays, and a later write takes the lock again first. Claims nest; a UnitPin is
// one too, as what is pinned is worked with until the pin ends.
class UnitClaim {
  public:
    explicit UnitClaim(DeviceLink& link) : link_(link) { ++link_.claims_; }
    ~UnitClaim() { link_.endClaim(); }
    UnitClaim(const UnitClaim&) = delete;
    UnitClaim& operator=(const UnitClaim&) = delete;

  private:
    DeviceLink& link_;
};

// Sets one of the link's marks for the lifetime of the object, unless it is set already: then
// refused() is true and nothing changes. The marks are read from both threads.
class LinkMark {
  public:
    explicit LinkMark(std::atomic<bool>& mark) : mark_(mark), refused_(mark.exchange(true)) {}
    ~LinkMark() {
        if (!refused_) {
            mark_ = false;
        }
    }
    LinkMark(const LinkMark&) = delete;
    LinkMark& operator=(const LinkMark&) = delete;
    bool refused() const { return refused_; }

  private:
    std::atomic<bool>& mark_;
    bool refused_;
};

// Holds the link for one update procedure, from its start to its result; refused while another
// holds it, and the procedure then ends at once, touching nothing.
class LinkHold : public LinkMark {
  public:
    explicit LinkHold(DeviceLink& link) : LinkMark(link.held_) {}
};

// A window's update from the moment it is queued to the moment the window has shown its end,
// unless another window's is booked already (refused()).
class UpdateBooking : public LinkMark {
  public:
    explicit UpdateBooking(DeviceLink& link) : LinkMark(link.booked_) {}
};

// Keeps every search of the link on one unit for the lifetime of the object. An update pins
// the unit its first search found, so the searches after the unit's restart, when it is back
// under a new node, cannot open another MQ-418 on the bus. Pins nest: the previous one is
// restored when this one ends.
class UnitPin {
  public:
    // Pins the unit the link's last search opened; after a search that found nothing, no
    // device can be told to be that unit and every search fails.
    explicit UnitPin(DeviceLink& link) : UnitPin(link, link.unit()) {}
    // Pins a unit named some other way (by the user, say).
    UnitPin(DeviceLink& link, UnitIdentity unit) : link_(link), previous_(link.pin_), claim_(link) {
        link_.pin_ = std::move(unit);
    }
    ~UnitPin() { link_.pin_ = previous_; }
    UnitPin(const UnitPin&) = delete;
    UnitPin& operator=(const UnitPin&) = delete;

  private:
    DeviceLink& link_;
    std::optional<UnitIdentity> previous_;
    UnitClaim claim_;
};

}  // namespace mq
