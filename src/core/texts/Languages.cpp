// Language folder listing and config.txt reading and writing.
#include "texts/Languages.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "util/EndsWith.h"

namespace mq::languages {

namespace fs = std::filesystem;

namespace {
// A first line longer than this is not a language name; reading stops there.
constexpr size_t kMaxLineBytes = 4 * kMaxName + 2;
// A Ctrl-Z byte ends the name as an end of file would, and so does a zero byte.
constexpr int kCtrlZ = 0x1A;

// The extension in any case: "CASTELLANO.LNG" is listed too.
bool endsWithLng(std::string name) {
    // The copy taken by value is lowered, leaving the caller's name as it was. The cast to
    // unsigned char keeps tolower's argument non-negative for UTF-8 bytes.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endsWith(name, ".lng");
}

// UTF-8 continuation bytes have the form 10xxxxxx, and cutName counts every other byte as the
// start of a character.
bool isContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

// "bin/mq418" gives "bin/", and a bare "mq418" gives "./". Only '/' is taken as an existing
// trailing separator.
std::string folderOf(const std::string& file) {
    std::string folder = fs::path(file).parent_path().string();
    if (folder.empty()) {
        folder = ".";
    }
    if (folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

// An error opening or stepping the folder ends the listing with what was found so far, so a
// missing folder gives an empty list. An entry whose status cannot be read is not treated as a
// folder and is listed if its name matches.
std::vector<std::string> listLanguageFiles(const std::string& programFolder) {
    std::vector<std::string> names;
    std::error_code error;
    // Names are UTF-8 both ways, so "Català.lng" lists and opens on Windows as on Linux.
    fs::directory_iterator it(fs::u8path(programFolder) / kFolder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code statusError;
        if (it->is_directory(statusError)) {
            continue;
        }
        std::string name = it->path().filename().u8string();
        if (endsWithLng(name)) {
            names.push_back(std::move(name));
        }
    }
    // The sort comes before the cut, so the same hundred names survive on every start. The
    // comparison is bytewise, so upper case sorts before lower.
    std::sort(names.begin(), names.end());
    if (names.size() > kMaxLanguages) {
        names.resize(kMaxLanguages);
    }
    return names;
}

// Names from several folders are merged: empty entries are skipped, and a name present in more
// than one folder is listed once. Each folder's list is already cut at 100, and the merged list is
// sorted and cut again.
std::vector<std::string> listLanguageFiles(const std::vector<std::string>& folders) {
    std::vector<std::string> names;
    for (const std::string& folder : folders) {
        if (folder.empty()) {
            continue;
        }
        for (std::string& name : listLanguageFiles(folder)) {
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(std::move(name));
            }
        }
    }
    std::sort(names.begin(), names.end());
    if (names.size() > kMaxLanguages) {
        names.resize(kMaxLanguages);
    }
    return names;
}

std::string caption(const std::string& fileName) {
    // The last four characters go whatever their case: "CASTELLANO.LNG" gives "CASTELLANO". A name
    // without the extension is returned whole.
    return endsWithLng(fileName) ? fileName.substr(0, fileName.size() - 4) : fileName;
}

// Lines are "key=value". Trailing whitespace, including a '\r', is stripped. Blank lines, lines
// starting with '#' and lines without '=' are skipped. Keys are not trimmed, so " flag" does not
// match. A later "catalogue" or "flag" line replaces an earlier one, and found is set even for
// empty text.
LanguageFile parseLanguageFile(const std::string& text) {
    LanguageFile file;
    file.found = true;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
            line.pop_back();
        }
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "catalogue") {
            file.catalogue = value;
        } else if (key == "flag") {
            file.flag = value;
        }
    }
    return file;
}

// Folders are tried in order, and the first file whose caption equals `name` and that opens is
// used. Only its first 4096 bytes are parsed. When none matches, a default-constructed
// LanguageFile is returned.
LanguageFile readLanguageFile(const std::vector<std::string>& folders, const std::string& name) {
    constexpr size_t kMaxFileBytes = 4096;  // a language file is a few short lines
    for (const std::string& folder : folders) {
        if (folder.empty()) {
            continue;
        }
        for (const std::string& fileName : listLanguageFiles(folder)) {
            if (caption(fileName) != name) {
                continue;
            }
            const fs::path path = fs::u8path(folder) / kFolder / fs::u8path(fileName);
            std::error_code error;
            if (!fs::is_regular_file(path, error)) {
                continue;
            }
            std::ifstream stream(path, std::ios::binary);
            if (!stream) {
                continue;
            }
            std::string text(kMaxFileBytes, '\0');
            stream.read(text.data(), static_cast<std::streamsize>(text.size()));
            text.resize(static_cast<size_t>(stream.gcount()));
            LanguageFile file = parseLanguageFile(text);
            // The recorded folder is the "Languages" folder itself, with a '/' appended.
            const std::string languages = (fs::u8path(folder) / kFolder).u8string() + "/";
            file.folder = languages;
            return file;
        }
    }
    return {};
}

