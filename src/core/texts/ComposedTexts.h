// The patterns of the core's texts that are composed from parts (a count, a file name, a reason):
// "%1", "%2" stand for the parts. The core builds those texts with fillPattern, so the English
// is the pattern filled in; a window finds the pattern again and says it in the user's language
// with the same parts (the windows keep the list of patterns: gui/language/CoreTexts.cpp).
#pragma once

#include <string>
#include <vector>

namespace mq {

// `pattern` with %1, %2 ... replaced by parts[0], parts[1] ... (a part's own "%1" stays as is).
std::string fillPattern(const char* pattern, const std::vector<std::string>& parts);

}  // namespace mq
