// The window's words for the core's texts: the core marks its English (texts/TranslatableText.h)
// and keeps it, as mq418 prints it; the windows translate it here as they show it. A text the
// core composed from a marked pattern is translated as its pattern, its parts kept: those that are
// data (the unit's serial number, a file's name) shown inert, in every language.
#pragma once

#include <QString>
#include <string>

namespace mq {

QString coreText(const std::string& english);
QString coreText(const char* english);

}  // namespace mq
