// The service windows' Enter: their buttons are never default buttons, and Enter clicks the one
// with the focus.
#include "servicewindows/EnterKey.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace mq {

void noDefaultButton(QDialog* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

bool enterPressesFocusedButtonOnly(QDialog* window, QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        return false;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(window->focusWidget())) {
        if (button->isEnabled()) {
            button->click();
        }
    }
    event->accept();
    return true;
}

}  // namespace mq
