// The variables naming the user's state folder, where the update history is kept, and the
// folder of the user's settings; the tests point them at folders of their own. The files lie at
// the same places inside them on both systems: mq418-updater/history.jsonl, .../config.txt.
#pragma once

namespace mq::test {

#ifdef _WIN32
// Both in the user's local AppData.
constexpr const char* kStateFolderVariable = "LOCALAPPDATA";
constexpr const char* kSettingsFolderVariable = "LOCALAPPDATA";
#else
constexpr const char* kStateFolderVariable = "XDG_STATE_HOME";
constexpr const char* kSettingsFolderVariable = "XDG_CONFIG_HOME";
#endif

}  // namespace mq::test
