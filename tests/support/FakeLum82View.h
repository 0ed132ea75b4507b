// A stand-in for the service window when testing its procedures without Qt: answers the file
// dialogs from a script, says whether the tick picture loads, and counts what was shown.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "service/Lum82View.h"

namespace mq::test {

// The next scripted answer of a file dialog; an empty script answers "" (cancel).
inline std::string nextName(std::deque<std::string>& names) {
    if (names.empty()) {
        return {};
    }
    std::string name = names.front();
    names.pop_front();
    return name;
}

class FakeLum82View : public Lum82View {
  public:
    std::deque<std::string> saveNames;  // "" = cancel
    std::deque<std::string> openNames;
    bool tickLoads = true;

    int gridShown = 0;
    int page = 0;
    int ticks = 0;
    int refreshes = 0;
    bool busy = false;
    int busyCalls = 0;
    std::string loadedPath;
    std::function<void()> onRefresh;  // runs at each connection refresh, e.g. to unplug

    std::string saveFileName() override { return nextName(saveNames); }
    std::string openFileName() override { return nextName(openNames); }
    void showGrid() override { ++gridShown; }
    void showPage(int p) override { page = p; }
    void setBusy(bool on) override {
        busy = on;
        ++busyCalls;
    }
    bool showTick() override {
        if (tickLoads) {
            ++ticks;
        }
        return tickLoads;
    }
    void refreshConnection() override {
        ++refreshes;
        if (onRefresh) {
            onRefresh();
        }
    }
    void showLoadedPath(const std::string& path) override { loadedPath = path; }
};

}  // namespace mq::test
