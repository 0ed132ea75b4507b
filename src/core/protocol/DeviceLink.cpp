// Device search and raw exchanges on the one handle.
#include "protocol/DeviceLink.h"

#include "protocol/ReportTrace.h"

namespace mq {

namespace {
// Upper bound on stray reports discarded before one exchange, so a babbling device cannot
// keep the program in the drain loop.
constexpr int kMaxDrained = 64;
}  // namespace

DeviceLink::DeviceLink(Transport* transport) : transport_(transport) {}

DeviceLink::~DeviceLink() = default;

bool DeviceLink::CercaDispositiu() {
    fault_ = LinkFault::NotFound;
    if (transport_ == nullptr) {
        return false;
    }
    handle_.reset();
    unit_ = {};
    bool skipped = false;
    for (const HidDeviceInfo& device : transport_->enumerate()) {
        if (device.product != kProductName) {
            continue;
        }
        if (!PinAllows(device)) {
            skipped = true;
            continue;
        }
        std::unique_ptr<HidConnection> connection = transport_->open(device.path);
        if (connection == nullptr) {
            Note("search: cannot open " + device.path + ", skipped");
            continue;
        }
        handle_ = std::move(connection);
        model_ = device.product;
        unit_ = IdentityOf(device);
        Note("search: " + model_ + " opened at " + device.path);
        fault_ = LinkFault::None;
        return true;
    }
    Note(skipped ? "search: the pinned MQ-418 (" + DescribeUnit(*pin_) + ") is not present"
                 : "search: no MQ-418 present");
    return false;
}

bool DeviceLink::PinAllows(const HidDeviceInfo& device) {
    if (!pin_) {
        return true;
    }
    const UnitIdentity found = IdentityOf(device);
    std::string why;
    switch (CompareUnits(*pin_, found)) {
        case UnitMatch::Same:
            return true;
        case UnitMatch::OtherPort:
            why = "it is on port " + found.port + ", the pinned unit on " + pin_->port;
            break;
        case UnitMatch::OtherSerial:
            why = "its serial is " + found.serial + ", the pinned unit's " + pin_->serial;
            break;
        case UnitMatch::CannotTell:
            why = "nothing to compare it with the pinned unit by (it: " + DescribeUnit(found) +
                  "; pinned: " + DescribeUnit(*pin_) + ")";
            break;
    }
    Note("search: MQ-418 at " + device.path + " skipped: " + why);
    return false;
}

void DeviceLink::Release() {
    handle_.reset();
    unit_ = {};
    transport_ = nullptr;
}

int DeviceLink::Write(const HidReport& report) {
    if (trace_ != nullptr) {
        trace_->Written(report);
    }
    if (handle_ == nullptr) {
        Note("write: no device open");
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
        Note("write took " + std::to_string(taken_) + " bytes");
    }
    return taken_;
}

void DeviceLink::Drain() {
    HidReport stray{};
    for (int i = 0; i < kMaxDrained && handle_ != nullptr; ++i) {
        if (handle_->read(stray.data(), stray.size(), 0) <= 0) {
            return;
        }
        Note("stray report discarded:");
        if (trace_ != nullptr) {
            trace_->Read(stray);
        }
    }
}

bool DeviceLink::Exchange(const HidReport& request, HidReport& reply) {
    return Exchange(request, reply, kReplyTimeoutMs);
}

bool DeviceLink::Exchange(const HidReport& request, HidReport& reply, int timeoutMs) {
    reply.fill(0);
    if (handle_ != nullptr) {
        Drain();
    }
    if (Write(request) != static_cast<int>(request.size()) || handle_ == nullptr) {
        return false;
    }
    const int got = handle_->read(reply.data(), reply.size(), timeoutMs);
    if (got <= 0) {
        reply.fill(0);
        fault_ = got == 0 ? LinkFault::NoReply : LinkFault::ReadFailed;
        Note(got == 0 ? "no reply within " + std::to_string(timeoutMs) + " ms" : "read failed");
        return false;
    }
    if (trace_ != nullptr) {
        trace_->Read(reply);
    }
    return true;
}

void DeviceLink::Note(const std::string& text) {
    if (trace_ != nullptr) {
        trace_->Note(text);
    }
}

}  // namespace mq
