// Text from the unit (serial number, version, replies) or from a file (the history, a file's
// name) is data in every window: its control characters, line and paragraph separators and the
// marks that reorder text are shown as escapes (the form mq418 prints), so it cannot break a
// line or forge one; a label holding it is plain, and a tooltip carries it escaped as HTML.
#pragma once

#include <QString>
#include <string>

class QLabel;

namespace mq {

// `text` with every character that could break or reorder a line written as an escape, as mq418
// writes it on a terminal: C0 controls and DEL as \xHH (a line feed as \x0A), C1 controls, the
// line and paragraph separators (U+2028, U+2029), the bidirectional marks, embeddings,
// overrides and isolates, and lone surrogates as \uHHHH. Everything else is kept as it is.
QString inertText(const QString& text);
// The same of UTF-8 data (the history's cells, a file's name).
QString inertText(const std::string& utf8);
// The instrument's 8-bit text (one byte per character, Latin-1), made inert.
QString unitText(const std::string& bytes);

// Makes `label` show its text plainly, whatever it holds; returns it.
QLabel* plainLabel(QLabel* label);
// A tooltip showing `text` exactly (line breaks kept); empty for an empty text.
QString plainToolTip(const QString& text);

}  // namespace mq
