// Program-wide state that outlives any one window: the program's folders (its own, its data's,
// the user's), the language name and the text table. One instance lives in main(); tests make
// their own.
#pragma once

#include <string>

#include "texts/TextTable.h"

namespace mq {

struct AppState {
    std::string programFolder;  // with a trailing separator
    std::string programFile;    // where the program runs from; empty: asked of the system
    // "images" and "Languages": beside the program, or the installed share folder; with a
    // trailing separator, set with programFolder.
    std::string dataFolder;
    // The user's own folders (trailing separator): config.txt is kept in the first, extra
    // language files come from "Languages" in the second. Empty: config.txt beside the program
    // and no extra language files.
    std::string userConfigFolder;
    std::string userDataFolder;
    std::string languageName;
    TextTable texts;
};

}  // namespace mq
