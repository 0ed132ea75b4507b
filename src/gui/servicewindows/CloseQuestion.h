// The question a service window asks before it closes with work not yet sent to the instrument:
// send it first, close anyway, or stay. Staying is the default, so Enter and Escape lose nothing.
#pragma once

#include <QString>

class QWidget;

namespace mq {

enum class CloseAnswer { SendFirst, CloseAnyway, Stay };

// A modal box over `window`: `what` says what would be left unsent, `sendText` names the
// button that sends it ("&Write page"), `closeText` the one that closes without it.
CloseAnswer askBeforeClosing(QWidget* window, const QString& what, const QString& sendText,
                             const QString& closeText);

}  // namespace mq
