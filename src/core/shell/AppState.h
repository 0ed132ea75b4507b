// Program-wide state that outlives any one window: the command-line path, the program's
// folder, the language name, the text table, and which update the confirmation dialog asks
// about. One instance lives in main(); tests make their own.
#pragma once

#include <string>

#include "shell/TextTable.h"

namespace mq {

struct AppState {
    std::string CommandLinePath;
    std::string ProgramFolder;  // with a trailing separator
    std::string ProgramFile;    // where the program runs from; empty: asked of the system
    std::string LanguageName;
    TextTable Texts;
    bool EsInterficie = false;
    // An update procedure is running (see UpdateRun); the Step buttons are off meanwhile.
    bool UpdateRunning = false;
};

}  // namespace mq
