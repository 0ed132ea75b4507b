// Keeps the two update procedures from running into each other: while one runs, a second
// start (from another window or caller sharing the state) is refused.
#pragma once

#include "shell/AppState.h"

namespace mq {

// Marks an update as running for the lifetime of the object, unless one already runs.
class UpdateRun {
  public:
    explicit UpdateRun(AppState& state) : state_(state), refused_(state.updateRunning) {
        state_.updateRunning = true;
    }
    ~UpdateRun() {
        if (!refused_) {
            state_.updateRunning = false;
        }
    }
    UpdateRun(const UpdateRun&) = delete;
    UpdateRun& operator=(const UpdateRun&) = delete;

    // True when another update was running: the caller must end at once, touching nothing.
    bool refused() const { return refused_; }

  private:
    AppState& state_;
    bool refused_;
};

}  // namespace mq
