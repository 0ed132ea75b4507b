// The connection line's texts, as the main window's panel and the service window's bar show
// them: the translated-texts table's entries where a language has filled them, else the
// program's own English, so the line is never blank whatever the language files hold.
#pragma once

#include <string>

#include "texts/TextTable.h"
#include "texts/TranslatableText.h"

namespace mq {

// Before the first search has ended: nothing is known yet, so neither state is claimed.
constexpr const char* kLookingText = MQ_TRANSLATABLE("Core", "Looking for the MQ-418\u2026");
// An MQ-418 is on the bus but this user may not open its node (no udev rule).
constexpr const char* kNoPermissionText = MQ_TRANSLATABLE("Core", "No permission");

// Table entry 50, else "Connected".
std::string connectedText(const TextTable& texts);
// Table entry 51, else "Not connected".
std::string disconnectedText(const TextTable& texts);

}  // namespace mq
