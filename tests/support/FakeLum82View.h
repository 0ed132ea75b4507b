// A stand-in for the service window when testing its procedures without Qt: answers the file
// dialogs from a script, says whether the tick picture loads, and counts what was shown.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "service/Lum82View.h"

namespace mq::test {

// The next scripted answer of a file dialog; an empty script answers "" (cancel).
inline std::string NextName(std::deque<std::string>& names) {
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

    std::string SaveFileName() override { return NextName(saveNames); }
    std::string OpenFileName() override { return NextName(openNames); }
    void ShowGrid() override { ++gridShown; }
    void ShowPage(int p) override { page = p; }
    void SetBusy(bool on) override {
        busy = on;
        ++busyCalls;
    }
    bool ShowTick() override {
        if (tickLoads) {
            ++ticks;
        }
        return tickLoads;
    }
    void RefreshConnection() override {
        ++refreshes;
        if (onRefresh) {
            onRefresh();
        }
    }
    void ShowLoadedPath(const std::string& path) override { loadedPath = path; }
};

}  // namespace mq::test
