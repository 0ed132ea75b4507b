// The installed languages and the current one: the ".lng" files of the "Languages" folders
// (the program's data and the user's own; each names its translation catalogue and its flag)
// and the language name kept in config.txt. Qt-free: the caller says which folders.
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
// The same for several folders: each name once, sorted, cut after 100. Empty entries are
// skipped.
std::vector<std::string> listLanguageFiles(const std::vector<std::string>& folders);
// The menu caption of a language file: its name without the extension.
std::string caption(const std::string& fileName);

// What a language file says: lines "key=value" ("catalogue=mq418-updater_de", "flag=de");
// "#" lines, blank lines and unknown keys are skipped. A file without a catalogue is the
// program's own English.
struct LanguageFile {
    bool found = false;
    std::string folder;     // the "Languages" folder holding it, ending in the separator
    std::string catalogue;  // the translation's file name without its ".qm", in that folder
    std::string flag;       // the flag shown in the banner: "gb", "ca", "es", "de", "fr"
};
LanguageFile parseLanguageFile(const std::string& text);
// The file `name`.lng (any letter case of the extension) from the "Languages" folder inside the
// first of `folders` that holds one; found is false when none does.
LanguageFile readLanguageFile(const std::vector<std::string>& folders, const std::string& name);

// The first line of config.txt, at most 19 characters, a line break within them kept (a
// carriage return before it is dropped, as a text-mode read does); "English" when the file
// cannot be opened.
std::string readLanguageName(const std::string& programFolder);
// The name from the first of `folders` whose config.txt is a regular file (the user's own
// setting before the one beside the program); "English" when none is.
std::string readLanguageName(const std::vector<std::string>& folders);

// Whether the name was written, and if not, why (the system's words).
struct SaveResult {
    bool saved = false;
    std::string problem;
};
// Writes the name (at most 19 characters) without a line break into config.txt in `folder`,
// making the folder first when it is missing.
SaveResult writeLanguageName(const std::string& folder, const std::string& name);

// The first 19 characters of a UTF-8 name; a multi-byte character is never split.
std::string cutName(const std::string& name);
// The caption without its first "&", if it has one.
std::string withoutFirstAmpersand(std::string caption);

}  // namespace mq::languages