std::string readLanguageName(const std::string& programFolder) {
    // Only a regular file is read: opening a FIFO of that name would wait for a writer, and
    // the program would never start.
    std::error_code error;
    if (!std::filesystem::is_regular_file(programFolder + kConfigFile, error)) {
        return kDefaultName;
    }
    std::FILE* file = std::fopen((programFolder + kConfigFile).c_str(), "rb");
    if (file == nullptr) {
        return kDefaultName;
    }
    std::string line;
    int c = 0;
    // Reading stops after kMaxLineBytes bytes (4 × 19 + 2 = 78: nineteen four-byte characters and
    // a CR LF), at end of file, at Ctrl-Z or zero, or just after a line feed.
    while (line.size() < kMaxLineBytes && (c = std::fgetc(file)) != EOF) {
        if (c == kCtrlZ || c == 0) {
            break;
        }
        // CR LF becomes a single '\n'. A lone CR is kept, and the byte after it is pushed back for
        // the next round.
        if (c == '\r') {
            const int next = std::fgetc(file);
            if (next == '\n') {
                c = '\n';
            } else if (next != EOF) {
                std::ungetc(next, file);
            }
        }
        line.push_back(static_cast<char>(c));
        if (c == '\n') {
            break;
        }
    }
    // A config.txt that opens but cannot be read (a folder of that name, a failing disk) is
    // as good as none: what was read before the error is not a language name.
    const bool unreadable = std::ferror(file) != 0;
    std::fclose(file);
    // cutName then holds the name to 19 characters.
    return unreadable ? kDefaultName : cutName(line);
}

// The first folder holding a regular config.txt is read. The folder and file name are joined
// directly, so each folder needs its trailing separator.
std::string readLanguageName(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        std::error_code error;
        if (!folder.empty() && fs::is_regular_file(folder + kConfigFile, error)) {
            return readLanguageName(folder);
        }
    }
    return kDefaultName;
}

// A missing folder is created with its parents, and a failure to create it returns the system's
// reason as text.
SaveResult writeLanguageName(const std::string& folder, const std::string& name) {
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error) {
            return {false, error.message()};
        }
    }
    // Writing into a FIFO would wait for a reader; anything but a regular file is left alone.
    const auto type = fs::status(folder + kConfigFile, error).type();
    // not_found passes, so that fopen with "wb" creates the file.
    if (type != fs::file_type::not_found && type != fs::file_type::regular) {
        return {false, "it is not a regular file"};
    }
    std::FILE* file = std::fopen((folder + kConfigFile).c_str(), "wb");
    if (file == nullptr) {
        return {false, std::strerror(errno)};
    }
    const std::string text = cutName(name);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // errno is saved straight after a short fwrite, before fclose can change it. When neither call
    // left a code, EIO is reported.
    const int writeError = written ? 0 : errno;
    if (std::fclose(file) != 0 || !written) {
        return {false, std::strerror(writeError != 0 ? writeError : (errno != 0 ? errno : EIO))};
    }
    return {true, {}};
}

// The cut falls at the byte that would start the 20th character. Twenty-five ASCII letters keep
// their first 19, and nineteen "é" (38 bytes) stay whole.
std::string cutName(const std::string& name) {
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (!isContinuationByte(static_cast<unsigned char>(name[i])) && ++characters > kMaxName) {
            return name.substr(0, i);
        }
    }
    return name;
}

// Only the first '&' goes: "&&Deutsch" gives "&Deutsch", and a caption without one is unchanged.
std::string withoutFirstAmpersand(std::string caption) {
    const size_t at = caption.find('&');
    if (at != std::string::npos) {
        caption.erase(at, 1);
    }
    return caption;
}

}  // namespace mq::languages
