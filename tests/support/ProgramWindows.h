// The program's eight windows on a simulated bus, created as the program creates them and torn
// down when the test's object goes: what window tests stand on.
#pragma once

#include "TestRig.h"
#include "shell/Windows.h"

namespace mq::test {

struct ProgramWindows {
    ProgramWindows() { CreateWindows(rig.context); }
    ~ProgramWindows() { DestroyWindows(); }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TestRig rig;
};

}  // namespace mq::test
