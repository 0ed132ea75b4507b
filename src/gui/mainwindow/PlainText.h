// Text from the unit (serial number, version, replies) or naming a file is shown as it is, never
// read as rich text: a label holding it is made plain, and a tooltip, which Qt would render as
// HTML when it looks like HTML, carries it escaped inside a paragraph of its own.
#pragma once

#include <QString>

class QLabel;

namespace mq {

// Makes `label` show its text plainly, whatever it holds; returns it.
QLabel* plainLabel(QLabel* label);
// A tooltip showing `text` exactly (line breaks kept); empty for an empty text.
QString plainToolTip(const QString& text);

}  // namespace mq
