// What each phase of the two updates is called: the name a JSON reader keys on and the line a
// person reads ("Erasing: 40 of 123 pages"), and the facts front ends need about a phase (is it
// a wait; may a stop still leave the unit as it was).
#pragma once

#include <string>
#include <vector>

#include "ports/UpdateObserver.h"

namespace mq {

// The phases that sit out the unit's own time (a restart, a mode change): counted in milliseconds.
bool isWait(UpdatePhase phase);

// From this phase on the unit's firmware is being replaced: stopping would leave it without one.
// The interface's loader erases nothing until told to; the analyser's update mode is entered for
// good once "*RS2" was accepted.
bool pastPointOfNoReturn(UpdateKind kind, UpdatePhase phase);

// The phase's name in --json output: "switching-to-loader", "erasing", "waiting-for-restart"...
std::string phaseKey(UpdateKind kind, UpdatePhase phase);

// The phase as it opens, for a log or a JSON reader: "Erasing 123 pages", "Waiting for the
// interface to restart".
std::string phaseTitle(UpdateKind kind, const PhaseProgress& progress);

// The phase as a person reads it, with its count or countdown: "Erasing: 40 of 123 pages",
// "Waiting for the interface to restart (up to 9 s)".
std::string phaseLine(UpdateKind kind, const PhaseProgress& progress);
// "about 12 s left", "about 3 min left" (minutes rounded up from a minute on).
std::string timeLeftText(int64_t seconds);
// The patterns of the composed titles and lines above (texts/ComposedTexts.h).
std::vector<const char*> updatePhasePatterns();

}  // namespace mq
