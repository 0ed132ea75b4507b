// The escapes of data shown in windows, plain labels and escaped tooltips.
#include "mainwindow/PlainText.h"

#include <QLabel>

namespace mq {

namespace {

// Characters that reorder the text around them without being seen: the marks (ALM, LRM, RLM),
// the embeddings and overrides (LRE to RLO) and the isolates (LRI to PDI).
bool reordersText(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

QString escape(const char* form, unsigned value) {
    return QString::asprintf(form, value);
}

}  // namespace

QString inertText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 || c == 0x7F) {
            out += escape("\\x%02X", c);
        } else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || reordersText(c)) {
            out += escape("\\u%04X", c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
        } else if (QChar::isSurrogate(c)) {
            out += escape("\\u%04X", c);
        } else {
            out += text[i];
        }
    }
    return out;
}

QString inertText(const std::string& utf8) {
    return inertText(QString::fromStdString(utf8));
}

QString unitText(const std::string& bytes) {
    return inertText(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QLabel* plainLabel(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString plainToolTip(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    return "<p style=\"white-space:pre-wrap\">" + text.toHtmlEscaped() + "</p>";
}

}  // namespace mq
