// Plain labels and escaped tooltips.
#include "mainwindow/PlainText.h"

#include <QLabel>

namespace mq {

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
