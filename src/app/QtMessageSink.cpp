// Qt message boxes and message pumping.
#include "app/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

namespace mq {

// Error maps to Critical and Warning to Warning; any other icon is shown as Information.
void QtMessageSink::Show(MessageIcon icon, const std::string& caption, const std::string& text) {
    QMessageBox::Icon qtIcon = QMessageBox::Information;
    if (icon == MessageIcon::Error) {
        qtIcon = QMessageBox::Critical;
    } else if (icon == MessageIcon::Warning) {
        qtIcon = QMessageBox::Warning;
    }
    QMessageBox box(qtIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    // Application-modal: no other window takes input until Ok is pressed, and exec returns only
    // then.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// Handles the events waiting now and returns.
void QtEventPump::Pump() {
    QApplication::processEvents();
}

}  // namespace mq
