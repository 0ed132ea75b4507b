// Deciding the diagnosis from the facts gathered: which checks there are, each one's level, its
// finding and its fix, and the verdict. Nothing here asks the system or a unit anything, so every
// outcome can be shown with facts made up for it.
#pragma once

#include <string>

#include "diagnosis/Diagnosis.h"
#include "diagnosis/DiagnosisFacts.h"

namespace mq {

// `recovery` names what brings back an interface left in its loader in the caller's terms
// (kCommandLineRecovery, or the window's Step 1).
Diagnosis diagnose(const SystemFacts& facts, const std::string& recovery);

// The fix that installs the udev rule and has udev apply it, as the README gives it.
std::string ruleInstallFix();

}  // namespace mq
