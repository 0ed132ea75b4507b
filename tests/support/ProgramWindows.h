// The program's eight windows on a simulated bus, created as the program creates them and torn
// down when the test's object goes: what window tests stand on.
#pragma once

#include "TestRig.h"
#include "WindowAccess.h"

namespace mq::test {

struct ProgramWindows {
    ProgramWindows() { createWindows(rig.context); }
    ~ProgramWindows() { destroyWindows(); }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TestRig rig;
};

}  // namespace mq::test
