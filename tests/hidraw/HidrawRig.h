// What a test of the real HID stack needs: the simulated instrument served on an emulated
// hidraw node by the harness, the hidapi transport and the device link on top of it.
#pragma once

#include "HidrawHarness.h"
#include "SimInstrument.h"
#include "HidapiTransport.h"
#include "protocol/DeviceLink.h"

namespace mq::test {

struct HidrawRig {
    sim::SimInstrument instrument;
    HidrawHarness harness{instrument};
    HidapiTransport transport;
    DeviceLink link{&transport};
};

}  // namespace mq::test

// Starts the harness; skips the calling test, with the reason, when this process runs without
// the preload, and fails it when the emulation breaks in any other way.
#define MQ_START_HIDRAW(rig)                                                     \
    do {                                                                         \
        if (!(rig).harness.start()) {                                            \
            const QString why = QString::fromStdString((rig).harness.problem()); \
            if ((rig).harness.preloadMissing()) {                                \
                QSKIP(qPrintable("hidraw emulation unavailable: " + why));       \
            }                                                                    \
            QFAIL(qPrintable("hidraw emulation failed: " + why));                \
        }                                                                        \
    } while (false)
