// Picks each item's Alt key among the letters of its text, after the keys the menu's other
// items already hold.
#include "mainwindow/AltKeys.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace mq {

namespace {
// The position of the text's Alt key ("&x", not "&&"), or -1.
qsizetype altKeyAt(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') {
                return i + 1;
            }
            ++i;
        }
    }
    return -1;
}
}  // namespace

void giveItemsAltKeys(QMenu* menu) {
    QSet<QChar> taken;
    for (const QAction* item : menu->actions()) {
        const qsizetype at = altKeyAt(item->text());
        if (at >= 0) {
            taken.insert(item->text()[at].toLower());
        }
    }
    for (QAction* item : menu->actions()) {
        const QString text = item->text();
        if (item->isSeparator() || altKeyAt(text) >= 0) {
            continue;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar letter = text[i].toLower();
            if (letter.isLetterOrNumber() && !taken.contains(letter)) {
                taken.insert(letter);
                QString keyed = text;
                keyed.insert(i, '&');
                item->setText(keyed);
                break;
            }
        }
    }
}

}  // namespace mq
