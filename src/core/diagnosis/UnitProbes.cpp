// Opening and asking each unit, one at a time, under its own pin.
#include "diagnosis/UnitProbes.h"

#include "protocol/ConnectionInfo.h"
#include "protocol/DeviceLink.h"
#include "protocol/InstrumentText.h"
#include "protocol/UnitIdentity.h"
#include "update/LinkFaultText.h"

namespace mq {

// Lists the units once. Each is then pinned by its identity and reopened on its own, and the pin's
// scope closes before the next unit is tried.
std::vector<UnitProbe> probeUnits(DeviceLink& link, int replyTimeoutMs) {
    std::vector<UnitProbe> probes;
    for (const HidDeviceInfo& device : link.listAnalysers()) {
        UnitProbe probe;
        probe.device = device;
        {
            // The pin's end drops the unit's lock again: the unit is left free.
            const UnitPin pin(link, identityOf(device));
            probe.opened = link.reopen();
            if (!probe.opened) {
                // The cause of a failed open is read from the link's last fault. The holder is
                // recorded whatever the fault was.
                probe.denied = link.lastFault() == LinkFault::PermissionDenied;
                probe.busy = link.lastFault() == LinkFault::Busy;
                probe.holder = link.busyHolder();
            } else {
                const std::string version = readVersion(link, replyTimeoutMs);
                // The unit counts as answering only when the version request left no fault.
                probe.answered = link.lastFault() == LinkFault::None;
                if (probe.answered) {
                    probe.version = latin1ToUtf8(version);
                    PageBytes page{};
                    // A failed read of page 0 only leaves the serial empty; the unit still counts
                    // as answering.
                    if (readPage(link, 0, page)) {
                        probe.serial = latin1ToUtf8(serialFromPage(page));
                    }
                } else if (link.lastFault() == LinkFault::NoReply) {
                    // The time limit is rounded up to whole seconds: 2000 ms gives 2 s, and 1500
                    // ms gives 2 s as well.
                    probe.silence = "the MQ-418 did not answer the version request within " +
                                    std::to_string((replyTimeoutMs + 999) / 1000) + " s";
                } else {
                    probe.silence = linkFaultText(link, "");
                }
            }
        }
        probes.push_back(std::move(probe));
    }
    return probes;
}

}  // namespace mq
