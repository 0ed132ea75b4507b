// Greedy word wrapping: a line takes words while they fit; a single word wider than the line is
// cut into pieces, so no line ever passes the width.
#include "HelpText.h"

#include <algorithm>
#include <sstream>

namespace mq::cli {

namespace {
// The fewest columns a hanging text keeps for itself before its column moves left.
constexpr int kLeastTextColumns = 24;
}  // namespace

std::vector<std::string> wrapWords(const std::string& text, int width) {
    const size_t room = static_cast<size_t>(std::max(1, width));
    std::vector<std::string> lines(1);
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        std::string& line = lines.back();
        if (!line.empty() && line.size() + 1 + word.size() <= room) {
            line += " " + word;
            continue;
        }
        if (!line.empty()) {
            lines.emplace_back();
        }
        while (word.size() > room) {
            lines.back() = word.substr(0, room);
            lines.emplace_back();
            word.erase(0, room);
        }
        lines.back() = word;
    }
    return lines;
}

std::string paragraph(const std::string& text, int indent, int width) {
    std::string out;
    for (const std::string& line : wrapWords(text, width - indent)) {
        out += std::string(static_cast<size_t>(indent), ' ') + line + "\n";
    }
    return out;
}

std::string hangingParagraph(const std::string& head, const std::string& text, int column,
                             int width) {
    const int at = std::max(2, std::min(column, width - kLeastTextColumns));
    const std::string margin(static_cast<size_t>(at), ' ');
    std::string out = head;
    if (static_cast<int>(head.size()) > width) {
        // A head wider than the terminal ("station FILE.hex [FILE.mq418]" at 30 columns) wraps
        // at its own spaces, each line at the head's indent.
        const size_t indent = head.find_first_not_of(' ');
        const std::string lead(indent, ' ');
        out.clear();
        for (const std::string& line :
             wrapWords(head.substr(indent), width - static_cast<int>(indent))) {
            out += (out.empty() ? "" : "\n") + lead + line;
        }
    }
    if (out.find('\n') != std::string::npos || static_cast<int>(out.size()) + 2 > at) {
        out += "\n" + margin;
    } else {
        out += std::string(static_cast<size_t>(at) - head.size(), ' ');
    }
    const std::vector<std::string> lines = wrapWords(text, width - at);
    for (size_t i = 0; i < lines.size(); ++i) {
        out += (i == 0 ? "" : margin) + lines[i] + "\n";
    }
    return out;
}

}  // namespace mq::cli
