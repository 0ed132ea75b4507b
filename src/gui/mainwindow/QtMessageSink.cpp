// Qt message boxes, shown on the GUI thread whichever thread asks for them.
#include "mainwindow/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

#include "ControlNames.h"
#include "device/OnGuiThread.h"
#include "language/CoreTexts.h"

namespace mq {

namespace {
// A window of the program that stays on top is up: the update's progress window.
bool stayOnTopWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            return true;
        }
    }
    return false;
}
QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            break;
    }
    return QMessageBox::Information;
}
}  // namespace

void QtMessageSink::show(MessageIcon icon, const std::string& caption, const std::string& text) {
    // A box asked for by a device job is shown on the GUI thread; the job waits for its OK.
    if (!onGuiThread()) {
        askGuiThread([&] { show(icon, caption, text); });
        return;
    }
    // The core's texts in the language the windows speak; the windows' own come translated.
    QMessageBox box(qtIcon(icon), coreText(caption), coreText(text), QMessageBox::Ok);
    // A box may name a file or quote the unit: its text is shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // A box without an owner could open behind a window that stays on top, and the procedure
    // that shows it would wait on a box nobody sees; it stays on top as well meanwhile.
    if (stayOnTopWindowShown()) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    box.exec();
}

void QtMessageSink::notify(MessageIcon icon, const std::string& caption, const std::string& text) {
    tellGuiThread([icon, caption, text] {
        auto* box =
            new QMessageBox(qtIcon(icon), coreText(caption), coreText(text), QMessageBox::Ok);
        box->setObjectName(mq::names::kMessageBox);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // A notice left open does not keep the program running once its windows are closed.
        box->setAttribute(Qt::WA_QuitOnClose, false);
        box->setWindowModality(Qt::NonModal);
        if (stayOnTopWindowShown()) {
            box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        }
        box->show();
    });
}

}  // namespace mq
