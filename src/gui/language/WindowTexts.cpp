// Setting a window's fixed texts in the language spoken, and growing what cannot hold them.
#include "language/WindowTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QVariant>
#include <algorithm>

namespace mq {

namespace {
// The margin a button keeps on each side of its text.
int buttonMargin(const QAbstractButton* button) {
    return button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) + 2;
}

// The place a control was given for the program's own English, kept the first time its text
// is set: in every language the control starts from it, so English gets its layout back.
QRect basePlace(QWidget* control) {
    const QVariant kept = control->property("mqBasePlace");
    if (kept.isValid()) {
        return kept.toRect();
    }
    control->setProperty("mqBasePlace", control->geometry());
    return control->geometry();
}

// A label is as large as its text (a word-wrapped one keeps its width and wraps); a button that
// is narrower than its text grows to the right.
void growToFit(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->wordWrap()) {
            label->adjustSize();
        }
        return;
    }
    const QRect base = basePlace(control);
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (button == nullptr) {
        return;
    }
    // The text's own width and the style's margins: a style's smallest button (sizeHint) would
    // widen a short key legend into its neighbour.
    int widest = 0;
    for (const QString& line : QString(button->text()).remove('&').split('\n')) {
        widest = std::max(widest, button->fontMetrics().horizontalAdvance(line));
    }
    const int needed = widest + 2 * buttonMargin(button) +
                       (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
    control->setGeometry(base);
    if (needed > base.width() && control->maximumWidth() >= needed) {
        control->resize(needed, std::max(base.height(), control->sizeHint().height()));
    }
}
}  // namespace

void setButtonText(QAbstractButton* button, const QString& text) {
    const QFontMetrics metrics(button->font());
    const int width = button->width() - 2 * buttonMargin(button);
    if (metrics.horizontalAdvance(text) <= width || button->height() < 2 * metrics.height()) {
        button->setText(text);
        return;
    }
    QStringList lines;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + ' ' + word) <= width) {
            lines.last() += ' ' + word;
        } else {
            lines << word;
        }
    }
    button->setText(lines.join('\n'));
}

void setBoxTitle(QGroupBox* box, const QString& title) {
    const QRect base = basePlace(box);
    box->setTitle(title);
    const int needed = QFontMetrics(box->font()).horizontalAdvance(title) + 24;
    box->setGeometry(needed > base.width()
                         ? QRect(base.right() + 1 - needed, base.top(), needed, base.height())
                         : base);
}

void WindowTexts::text(QWidget* control, const char* english) {
    entries_.push_back({control, english, Kind::Text});
    set(entries_.back());
}

void WindowTexts::title(QWidget* window, const char* english) {
    entries_.push_back({window, english, Kind::Title});
    set(entries_.back());
}

void WindowTexts::toolTip(QWidget* control, const char* english, bool alsoName) {
    entries_.push_back({control, english, alsoName ? Kind::ToolTipAndName : Kind::ToolTip});
    set(entries_.back());
}

void WindowTexts::accessibleName(QWidget* control, const char* english) {
    entries_.push_back({control, english, Kind::Name});
    set(entries_.back());
}

void WindowTexts::accessibleDescription(QWidget* control, const char* english) {
    entries_.push_back({control, english, Kind::Description});
    set(entries_.back());
}

QString WindowTexts::translated(const char* english) const {
    return QCoreApplication::translate(context_, english);
}

void WindowTexts::apply() const {
    for (const Entry& entry : entries_) {
        set(entry);
    }
}

void WindowTexts::set(const Entry& entry) const {
    const QString text = translated(entry.english);
    switch (entry.kind) {
        case Kind::Text:
            if (auto* label = qobject_cast<QLabel*>(entry.control)) {
                label->setText(text);
            } else if (auto* button = qobject_cast<QAbstractButton*>(entry.control)) {
                setButtonText(button, text);
            } else if (auto* box = qobject_cast<QGroupBox*>(entry.control)) {
                setBoxTitle(box, text);
            }
            growToFit(entry.control);
            break;
        case Kind::Title:
            entry.control->setWindowTitle(text);
            break;
        case Kind::ToolTipAndName:
            entry.control->setAccessibleName(text);
            [[fallthrough]];
        case Kind::ToolTip:
            entry.control->setToolTip(text);
            break;
        case Kind::Name:
            entry.control->setAccessibleName(text);
            break;
        case Kind::Description:
            entry.control->setAccessibleDescription(text);
            break;
    }
}

}  // namespace mq
