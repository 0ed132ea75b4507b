// analyserWait: a wait that keeps the windows alive, made of 10 ms sleeps each followed by
// pumping window messages.
#pragma once

namespace mq {

class Clock;
class EventPump;

// Sleeps ceil(ms / 10) slices of 10 ms, pumping after each; zero or less returns at once.
void analyserWait(Clock& clock, EventPump& pump, int ms);

}  // namespace mq
