// What every window owes a keyboard and a screen-reader user, checked on a set of windows as
// they stand (in whatever language they show): each control named for assistive technology and
// described where its text is not its purpose, every button and menu item reached by an Alt
// key unique in its window or menu, the tab order in reading order, and every text readable on
// what it is drawn on. Each check returns what it found wrong, one line per fault, naming the
// window and the control; an empty list is a pass.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <cmath>

namespace mq::test {

// The Alt key of a text ("E&xit" gives 'x'), or a null character when it has none ("&&" is a
// plain ampersand).
inline QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') {
            continue;
        }
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

inline QString nameOf(const QWidget* window, const QObject* control) {
    return window->objectName() + "/" +
           (control->objectName().isEmpty() ? QString(control->metaObject()->className())
                                            : control->objectName());
}

// A control of the window's own: not a part of a Qt control (a spin box's field, a grid's
// viewport, a scroll bar), nor a control of another window parented to it (a file dialog).
inline bool ownControl(const QWidget* widget, const QWidget* window) {
    if (widget->window() != window || widget->objectName().startsWith("qt_") ||
        qobject_cast<const QScrollBar*>(widget) != nullptr) {
        return false;
    }
    for (const QWidget* w = widget->parentWidget(); w != nullptr && w != window;
         w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr ||
            qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
            qobject_cast<const QComboBox*>(w) != nullptr) {
            return false;
        }
    }
    return widget->isVisibleTo(window);
}

// The controls Tab reaches, in the window's own order.
inline QList<QWidget*> focusableControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (ownControl(w, window) && (w->focusPolicy() & Qt::TabFocus) != 0 &&
            !controls.contains(w)) {
            controls << w;
        }
    }
    return controls;
}

// Every focusable control and every button has an accessible name and a role; one whose text
// does not say what it does (an icon, an arrow) has a description too. Menu items have text.
inline QStringList unnamedControls(QWidget* window) {
    QStringList faults;
    QList<QWidget*> controls = focusableControls(window);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (ownControl(button, window) && !controls.contains(button)) {
            controls << button;
        }
    }
    for (QWidget* control : controls) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (face == nullptr) {
            faults << nameOf(window, control) + ": no accessible interface";
            continue;
        }
        if (face->text(QAccessible::Name).trimmed().isEmpty()) {
            faults << nameOf(window, control) + ": no accessible name";
        }
        if (face->role() == QAccessible::NoRole || face->role() == QAccessible::Client) {
            faults << nameOf(window, control) + ": no role of its own";
        }
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (button != nullptr && button->text().isEmpty() &&
            face->text(QAccessible::Description).trimmed().isEmpty()) {
            faults << nameOf(window, control) + ": shows no text and has no description";
        }
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->text().remove('&').trimmed().isEmpty()) {
                faults << nameOf(window, menu) + ": an item without text";
            }
        }
    }
    return faults;
}

namespace walk {
// Records the Alt key `text` gives `owner` in `keys`; a text without one is a fault.
inline void addKey(QMap<QChar, QStringList>& keys, QStringList& faults, const QString& owner,
                   const QString& text) {
    const QChar key = mnemonicOf(text);
    if (key.isNull()) {
        faults << owner + ": \"" + text + "\" has no Alt key";
        return;
    }
    keys[key] << owner;
}
inline void addDuplicates(const QMap<QChar, QStringList>& keys, QStringList& faults) {
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (it.value().size() > 1) {
            faults << "Alt+" + QString(it.key()) + " shared by " + it.value().join(", ");
        }
    }
}
// Each item of the menu, and of its submenus, has an Alt key unique among its siblings.
inline void walkMenu(const QWidget* window, QMenu* menu, QStringList& faults) {
    QMap<QChar, QStringList> keys;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible()) {
            continue;
        }
        addKey(keys, faults, nameOf(window, menu) + "/" + item->text(), item->text());
        if (item->menu() != nullptr) {
            walkMenu(window, item->menu(), faults);
        }
    }
    addDuplicates(keys, faults);
}
}  // namespace walk

// Every button with text, every label that hands its Alt key to a control, every titled group
// and every menu title of the window has an Alt key, unique in the window; each menu's items
// have keys unique in that menu.
inline QStringList mnemonicFaults(QWidget* window) {
    QStringList faults;
    QMap<QChar, QStringList> keys;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (ownControl(button, window) && !button->text().isEmpty()) {
            walk::addKey(keys, faults, nameOf(window, button), button->text());
        }
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (ownControl(label, window) && label->buddy() != nullptr) {
            walk::addKey(keys, faults, nameOf(window, label), label->text());
        }
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (ownControl(group, window) && !mnemonicOf(group->title()).isNull()) {
            keys[mnemonicOf(group->title())] << nameOf(window, group);
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* title : main->menuBar()->actions()) {
            if (!title->isVisible()) {
                continue;
            }
            walk::addKey(keys, faults, nameOf(window, main->menuBar()) + "/" + title->text(),
                         title->text());
            if (title->menu() != nullptr) {
                walk::walkMenu(window, title->menu(), faults);
            }
        }
    }
    walk::addDuplicates(keys, faults);
    return faults;
}

// Tab goes through the controls as they are read: never to one wholly above the last, nor to
// one wholly left of it on the same line.
inline QStringList readingOrderFaults(QWidget* window) {
    QStringList faults;
    const QList<QWidget*> chain = focusableControls(window);
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect last(chain[i - 1]->mapTo(window, QPoint(0, 0)), chain[i - 1]->size());
        const QRect next(chain[i]->mapTo(window, QPoint(0, 0)), chain[i]->size());
        const bool above = next.bottom() < last.top();
        const bool sameLine = next.top() <= last.bottom() && last.top() <= next.bottom();
        if (above || (sameLine && next.right() < last.left())) {
            faults << "Tab goes from " + nameOf(window, chain[i - 1]) + " back to " +
                          nameOf(window, chain[i]);
        }
    }
    return faults;
}

// The contrast of two colours as WCAG 2 defines it, from 1 to 21.
inline double contrastOf(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Every enabled label and group title with text reads on what it is drawn on (the nearest
// widget from it up that fills its background): a contrast of 4.5 at least.
inline QStringList unreadableTexts(QWidget* window) {
    QStringList faults;
    const auto ground = [](const QWidget* widget) {
        for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            if (w->autoFillBackground() || w->isWindow()) {
                return w->palette().color(QPalette::Active, w->backgroundRole());
            }
        }
        return QColor();
    };
    const auto check = [&](QWidget* widget, const QString& text) {
        if (!ownControl(widget, window) || !widget->isEnabled() || text.trimmed().isEmpty()) {
            return;
        }
        const QColor ink = widget->palette().color(QPalette::Active, widget->foregroundRole());
        const QColor paper = ground(widget);
        const double contrast = contrastOf(ink, paper);
        if (contrast < 4.5) {
            faults << nameOf(window, widget) + QString(": %1 on %2, contrast %3")
                                                   .arg(ink.name(), paper.name())
                                                   .arg(contrast, 0, 'f', 2);
        }
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        check(label, label->text());
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        check(group, group->title());
    }
    return faults;
}

// All of the above for each window of the set.
inline QStringList walkWindows(const QList<QWidget*>& windows) {
    QStringList faults;
    for (QWidget* window : windows) {
        faults << unnamedControls(window) << mnemonicFaults(window) << readingOrderFaults(window)
               << unreadableTexts(window);
    }
    return faults;
}

}  // namespace mq::test
