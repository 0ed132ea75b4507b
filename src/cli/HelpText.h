// Text laid out for a terminal of a given width: paragraphs wrapped at spaces, and the hanging
// paragraphs of option, command and exit-code lists (a head, then its text in a column).
#pragma once

#include <string>
#include <vector>

namespace mq::cli {

// `text` broken at spaces into lines of at most `width` characters; a word longer than that is
// cut. Never empty: an empty text is one empty line.
std::vector<std::string> wrapWords(const std::string& text, int width);

// `text` wrapped to `width` columns with every line indented by `indent`, each line ending in
// a newline.
std::string paragraph(const std::string& text, int indent, int width);

// `head`, then `text` from `column` on (on the next line when the head reaches into the
// column), its further lines indented to the column. Where the width leaves too little room
// after the column, the text's column moves left.
std::string hangingParagraph(const std::string& head, const std::string& text, int column,
                             int width);

}  // namespace mq::cli
