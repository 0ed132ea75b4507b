// The installed languages and the current one: the ".lng" files of the "Languages" folder
// beside the program (only their names are used; no text is ever loaded from them) and the
// language name kept in config.txt. Qt-free; the main window builds its Language menu on it.
#pragma once

#include <string>
#include <vector>

namespace mq::languages {

constexpr size_t kMaxLanguages = 100;  // menu items that can be built
constexpr size_t kMaxName = 19;        // characters a language name can hold
constexpr const char* kDefaultName = "English";
constexpr const char* kFolder = "Languages";
constexpr const char* kConfigFile = "config.txt";

// The folder holding `file`, ending in the path separator.
std::string folderOf(const std::string& file);

// File names (with extension, without path) of the non-folder entries whose name ends in
// ".lng" in any letter case, in "Languages" inside `programFolder`; sorted by name so the
// menu has the same order on every start, and cut after 100.
std::vector<std::string> listLanguageFiles(const std::string& programFolder);
// The menu caption of a language file: its name without the extension.
std::string caption(const std::string& fileName);

// The first line of config.txt, at most 19 characters, a line break within them kept (a
// carriage return before it is dropped, as a text-mode read does); "English" when the file
// cannot be opened.
std::string readLanguageName(const std::string& programFolder);
// Writes the name (at most 19 characters) without a line break; false when the file cannot be
// written.
bool writeLanguageName(const std::string& programFolder, const std::string& name);

// The first 19 characters of a UTF-8 name; a multi-byte character is never split.
std::string cutName(const std::string& name);
// The caption without its first "&", if it has one.
std::string withoutFirstAmpersand(std::string caption);

}  // namespace mq::languages
