// Program-wide state that outlives any one window: the command-line path, the program's
// folder, the language name, the text table, and whether an update runs. One instance lives in
// main(); tests make their own.
#pragma once

#include <string>

#include "shell/TextTable.h"

namespace mq {

struct AppState {
    std::string commandLinePath;
    std::string programFolder;  // with a trailing separator
    std::string programFile;    // where the program runs from; empty: asked of the system
    std::string languageName;
    TextTable texts;
    // An update procedure is running (see UpdateRun); the Step buttons are off meanwhile.
    bool updateRunning = false;
};

}  // namespace mq
