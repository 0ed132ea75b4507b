// Where the program's files are: its data beside it (the build tree, a portable folder) or in
// the installed share folder, and the user's configuration and data folders. Resolved here, in
// the Qt layer, and handed to the core as plain paths.
#pragma once

#include <string>

namespace mq {

struct AppState;

// The folder with the program's "images" and "Languages": `programFolder` itself when either
// is there, else the installed share folder found relative to it (bin/../share/mq418-updater)
// when that exists, else `programFolder`. Both end in the path separator.
std::string dataFolderFor(const std::string& programFolder);

// Fills the state's user folders from the desktop's standard locations:
// ~/.config/mq418-updater/ and ~/.local/share/mq418-updater/ (or as XDG_* variables say).
void setUserFolders(AppState& state);

}  // namespace mq
