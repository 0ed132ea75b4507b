// The checks of one unit: may this user open its node (and if not, why, and the fix that comes
// first), does another program hold it or have its node open, does it answer (and if not, the
// hint that it may be an interface left in its loader).
#pragma once

#include <string>

#include "diagnosis/Diagnosis.h"
#include "diagnosis/DiagnosisFacts.h"

namespace mq {

DiagnosisCheck accessCheck(const UnitProbe& unit, const SystemFacts& facts);
DiagnosisCheck inUseCheck(const UnitProbe& unit, const SystemFacts& facts);
DiagnosisCheck answersCheck(const UnitProbe& unit, const SystemFacts& facts,
                            const std::string& recovery);

}  // namespace mq
