// The close question's box: three buttons with mnemonics, the safe one the default and the
// answer to Escape.
#include "servicewindows/CloseQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ControlNames.h"

namespace mq {

// The box is modal over window and takes its title. Plain text keeps `what` from being read as
// markup, and the three roles set where the platform places each button.
CloseAnswer askBeforeClosing(QWidget* window, const QString& what, const QString& sendText,
                             const QString& closeText) {
    QMessageBox box(QMessageBox::Warning, window->windowTitle(), what, QMessageBox::NoButton,
                    window);
    box.setObjectName(names::kCloseQuestion);
    box.setTextFormat(Qt::PlainText);
    QPushButton* send = box.addButton(sendText, QMessageBox::AcceptRole);
    QPushButton* close = box.addButton(closeText, QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QCoreApplication::translate("CloseQuestion", "&Cancel"),
                                      QMessageBox::RejectRole);
    // Stay is both the default and the escape button, so both Enter and Escape answer Stay.
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == send) {
        return CloseAnswer::SendFirst;
    }
    // A null clickedButton also falls through to Stay.
    return box.clickedButton() == close ? CloseAnswer::CloseAnyway : CloseAnswer::Stay;
}

}  // namespace mq
